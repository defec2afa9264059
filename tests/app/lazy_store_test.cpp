/*
 * Checks that LazySettingsStore asks for its path and makes its file at the first real use, and
 * that a second store reads back what the first one saved.
 */
#include "app/lazy_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/picture_folder.h"

namespace fs = std::filesystem;

TEST(LazySettingsStore, OpensItsFileOnFirstUseAndNeverForASync) {
    const fs::path folder = testsupport::makeTestFolder("gw-lazy");
    const fs::path file = folder / "save.db";
    int asked = 0;
    {
        LazySettingsStore store([&] {
            ++asked;
            return file.string();
        });
        store.sync();  // what every exit does: with nothing used there is nothing to write
        EXPECT_FALSE(store.opened());
        EXPECT_EQ(asked, 0) << "not even the default place is looked for";
        EXPECT_TRUE(fs::is_empty(folder));

        // Even a read of a key not yet set opens the store.
        EXPECT_EQ(store.getInt("gold"), 0);
        EXPECT_TRUE(store.opened());
        store.setInt("gold", 12);
        store.flush();
        store.sync();
        EXPECT_EQ(asked, 1);
    }
    EXPECT_TRUE(fs::exists(file));
    // The first store has left its scope, so 12 can come only from the file.
    LazySettingsStore again([&] { return file.string(); });
    EXPECT_EQ(again.getInt("gold"), 12);
    EXPECT_TRUE(again.persistent());
    fs::remove_all(folder);
}
