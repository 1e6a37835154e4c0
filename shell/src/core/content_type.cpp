#include "content_type.hpp"

#include <array>
#include <cstring>

namespace pexo {
namespace {

bool starts_with(std::span<const std::uint8_t> b, std::string_view magic) {
    return b.size() >= magic.size() && std::memcmp(b.data(), magic.data(), magic.size()) == 0;
}

bool ends_with(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// An MPEG audio frame header: 11 sync bits, then a layer that is not the
// reserved value 00.
bool is_mpeg_audio_frame(std::span<const std::uint8_t> b) {
    return b.size() >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0 && (b[1] & 0x06) != 0;
}

// Embedded OpenType: the magic number 0x504C sits at byte 34, little-endian.
bool is_eot(std::span<const std::uint8_t> b) {
    return b.size() >= 36 && b[34] == 0x4C && b[35] == 0x50;
}

std::string_view sniff(std::span<const std::uint8_t> b) {
    if (starts_with(b, "\x89PNG\r\n\x1a\n")) return "image/png";
    if (starts_with(b, "\xFF\xD8\xFF")) return "image/jpeg";
    if (starts_with(b, "ID3") || is_mpeg_audio_frame(b)) return "audio/mpeg";
    if (starts_with(b, "wOF2")) return "font/woff2";
    if (starts_with(b, "wOFF")) return "font/woff";
    if (starts_with(b, std::string_view("\x00\x01\x00\x00", 4)) || starts_with(b, "true") ||
        starts_with(b, "OTTO")) {
        return "font/ttf";
    }
    if (is_eot(b)) return "application/vnd.ms-fontobject";
    return {};
}

struct ByExtension {
    std::string_view ext;
    std::string_view type;
};

constexpr std::array kByExtension{
    ByExtension{".html", "text/html"},
    ByExtension{".js", "text/javascript"},
    ByExtension{".css", "text/css"},
    ByExtension{".svg", "image/svg+xml"},
    ByExtension{".json", "application/json"},
    ByExtension{".txt", "text/plain"},
};

}  // namespace

std::string_view content_type_for(std::string_view path, std::span<const std::uint8_t> bytes) {
    if (ends_with(path, ".svg")) return "image/svg+xml";
    if (auto sniffed = sniff(bytes); !sniffed.empty()) return sniffed;
    for (const auto& [ext, type] : kByExtension) {
        if (ends_with(path, ext)) return type;
    }
    return "application/octet-stream";
}

}  // namespace pexo
