#include "fixture.hpp"

#include "core/content_type.hpp"

#include <brotli/encode.h>

#include <stdexcept>

namespace pexo::testing {

FixtureBundle::FixtureBundle(const std::map<std::string, std::string>& files) {
    std::map<std::string, std::pair<std::size_t, std::size_t>> stored;
    for (const auto& [key, bytes] : files) {
        keys_.push_back(key);
        types_.emplace_back(content_type_for(key, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    }
    entries_.reserve(files.size());
    std::size_t i = 0;
    for (const auto& [key, bytes] : files) {
        auto it = stored.find(bytes);
        if (it == stored.end()) {
            std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(bytes.size()) + 64);
            std::size_t size = out.size();
            if (!BrotliEncoderCompress(5, 22, BROTLI_MODE_GENERIC, bytes.size(),
                                       reinterpret_cast<const std::uint8_t*>(bytes.data()), &size, out.data())) {
                throw std::runtime_error("brotli failed");
            }
            it = stored.emplace(bytes, std::make_pair(data_.size(), size)).first;
            data_.insert(data_.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(size));
        }
        entries_.push_back({keys_[i], it->second.first, it->second.second, bytes.size(), types_[i]});
        ++i;
    }
    table_ = std::make_unique<AssetTable>(entries_, data_);
}

void FixtureBundle::corrupt(const std::string& key) {
    for (const auto& e : entries_) {
        if (e.key == key) {
            for (std::size_t j = e.offset; j < e.offset + e.compressed_size; ++j) data_[j] ^= 0x5a;
            return;
        }
    }
}

}  // namespace pexo::testing
