// A small in-memory bundle built at run time, for lookup tests.
#pragma once

#include "core/asset_table.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pexo::testing {

class FixtureBundle {
public:
    // files: key -> bytes. Identical bytes are stored once, as the bundler does.
    explicit FixtureBundle(const std::map<std::string, std::string>& files);
    const AssetTable& table() const { return *table_; }
    // Overwrites the middle of one entry's stream, to make it undecodable.
    void corrupt(const std::string& key);

private:
    std::vector<std::string> keys_;
    std::vector<std::string> types_;
    std::vector<AssetEntry> entries_;
    std::vector<std::uint8_t> data_;
    std::unique_ptr<AssetTable> table_;
};

}  // namespace pexo::testing
