// The embedded front-end bundle: a read-only table of path-keyed Brotli
// streams, plus the request lookup that serves it. Plain C++, no GUI.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pexo {

// One file of the bundle. `offset`/`compressed_size` locate its Brotli
// stream in the table's data blob; identical files share one stream.
struct AssetEntry {
    std::string_view key;           // "/index.html", byte-exact, case-sensitive
    std::size_t offset;
    std::size_t compressed_size;
    std::size_t size;               // decoded size, checked after decoding
    std::string_view content_type;  // decided at build time
};

// A decoded file: one buffer, allocated without being cleared first.
class Bytes {
public:
    explicit Bytes(std::size_t size) : data_(std::make_unique_for_overwrite<std::uint8_t[]>(size)), size_(size) {}
    std::uint8_t* data() { return data_.get(); }
    const std::uint8_t* data() const { return data_.get(); }
    std::size_t size() const { return size_; }
    std::span<const std::uint8_t> span() const { return {data_.get(), size_}; }
    // Hands the buffer to a new owner, which frees it with delete[].
    std::uint8_t* release() { size_ = 0; return data_.release(); }
    friend bool operator==(const Bytes& a, const Bytes& b) {
        return a.size_ == b.size_ && (a.size_ == 0 || std::memcmp(a.data(), b.data(), a.size_) == 0);
    }

private:
    std::unique_ptr<std::uint8_t[]> data_;
    std::size_t size_;
};

class AssetTable {
public:
    // `entries` must be sorted by key (the bundler writes them that way).
    AssetTable(std::span<const AssetEntry> entries, std::span<const std::uint8_t> data);

    const AssetEntry* find(std::string_view key) const;
    std::span<const AssetEntry> entries() const { return entries_; }

    // Decodes one entry in full. Empty optional when the stream is corrupt,
    // truncated, lies outside the blob or does not decode to `size` bytes.
    std::optional<Bytes> decode(const AssetEntry& entry) const;

private:
    std::span<const AssetEntry> entries_;
    std::span<const std::uint8_t> data_;
};

// The answer to one request.
struct Asset {
    std::string_view key;             // the key finally served (the table's own)
    std::string_view content_type;
    Bytes body;
};

// Receives the "Asset `p` not found; fallback to p.html" lines (control
// characters in p escaped as \xNN, p cut to its first 1024 bytes + "...").
using LogSink = void (*)(std::string_view line);
void log_to_stderr(std::string_view line);

// Request paths longer than this are not looked up: they go straight to
// the start page (nothing in the bundle has a key anywhere near it).
inline constexpr std::size_t kMaxRequestPath = 4096;

// Step 1 of the lookup: cut at the first '?' or '#', percent-decode once,
// drop one trailing '/', and give "/index.html" for an empty path.
// Paths that do not start with '/' get one. Empty optional when the path
// cannot be decoded (bad escape, %00) or is too long.
std::optional<std::string> normalise_request_path(std::string_view raw);

// The whole lookup: normalise, then the path, path + ".html",
// path + "/index.html" and finally "/index.html". An entry whose stream
// does not decode counts as missing. Empty optional only when even the
// start page cannot be served (a broken bundle).
std::optional<Asset> lookup(const AssetTable& table, std::string_view raw_path,
                            LogSink log = log_to_stderr);

// The embedded bundle of this executable (defined by generated code).
const AssetTable& embedded_bundle();

}  // namespace pexo
