#include "core/bridge.hpp"
#include "core/commands.hpp"
#include "core/store_aside.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class StoreAside : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("pexo-store-aside-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        pexo::set_web_data_dir(dir_.string());
    }
    void TearDown() override { fs::remove_all(dir_); }
    void make_store(const std::string& content) {
        fs::create_directories(dir_ / "databases" / "indexeddb" / "v1" / "origin");
        std::ofstream(dir_ / "databases" / "indexeddb" / "v1" / "origin" / "IndexedDB.sqlite3") << content;
    }
    std::string read_aside(const std::string& name) {
        std::ifstream in(dir_ / "databases" / name / "v1" / "origin" / "IndexedDB.sqlite3");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_;
};

TEST_F(StoreAside, RenamesTheFolderThroughTheBridgeAndKeepsEveryByte) {
    make_store("damaged bytes");
    pexo::Bridge bridge;
    json first;
    bridge.receive(R"({"id": 1, "cmd": "store.set_aside", "args": {}})",
                   [&](std::string envelope) { first = json::parse(envelope); });
    ASSERT_TRUE(first["ok"].is_string()) << first.dump();
    EXPECT_EQ(first["id"], 1);
    const std::string name = first["ok"].get<std::string>();
    EXPECT_TRUE(name.starts_with("indexeddb.damaged-")) << name;
    EXPECT_FALSE(fs::exists(dir_ / "databases" / "indexeddb"));
    EXPECT_EQ(read_aside(name), "damaged bytes");

    // A second damage in the same second keeps the first one aside too.
    make_store("second");
    const auto second = pexo::run_command("store.set_aside", json::object());
    ASSERT_TRUE(std::holds_alternative<json>(second));
    const std::string other = std::get<json>(second).get<std::string>();
    EXPECT_NE(other, name);
    EXPECT_EQ(read_aside(name), "damaged bytes");
    EXPECT_EQ(read_aside(other), "second");
}

TEST_F(StoreAside, FailsWhenThereIsNoStore) {
    const auto r = pexo::run_command("store.set_aside", json::object());
    ASSERT_TRUE(std::holds_alternative<pexo::CommandError>(r));
    EXPECT_NE(std::get<pexo::CommandError>(r).message.find("no store to set aside"), std::string::npos);
}

}  // namespace
