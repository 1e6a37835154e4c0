#include "store_aside.hpp"

#include <ctime>
#include <system_error>

namespace pexo {
namespace {

std::string& configured_dir() {
    static std::string dir;
    return dir;
}

std::string utc_stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    char text[32] = "unknown-time";
    if (gmtime_r(&now, &utc)) std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

void set_web_data_dir(std::string dir) { configured_dir() = std::move(dir); }

std::filesystem::path web_data_dir() { return configured_dir(); }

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
    if (web_data_dir().empty()) return CommandError{"no data directory is known"};
    if (store.empty()) return CommandError{"no store to set aside in " + web_data_dir().string()};
    const std::string base = store.filename().string() + ".damaged-" + utc_stamp();
    fs::path aside = store.parent_path() / base;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = store.parent_path() / (base + "-" + std::to_string(n));
    fs::rename(store, aside, ec);
    if (ec) return CommandError{"cannot set the store aside: " + ec.message()};
    return nlohmann::json(aside.filename().string());
}

}  // namespace pexo
