/*
 * Checks which path storage::defaultSavePath() picks and which modes the folders it makes get. The
 * tests point XDG_DATA_HOME, and HOME where the fallback matters, into a temporary folder through
 * ScopedEnv, make the call and then look at the file system. Environment and umask belong to the
 * whole process, so both are put back when a test ends.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/settings_store.h"
#include "store_test_support.h"

namespace {

namespace fs = std::filesystem;
using storetest::TempFolder;

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string first, because the setenv or unsetenv below may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Not copied, so the name must outlive the object; the tests pass string literals.
    const char* name_;
    std::optional<std::string> old_;
};

mode_t modeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    // Drops the file type bits, so a folder with st_mode 040700 compares equal to 0700.
    return info.st_mode & 07777;
}

// umask 0 would let a plain mkdir(0755) through, so the check sees the mode that was asked.
class SavePath : public testing::Test {
protected:
    void SetUp() override { oldMask_ = umask(0); }
    void TearDown() override { umask(oldMask_); }
    TempFolder home_;
    mode_t oldMask_ = 0;
};

TEST_F(SavePath, FallsBackToLocalShareUnlessDataHomeIsAbsolute) {
    const struct {
        const char* what;
        std::optional<std::string> dataHome;
    } cases[] = {{"unset", std::nullopt}, {"empty", ""}, {"relative", "data/here"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new home per case, so folders made for one case cannot satisfy the checks of the next.
        TempFolder home;
        ScopedEnv homeVar("HOME", home.path().string());
        ScopedEnv dataVar("XDG_DATA_HOME", c.dataHome);

        const fs::path expected = home.path() / ".local/share/glyphwarden/save.db";
        EXPECT_EQ(storage::defaultSavePath(), expected.string());
        for (const char* folder : {".local", ".local/share", ".local/share/glyphwarden"}) {
            EXPECT_EQ(modeOf(home.path() / folder), 0700u) << folder;
        }
        EXPECT_FALSE(fs::exists(home.path() / "data"));
    }
}

TEST_F(SavePath, UsesAnAbsoluteDataHomeAndOpensThere) {
    ScopedEnv homeVar("HOME", home_.file("home"));
    ScopedEnv dataVar("XDG_DATA_HOME", home_.file("xdg/data"));

    const std::string path = storage::defaultSavePath();
    EXPECT_EQ(path, home_.file("xdg/data/glyphwarden/save.db"));
    EXPECT_EQ(modeOf(home_.path() / "xdg/data/glyphwarden"), 0700u);
    // The fallback would have created its folders under this HOME, so its absence shows HOME went
    // unused.
    EXPECT_FALSE(fs::exists(home_.path() / "home"));

    auto s = storage::SettingsStore::open(path);
    EXPECT_TRUE(s->persistent());
}

TEST_F(SavePath, LeavesFoldersThatExistAsTheyAre) {
    ScopedEnv dataVar("XDG_DATA_HOME", home_.file("data"));
    fs::create_directories(home_.path() / "data/glyphwarden");
    // 0750 differs from the 0700 given to new folders, so a reset mode would show.
    chmod((home_.path() / "data/glyphwarden").c_str(), 0750);

    storage::defaultSavePath();
    EXPECT_EQ(modeOf(home_.path() / "data/glyphwarden"), 0750u);
}

}  // namespace
