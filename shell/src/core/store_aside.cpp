#include "store_aside.hpp"

#include "config.hpp"

#include <glib.h>

#include <system_error>

namespace pexo {
namespace {

std::string& configured_dir() {
    static std::string dir;
    return dir;
}

std::string utc_stamp() {
    GDateTime* now = g_date_time_new_now_utc();
    gchar* text = g_date_time_format(now, "%Y%m%dT%H%M%SZ");
    std::string stamp = text ? text : "unknown-time";
    g_free(text);
    g_date_time_unref(now);
    return stamp;
}

}  // namespace

void set_web_data_dir(std::string dir) { configured_dir() = std::move(dir); }

std::filesystem::path web_data_dir() {
    if (!configured_dir().empty()) return configured_dir();
    return std::filesystem::path(g_get_user_data_dir()) / std::string(config::kAppId);
}

CommandResult set_store_aside(const nlohmann::json&) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path store;
    for (const char* place : {"databases/indexeddb", "indexeddb"}) {
        if (fs::is_directory(web_data_dir() / place, ec)) {
            store = web_data_dir() / place;
            break;
        }
    }
    if (store.empty()) return CommandError{"no store to set aside in " + web_data_dir().string()};
    const std::string base = store.filename().string() + ".damaged-" + utc_stamp();
    fs::path aside = store.parent_path() / base;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = store.parent_path() / (base + "-" + std::to_string(n));
    fs::rename(store, aside, ec);
    if (ec) return CommandError{"cannot set the store aside: " + ec.message()};
    return nlohmann::json(aside.filename().string());
}

}  // namespace pexo
