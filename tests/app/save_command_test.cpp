/*
 * Runs the save subcommands inside the test process and checks their exit code, output and error
 * text. save() hands runSaveCommand two string streams in place of the console, while the command
 * works on the current store, so a test installs an empty in-memory one before its first call.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/commands.h"
#include "platform/engine/services.h"
#include "platform/store/current_store.h"

namespace {

struct SaveRun {
    int code;
    std::string out, err;
};

SaveRun save(std::vector<std::string> args) {
    std::ostringstream out, err;
    CommandContext ctx{std::move(args), out, err};
    int code = runSaveCommand(ctx);
    return {code, out.str(), err.str()};
}

}  // namespace

TEST(SaveCommand, SetsAndDumpsIntegersAsNumbersAndTextAsStrings) {
    storage::setCurrent(storage::SettingsStore::inMemory());
    EXPECT_EQ(save({"set-int", "gold", "-12"}).code, 0);
    EXPECT_EQ(save({"set-string", "name", "Arthur"}).code, 0);
    SaveRun dump = save({"dump"});
    ASSERT_EQ(dump.code, 0);
    auto json = nlohmann::json::parse(dump.out);
    EXPECT_EQ(json["gold"], -12);
    EXPECT_EQ(json["name"], "Arthur");
}

TEST(SaveCommand, RefusesBadInputWithOneLine) {
    storage::setCurrent(storage::SettingsStore::inMemory());
    // The rows share one store, so the empty snapshot after the loop covers them all. 99999999999
    // is past the 32-bit limit of 2147483647.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"dump", "extra"},
        {"set-int", "k"},
        {"set-int", "k", "12x"},
        {"set-int", "k", "99999999999"},
        {"set-string", "", "v"},
        {"remove", "k"},
    };
    for (const auto& args : bad) {
        SaveRun r = save(args);
        EXPECT_EQ(r.code, kExitBadInput);
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    }
    EXPECT_TRUE(storage::current().snapshot().empty());
}
