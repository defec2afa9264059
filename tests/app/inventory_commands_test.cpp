/*
 * Tests the wallet, inventory, box and forge commands by their words, as a player would type them.
 * Command looks the first word up in commandTable() and runs the entry with the rest. The
 * fixture's helpers put items, gold and forge jobs in place beforehand, and the commands work on
 * that same state. Successful runs are compared with a second listing; refused runs must leave the
 * store's snapshot unchanged. The two table-driven tests restart before every case, so no case
 * depends on the one before.
 */
#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/commands.h"
#include "economy/economy_fixture.h"
#include "platform/engine/services.h"
#include "platform/store/current_store.h"

namespace economytest {
namespace {

// The output is kept as raw text so that a refusal can be checked for printing nothing. json()
// parses it anew on each call and throws if it is not JSON, so check code first.
struct CommandRun {
    int code;
    std::string out, err;
    nlohmann::json json() const { return nlohmann::json::parse(out); }
};

// The words must not be empty, because the first one names the command. It is copied before the
// erase, which would otherwise take it away, and the remaining words become the arguments.
CommandRun Command(std::vector<std::string> words) {
    const std::string name = words.front();
    words.erase(words.begin());
    std::ostringstream out, err;
    CommandContext ctx{std::move(words), out, err};
    CommandFunction run = nullptr;
    for (const CommandEntry& entry : commandTable())
        if (name == entry.name) run = entry.run;
    // An unknown name is reported as a test failure and gives code -1, which keeps the null
    // function from being called.
    EXPECT_NE(run, nullptr) << name;
    const int code = run ? run(ctx) : -1;
    return {code, out.str(), err.str()};
}

// The helpers are public because the case lambdas reach them through a Commands&; protected access
// from the derived test class would not allow that.
class Commands : public EconomyTest {
public:
    // The starting items fill places 0 to 4, so the first record of the bag lands at place 5. The
    // command words below rely on this.
    std::vector<ItemRecord> WithBag(const std::vector<ItemRecord>& bag) {
        std::vector<ItemRecord> inventory = StartingItems();
        inventory.insert(inventory.end(), bag.begin(), bag.end());
        return inventory;
    }
    // Kinds count from 1 while the array counts from 0. The job is set in the global array and
    // then saved under its kind, so both hold the same job.
    void Job(int kind, int row, int64_t start, int duration, int result) {
        itemstr_info[kind - 1] = ForgeJob{row, start, duration, 0, result};
        data().StrItemSave(kind);
    }
    // Leaves no free place in the inventory or the box, so an item has nowhere to go.
    void FillEverything() {
        SetInventory(FullInventory());
        SetBox(std::vector<ItemRecord>(50, ItemRecord{0, kItemArmour, 2, kNow, 0, 0}));
    }
};

TEST_F(Commands, ASaleAtTheMoneyCapIsRefusedAndTheItemStays) {
    SetInventory(WithBag({Weapon(kSaberRow)}));  // sells for 1000
    // Leaves room for 2147483647 - 2147483000 = 647 gold, less than the price of 1000.
    ASSERT_EQ(Command({"wallet", "--gold", "2147483000"}).code, 0);
    const CommandRun refused = Command({"inventory", "sell", "5"});
    EXPECT_EQ(refused.code, kExitBadInput);
    EXPECT_EQ(refused.err, "the gold cannot hold the price of the item at inventory place 5\n");
    const CommandRun list = Command({"inventory", "list"});
    EXPECT_EQ(list.json()["gold"], 2'147'483'000);
    // Five starting items plus the unsold weapon: the refusal took neither the item nor any gold.
    EXPECT_EQ(list.json()["items"].size(), 6u);

    ASSERT_EQ(Command({"wallet", "--gold", "2147482647"}).code, 0);  // room for exactly 1000
    const CommandRun sold = Command({"inventory", "sell", "5"});
    ASSERT_EQ(sold.code, 0) << sold.err;
    // 2147482647 + 1000 is exactly the largest 32-bit signed value, so reaching the cap is allowed
    // and passing it is not.
    EXPECT_EQ(sold.json()["gold"], 2'147'483'647);
    EXPECT_EQ(sold.json()["items"].size(), 5u);
}

TEST_F(Commands, ListPrintsTheStateInItsFixedShape) {
    const CommandRun run = Command({"inventory", "list"});
    ASSERT_EQ(run.code, 0) << run.err;
    // ordered_json keeps the keys in the order they were printed. Plain json sorts them, which
    // would hide a change of order.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"slots", "gold", "potions", "items", "box", "forge"}));
    EXPECT_EQ(json["slots"], 15);
    EXPECT_EQ(json["gold"], 0);
    ASSERT_EQ(json["items"].size(), 5u);
    std::vector<std::string> itemKeys;
    for (const auto& [key, value] : json["items"][0].items()) itemKeys.push_back(key);
    EXPECT_EQ(itemKeys, (std::vector<std::string>{"equip_state", "kind", "row", "property",
                                                  "enhance", "stamp"}));
    EXPECT_EQ(json["items"][1],
              nlohmann::ordered_json::parse(
                  R"({"equip_state":1,"kind":1,"row":20,"property":0,"enhance":0,"stamp":0})"));
    EXPECT_TRUE(json["box"].empty());
    ASSERT_EQ(json["forge"].size(), 3u);
    // A forge with no job is still listed, with every field at zero, so the list has three entries
    // at all times in this shape.
    EXPECT_EQ(json["forge"][2],
              nlohmann::ordered_json::parse(
                  R"({"row":0,"start":0,"duration":0,"property":0,"result_enhance":0})"));
}

// Each case prepares a state, runs one command and checks the fields its rule changes. The shared
// loop then checks that a fresh listing agrees with what was printed.
TEST_F(Commands, EachCommandDoesItsRuleAndPrintsTheResult) {
    struct Case {
        const char* name;
        std::function<void(Commands&)> prepare;
        std::vector<std::string> words;
        std::function<void(const nlohmann::json&)> check;
    };
    const Case cases[] = {
        {"give",
         [](Commands&) {},
         {"inventory", "give", "3", "7", "5"},
         [](const nlohmann::json& j) {
             // The words after give are kind, row and an optional property. The new item goes
             // behind the five starting ones.
             EXPECT_EQ(j["items"][5]["row"], 7);
             EXPECT_EQ(j["items"][5]["property"], 5);
         }},
        {"give into the box",
         [](Commands& t) { t.SetInventory(FullInventory()); },
         {"inventory", "give", "1", "9"},
         [](const nlohmann::json& j) {
             // The 15 inventory places are taken, so the item goes to the box and is stamped with
             // the current time.
             EXPECT_EQ(j["items"].size(), 15u);
             ASSERT_EQ(j["box"].size(), 1u);
             EXPECT_EQ(j["box"][0]["stamp"], kNow);
         }},
        {"sell",
         [](Commands& t) { t.SetInventory(t.WithBag({Weapon(kSaberRow, 0, 2, 4)})); },
         {"inventory", "sell", "5"},
         [](const nlohmann::json& j) {
             EXPECT_EQ(j["gold"], 19800);
             EXPECT_EQ(j["items"].size(), 5u);
         }},
        {"equip",
         [](Commands& t) { t.SetInventory(t.WithBag({Weapon(kRank2Bow)})); },
         {"inventory", "equip", "2", "5"},
         [](const nlohmann::json& j) {
             // The bow at place 1 gives way on its tab, the sword at place 0 keeps its state 1,
             // and the newly equipped bow gets 2.
             EXPECT_EQ(j["items"][1]["equip_state"], 0);
             EXPECT_EQ(j["items"][5]["equip_state"], 2);
             EXPECT_EQ(j["items"][0]["equip_state"], 1);
         }},
        {"sort",
         [](Commands& t) {
             // The armour is put in ahead of the sword, so the check at place 5 fails if sorting
             // does nothing.
             t.SetInventory(t.WithBag({Armour(1), Weapon(kRank5Sword)}));
         },
         {"inventory", "sort"},
         [](const nlohmann::json& j) { EXPECT_EQ(j["items"][5]["row"], kRank5Sword); }},
        {"box take",
         [](Commands& t) {
             t.SetInventory(StartingItems());
             t.SetBox({ItemRecord{0, kItemHelmet, 9, kNow - 10, 3, 2}});
         },
         {"box", "take", "0"},
         [](const nlohmann::json& j) {
             EXPECT_TRUE(j["box"].empty());
             // Property 3 and enhance 2 survive the move, while the stamp goes from kNow - 10 to 0
             // once the item has left the box.
             EXPECT_EQ(
                 j["items"][5],
                 nlohmann::json::parse(
                     R"({"equip_state":0,"kind":3,"row":9,"property":3,"enhance":2,"stamp":0})"));
         }},
        {"box sell",
         [](Commands& t) {
             t.SetInventory(StartingItems());
             t.SetBox({ItemRecord{0, kItemWeapon, kSaberRow, kNow - 10, 0, 2}});
         },
         {"box", "sell", "0"},
         [](const nlohmann::json& j) { EXPECT_EQ(j["gold"], 6900); }},
        {"forge start with a title",
         [](Commands& t) {
             // The copies carry properties 1 and 3, so title 1 can be taken from the first. Both
             // have enhance 0, and the job is set to yield enhance 1.
             t.SetInventory(t.WithBag({Weapon(kSaberRow, 0, 0, 1), Weapon(kSaberRow, 0, 0, 3)}));
             t.SetGold(2500);
         },
         {"forge", "start", "1", "1", "--title", "1"},
         [](const nlohmann::json& j) {
             // 2500 - 500 = 2000 gold is the cost of this job. Both sabers are used up, taking the
             // seven items down to five.
             EXPECT_EQ(j["gold"], 500);
             EXPECT_EQ(j["items"].size(), 5u);
             EXPECT_EQ(
                 j["forge"][0],
                 nlohmann::json::parse(
                     R"({"row":1,"start":1700000000,"duration":180,"property":1,"result_enhance":1})"));
         }},
        {"forge complete",
         [](Commands& t) {
             t.SetInventory(StartingItems());
             // Started exactly 180 ago with duration 180, so it is just finished. The refusal
             // table holds the other side of the limit, a job started 179 ago.
             t.Job(2, 7, kNow - 180, 180, 3);
         },
         {"forge", "complete", "2"},
         [](const nlohmann::json& j) {
             EXPECT_EQ(j["items"][5]["kind"], 2);
             EXPECT_EQ(j["items"][5]["enhance"], 3);
             // Forge 2 is index 1 here; collecting the item clears its job.
             EXPECT_EQ(j["forge"][1]["result_enhance"], 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.prepare(*this);
        const CommandRun run = Command(c.words);
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_TRUE(run.err.empty());
        c.check(run.json());
        // The save holds what was printed.
        EXPECT_EQ(Command({"inventory", "list"}).json(), run.json());
    }
}

TEST_F(Commands, RefusalsPrintOneLineExitTwoAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(Commands&)> prepare;
        std::vector<std::string> words;
    };
    auto newGame = [](Commands&) {};
    // A valid pair with plenty of gold, so that cases built on it are refused for the one thing
    // they change and not for missing items or money.
    auto pairOfSabers = [](Commands& t) {
        t.SetInventory(t.WithBag({Weapon(kSaberRow, 0, 1, 1), Weapon(kSaberRow, 0, 1, 3)}));
        t.SetGold(100000);
    };
    const Case cases[] = {
        {"selling the sword in hand", newGame, {"inventory", "sell", "0"}},
        {"selling an empty record", newGame, {"inventory", "sell", "5"}},
        {"selling past the records", newGame, {"inventory", "sell", "200"}},
        {"a position that is no number", newGame, {"inventory", "sell", "5x"}},
        {"a sword on the bow tab", newGame, {"inventory", "equip", "2", "0"}},
        {"an armour on the helmet tab", newGame, {"inventory", "equip", "5", "3"}},
        {"equipping an empty record", newGame, {"inventory", "equip", "1", "9"}},
        {"a tab that does not exist", newGame, {"inventory", "equip", "6", "0"}},
        {"giving a row no table has", newGame, {"inventory", "give", "1", "40"}},
        {"giving a property that does not exist", newGame, {"inventory", "give", "1", "0", "8"}},
        {"giving with everything full",
         [](Commands& t) { t.FillEverything(); },
         {"inventory", "give", "1", "0"}},
        {"taking from an empty box place", newGame, {"box", "take", "0"}},
        {"taking into a full inventory",
         [](Commands& t) {
             t.SetInventory(FullInventory());
             t.SetBox({ItemRecord{0, kItemArmour, 2, kNow, 0, 0}});
         },
         {"box", "take", "0"}},
        {"selling an empty box place", newGame, {"box", "sell", "3"}},
        {"forging a row without a pair", newGame, {"forge", "start", "1", "0"}},
        {"forging while the forge is busy",
         [&](Commands& t) {
             // The pair comes first, then a job in the same forge, which leaves the busy forge as
             // the reason to refuse.
             pairOfSabers(t);
             t.Job(1, 5, kNow, 180, 1);
         },
         {"forge", "start", "1", "1"}},
        {"forging without the gold",
         [&](Commands& t) {
             pairOfSabers(t);
             // Overrides the 100000 set with the pair. 5999 does not cover this forging, although
             // the sabers themselves would do.
             t.SetGold(5999);
         },
         {"forge", "start", "1", "1"}},
        {"a title no copy carries", pairOfSabers, {"forge", "start", "1", "1", "--title", "2"}},
        {"a title that does not exist", pairOfSabers, {"forge", "start", "1", "1", "--title", "8"}},
        {"a forge that does not exist", newGame, {"forge", "complete", "4"}},
        {"collecting no job", newGame, {"forge", "complete", "1"}},
        {"collecting a running job",
         [](Commands& t) { t.Job(3, 9, kNow - 179, 180, 1); },
         {"forge", "complete", "3"}},
        {"collecting with everything full",
         [](Commands& t) {
             // The job has run its full 180, so it is the lack of any free place that prevents
             // collecting it.
             t.FillEverything();
             t.Job(3, 9, kNow - 180, 180, 1);
         },
         {"forge", "complete", "3"}},
        {"an unknown word", newGame, {"inventory", "drop", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.prepare(*this);
        ASSERT_EQ(Command({"inventory", "list"}).code, 0);  // the start-up's own writes
        // Taken after the prepared state has settled and just before the refused command, so a
        // difference afterwards comes from that command alone.
        const auto before = storage::current().snapshot();
        const CommandRun run = Command(c.words);
        EXPECT_EQ(run.code, kExitBadInput);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(storage::current().snapshot(), before);
    }
}

}  // namespace
}  // namespace economytest
