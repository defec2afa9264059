/*
 * Checks copying a saved game out to a file and taking one back in, using real SQLite files in a
 * temporary folder. Results are read both through the open store and from the file by its path, so
 * a change that reached only one of them shows. Export needs just two paths, while import is
 * called on the open store, which must go on saving whether the import was taken or refused.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <vector>

#include "platform/store/settings_store.h"
#include "store_test_support.h"

namespace {

using storage::SettingsStore;
using storetest::TempFolder;
namespace fs = std::filesystem;

class StoreBackup : public testing::Test {
protected:
    // Flushed here, so each test begins with 700 gold and the name already in the file.
    void SetUp() override {
        store_ = SettingsStore::open(save_);
        store_->setInt("gold", 700);
        store_->setString("name", "Ari");
        store_->flush();
    }

    // The order of these members matters: save_ is built from folder_, and since members are
    // destroyed in reverse, the store goes before its folder.
    TempFolder folder_;
    const std::string save_ = folder_.file("save.db");
    std::unique_ptr<SettingsStore> store_;
};

TEST_F(StoreBackup, AnExportWhileTheGameRunsHoldsItsLatestChange) {
    store_->setInt("gold", 900);
    store_->flush();
    const std::string copy = folder_.file("backup.db");
    EXPECT_EQ(SettingsStore::exportSave(save_, copy), "");
    const storetest::Values exported = storetest::readSaveFile(copy);
    EXPECT_EQ(exported.at("gold"), storage::SettingsStore::Value(900));
    EXPECT_EQ(exported.at("name"), storage::SettingsStore::Value(std::string("Ari")));
    // In SQLite's write-ahead mode recent changes can sit in a "-wal" file beside the database, so
    // a backup that needed one would be incomplete when moved alone.
    EXPECT_FALSE(fs::exists(copy + "-wal")) << "the copy is one file";
    for (const auto& entry : fs::directory_iterator(folder_.path()))
        EXPECT_EQ(entry.path().filename().string().find(".partial"), std::string::npos)
            << "the partial copy is gone: " << entry.path();
}

TEST_F(StoreBackup, AnExportReplacesAnOlderBackupAndRefusesAFolder) {
    const std::string copy = folder_.file("backup.db");
    // The old file is not a database, so the export has to replace it rather than write into it.
    storetest::writeBytes(copy, "an old backup that is not even a database");
    EXPECT_EQ(SettingsStore::exportSave(save_, copy), "");
    EXPECT_EQ(storetest::readSaveFile(copy).at("gold"), storage::SettingsStore::Value(700));
    fs::create_directory(folder_.path() / "dir");
    EXPECT_NE(SettingsStore::exportSave(save_, folder_.file("dir")), "");
}

TEST_F(StoreBackup, AnImportReplacesTheWholeGame) {
    const std::string other = folder_.file("other.db");
    {
        auto s = SettingsStore::open(other);
        s->setInt("gold", 5);
        s->setInt("level", 9);
        s->flush();
    }
    // Left unflushed on purpose: the import must drop this change, not carry it into the new game.
    store_->setInt("unflushed", 1);
    EXPECT_EQ(store_->importFrom(other), "");
    EXPECT_EQ(store_->getInt("gold"), 5);
    EXPECT_EQ(store_->getInt("level"), 9);
    EXPECT_FALSE(store_->contains("name")) << "keys of the replaced game are gone";
    EXPECT_FALSE(store_->contains("unflushed"));
    // The imported game is the file's game, and the store goes on saving into it.
    store_->setInt("gold", 6);
    store_->flush();
    // Level 9 came with the import and gold 6 was set after it; finding both under the store's own
    // path shows that later saves build on the imported game.
    const storetest::Values onDisk = storetest::readSaveFile(save_);
    EXPECT_EQ(onDisk.at("gold"), storage::SettingsStore::Value(6));
    EXPECT_EQ(onDisk.at("level"), storage::SettingsStore::Value(9));
    EXPECT_EQ(onDisk.count("name"), 0u);
}

TEST_F(StoreBackup, AnImportOfAnythingButAWholeSaveKeepsTheOldOne) {
    const std::string damaged = folder_.file("damaged.db");
    {
        auto s = SettingsStore::open(damaged);
        // 41 values of 300 characters make 12,300 bytes, so cutting the file to 4096 below surely
        // loses data while its start still looks like a database.
        for (int i = 0; i < 41; ++i) s->setString(std::to_string(i) + "k", std::string(300, 'x'));
        s->flush();
    }
    std::string bytes = storetest::readBytes(damaged);
    bytes.resize(4096);
    storetest::writeBytes(damaged, bytes);

    // This one is a sound SQLite database, but with a table of another program, so being readable
    // is not enough to be accepted.
    const std::string foreign = folder_.file("foreign.db");
    sqlite3* db = nullptr;
    sqlite3_open(foreign.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores (name TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    storetest::writeBytes(folder_.file("notes.txt"), "my notes\n");

    std::vector<std::string> refused = {damaged, foreign};
    refused.push_back(folder_.file("notes.txt"));
    refused.push_back(folder_.file("missing.db"));
    refused.push_back(folder_.path().string());
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_NE(store_->importFrom(path), "");
        // Both the store and the file are checked after each refusal, so the trace names the path
        // that did the harm.
        EXPECT_EQ(store_->getInt("gold"), 700);
        EXPECT_EQ(storetest::readSaveFile(save_).at("gold"), storage::SettingsStore::Value(700));
    }
    store_->setInt("gold", 701);
    store_->flush();
    EXPECT_EQ(store_->saveFailure(), "");
    EXPECT_EQ(storetest::readSaveFile(save_).at("gold"), storage::SettingsStore::Value(701));
}

}  // namespace
