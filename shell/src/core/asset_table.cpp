#include "asset_table.hpp"

#include "percent.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace pexo {

AssetTable::AssetTable(std::span<const AssetEntry> entries, std::span<const std::uint8_t> data)
    : entries_(entries), data_(data) {}

const AssetEntry* AssetTable::find(std::string_view key) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const AssetEntry& e, std::string_view k) { return e.key < k; });
    if (it == entries_.end() || it->key != key) return nullptr;
    return &*it;
}

std::optional<Bytes> AssetTable::decode(const AssetEntry& entry) const {
    if (entry.offset > data_.size() || entry.compressed_size > data_.size() - entry.offset) {
        return std::nullopt;
    }
    Bytes out(entry.size);
    std::size_t decoded = entry.size;
    // One extra byte of room would be needed to notice a stream that is
    // longer than recorded; BrotliDecoderDecompress reports that case as an
    // error because the output buffer runs out.
    const auto result = BrotliDecoderDecompress(entry.compressed_size, data_.data() + entry.offset,
                                                &decoded, out.data());
    if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != entry.size) return std::nullopt;
    return out;
}

void log_to_stderr(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

std::optional<std::string> normalise_request_path(std::string_view raw) {
    const auto cut = raw.find_first_of("?#");
    if (cut != std::string_view::npos) raw = raw.substr(0, cut);
    if (raw.size() > kMaxRequestPath) return std::nullopt;
    if (raw.empty()) return std::string("/index.html");

    auto decoded = percent_decode(raw);
    if (!decoded) return std::nullopt;

    std::string path = std::move(*decoded);
    if (!path.empty() && path.back() == '/') path.pop_back();
    if (path.empty()) return std::string("/index.html");
    if (path.front() != '/') path.insert(path.begin(), '/');
    return path;
}

namespace {

// Log lines stay one short line whatever the request held: control
// characters are escaped and the path is cut after kMaxLoggedPath bytes.
constexpr std::size_t kMaxLoggedPath = 1024;

std::string printable(std::string_view s) {
    std::string out;
    const bool cut = s.size() > kMaxLoggedPath;
    if (cut) s = s.substr(0, kMaxLoggedPath);
    out.reserve(s.size());
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7f) {
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (cut) out += "...";
    return out;
}

std::optional<Asset> serve(const AssetTable& table, const std::string& key) {
    const AssetEntry* entry = table.find(key);
    if (!entry) return std::nullopt;
    auto body = table.decode(*entry);
    if (!body) return std::nullopt;
    return Asset{entry->key, entry->content_type, std::move(*body)};
}

}  // namespace

std::optional<Asset> lookup(const AssetTable& table, std::string_view raw_path, LogSink log) {
    const auto path = normalise_request_path(raw_path);
    if (path) {
        if (auto a = serve(table, *path)) return a;
        const std::string shown = printable(*path);
        if (log) log("Asset `" + shown + "` not found; fallback to " + shown + ".html");
        if (auto a = serve(table, *path + ".html")) return a;
        if (auto a = serve(table, *path + "/index.html")) return a;
    } else if (log) {
        // Undecodable or over-long: nothing to try but the start page.
        const std::string shown = printable(raw_path);
        log("Asset `" + shown + "` not found; fallback to " + shown + ".html");
    }
    return serve(table, "/index.html");
}

}  // namespace pexo
