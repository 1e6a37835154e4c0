// libFuzzer target: any request path must end in a defined answer from the
// table, within bounded work.
#include "core/asset_table.hpp"

#include <brotli/encode.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Table {
    std::vector<std::string> keys{"/index.html", "/pages/settings.html", "/docs/index.html", "/a b.txt"};
    std::vector<pexo::AssetEntry> entries;
    std::vector<std::uint8_t> data;
    Table() {
        for (const auto& k : keys) {
            const std::string body = "body of " + k;
            std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(body.size()) + 64);
            std::size_t size = out.size();
            BrotliEncoderCompress(5, 22, BROTLI_MODE_GENERIC, body.size(),
                                  reinterpret_cast<const std::uint8_t*>(body.data()), &size, out.data());
            entries.push_back({k, data.size(), size, body.size(), "text/html"});
            data.insert(data.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(size));
        }
        // Keep the key order the table needs.
        std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.key < b.key; });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Table t;
    static pexo::AssetTable table(t.entries, t.data);
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    static std::size_t log_bytes;
    log_bytes = 0;
    auto asset = pexo::lookup(table, path, [](std::string_view line) { log_bytes += line.size(); });
    if (!asset) std::abort();  // the start page always answers
    if (table.find(asset->key) == nullptr) std::abort();
    if (log_bytes > 2 * 4 * 1027 + 64) std::abort();  // one short line at most
    return 0;
}
