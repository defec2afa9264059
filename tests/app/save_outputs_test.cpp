// The files the program writes on request (screenshots, duel cards, exports) and the files
// it reads beside the save, through the program itself: none of them can land on the saved
// game, a device or a FIFO, a full disk is said, and nothing waits on a special file.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "glyphwarden_process.h"
#include "support/picture_folder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 30s;  // far longer than any of these runs; a hang is killed

class SaveOutputs : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testsupport::makeTestFolder("gw-outputs");
        save_ = at("save.db");
        ASSERT_EQ(run({"wallet", "--gold", "383402"}).code, 0);
    }
    void TearDown() override {
        if (!mounted_.empty()) umount2(mounted_.c_str(), MNT_DETACH);
        fs::remove_all(folder_);
    }

    apptest::ProcessRun run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--clock", "1700000000", "--save", save_});
        return apptest::runGlyphwarden(folder_, args, {}, kPatience);
    }
    // A headless run of one script line after the title has shown.
    apptest::ProcessRun runScript(const std::string& line) {
        std::ofstream(at("lines.txt")) << "wait 30\n" << line << "\n";
        return run({"--headless", "--script", at("lines.txt")});
    }
    std::string at(const std::string& name) const { return (folder_ / name).string(); }
    int gold() {
        const auto r = run({"wallet"});
        return r.code == 0 ? nlohmann::json::parse(r.out)["gold"].get<int>() : -1;
    }
    // A small file system of our own (as root only); empty when it cannot be mounted here.
    std::string mountTiny(const std::string& name, const char* options) {
        const std::string where = at(name);
        fs::create_directory(where);
        if (mount("tmpfs", where.c_str(), "tmpfs", 0, options) != 0) return {};
        mounted_ = where;
        return where;
    }

    fs::path folder_;
    std::string save_;
    std::string mounted_;
};

// Every way a path can name the saved game or the files SQLite keeps beside it.
const char* const kNamesOfTheSave[] = {"save.db", "save.db-wal", "save.db-shm", "link.db",
                                       "sub/../save.db"};

TEST_F(SaveOutputs, NoOutputIsWrittenOverTheSave) {
    fs::create_directory(at("sub"));
    fs::create_symlink("save.db", at("link.db"));
    for (const char* name : kNamesOfTheSave) {
        SCOPED_TRACE(name);
        const auto shot = runScript(std::string("screenshot ") + at(name));
        EXPECT_NE(shot.code, 0);
        EXPECT_NE(shot.err.find("is the saved game itself"), std::string::npos) << shot.err;
        const auto card = run({"duel-card", "--out", at(name)});
        EXPECT_EQ(card.code, 2);
        EXPECT_NE(card.err.find("is the saved game itself"), std::string::npos) << card.err;
        const auto exported = run({"save", "export", at(name)});
        EXPECT_EQ(exported.code, 2);
        // The runs play on the save, so its bytes may change; it must stay the same game.
        EXPECT_EQ(gold(), 383402);
        EXPECT_TRUE(fs::is_regular_file(save_));
    }
}

// A device node and a FIFO in the folder: a write would go into the device, a rename would
// put a file in its place, and opening the FIFO would wait for a reader forever.
TEST_F(SaveOutputs, OutputsGoOnlyToRegularFiles) {
    const std::string fifo = at("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::pair<std::string, mode_t>> targets = {{fifo, S_IFIFO}};
    const std::string device = at("null");  // like /dev/null, but ours to lose
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets.emplace_back(device, S_IFCHR);
    for (const auto& [target, kind] : targets) {
        SCOPED_TRACE(target);
        const std::vector<apptest::ProcessRun> runs = {
            run({"save", "export", target}),
            runScript("screenshot " + target),
            run({"duel-card", "--out", target}),
        };
        for (const auto& r : runs) {
            EXPECT_EQ(r.code, 1) << r.err;
            EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
            struct stat info {};
            ASSERT_EQ(lstat(target.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & S_IFMT, kind) << "the special file is still there";
        }
    }
    for (const auto& entry : fs::directory_iterator(folder_))
        EXPECT_EQ(entry.path().filename().string().find(".partial"), std::string::npos)
            << entry.path();
}

TEST_F(SaveOutputs, AFullDiskLeavesTheOlderFileAndExitsOne) {
    const std::string tiny = mountTiny("tiny", "size=64k");
    if (tiny.empty()) GTEST_SKIP() << "mounting a small file system needs root";
    const std::string older = tiny + "/out.png";
    std::ofstream(older) << "the older file";
    {
        std::ofstream filler(tiny + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
    }
    const std::vector<apptest::ProcessRun> runs = {
        runScript("screenshot " + older),
        run({"duel-card", "--out", older}),
        run({"save", "export", older}),
    };
    for (const auto& r : runs) {
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_EQ(r.out, "") << "no success is printed";
        EXPECT_EQ(apptest::readWhole(older), "the older file");
    }
    for (const auto& entry : fs::directory_iterator(tiny))
        EXPECT_EQ(entry.path().filename().string().find(".partial"), std::string::npos)
            << entry.path();
}

TEST_F(SaveOutputs, AnExportIsAsPrivateAsTheSave) {
    const std::string copy = at("backup.db");
    std::ofstream(copy) << "an older backup";
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    ASSERT_EQ(run({"save", "export", copy}).code, 0);
    EXPECT_EQ(fs::status(copy).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// FIFOs where the program reads: the save, a picture, the list of opponents beside the save
// and a script. Each is refused (or, for the list, passed over) without waiting.
TEST_F(SaveOutputs, SpecialFilesNeverHangTheProgram) {
    const std::string fifo = at("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::vector<std::string> args;
        int code;
    } kCases[] = {
        {{"--save", fifo, "save", "dump"}, 2},
        {{"--save", fifo, "wallet"}, 2},
        {{"barcode", fifo}, 2},
        {{"encounter", "--image", fifo}, 2},
        {{"--headless", "--script", fifo}, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.args[1]);
        const auto r = apptest::runGlyphwarden(folder_, c.args, {}, kPatience);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
    ASSERT_EQ(mkfifo(at("opponents.txt").c_str(), 0600), 0);
    const auto card = run({"duel-card", "--out", at("card.png")});
    EXPECT_EQ(card.code, 0) << card.err;
    EXPECT_TRUE(fs::is_regular_file(at("card.png")));
}

}  // namespace
