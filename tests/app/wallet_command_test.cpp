/*
 * Checks the wallet command in-process: runWallet passes it words and captures its exit code and
 * both streams, while the fixture's data() shows what was really stored. Refusals are judged by
 * both, since a bad command must print one error line and leave the stored amounts alone.
 */
#include <sstream>

#include "app/commands.h"
#include "state/state_fixture.h"

namespace statetest {
namespace {

struct WalletRun {
    int code;
    std::string out, err;
};

WalletRun runWallet(std::vector<std::string> args) {
    std::ostringstream out, err;
    CommandContext ctx{std::move(args), out, err};
    const int code = runWalletCommand(ctx);
    return {code, out.str(), err.str()};
}

TEST_F(StateTest, WalletSetsAndPrintsGoldAndPotions) {
    EXPECT_EQ(runWallet({}).out, "{\"gold\":0,\"potions\":0}\n");
    const WalletRun set = runWallet({"--gold", "1234", "--potions", "5"});
    EXPECT_EQ(set.code, kExitOk);
    EXPECT_EQ(set.out, "{\"gold\":1234,\"potions\":5}\n");
    EXPECT_EQ(data().GLoad(), 1234);
    EXPECT_EQ(data().CLoad(), 5);
    // Setting one amount keeps the other, and 0 is a valid amount, not a missing one.
    EXPECT_EQ(runWallet({"--gold", "0"}).out, "{\"gold\":0,\"potions\":5}\n");
    EXPECT_EQ(runWallet({"--potions", "123456"}).out, "{\"gold\":0,\"potions\":123456}\n");
}

TEST_F(StateTest, WalletRefusesBadInputAndChangesNothing) {
    // Amounts that differ from each other and from zero, so a change by any refused command shows
    // below.
    runWallet({"--gold", "10", "--potions", "20"});
    const std::vector<std::vector<std::string>> bad = {
        {"--gold"},
        {"--gold", "ten"},
        {"--gold", "10x"},
        {"--gold", "99999999999"},
        {"--gems", "1"},
        {"--gold", "5", "--potions"},
        {"--potions", "5", "extra"},
        {"--gold", ""},
        {"--gold", "-5"},
        {"--potions", "-1"},
        {"--gold", "1", "--gold", "2"},
        {"--potions", "1", "--potions", "1"},
    };
    // Where --gold 5 precedes a bad word, the valid pair must not be stored either.
    for (const auto& args : bad) {
        const WalletRun run = runWallet(args);
        EXPECT_EQ(run.code, kExitBadInput) << args.size();
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    }
    EXPECT_EQ(data().GLoad(), 10);
    EXPECT_EQ(data().CLoad(), 20);
}

}  // namespace
}  // namespace statetest
