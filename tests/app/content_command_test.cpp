/*
 * Checks the JSON form of the content tables and the command that prints it. The table tests all
 * read one shared object from Content(), comparing list sizes, chosen rows, nested cells and
 * texts. The command tests run runContentCommand on string streams and hold its output against
 * that same object, so the printed text is tied to the tables checked before it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/commands.h"
#include "app/content_json.h"

namespace {

using nlohmann::json;

const json& Content() {
    static const json j = BuildContentJson();
    return j;
}

TEST(ContentJson, ListSizes) {
    const struct {
        const char* key;
        size_t size;
    } lists[] = {{"weapons", 40},
                 {"armours", 100},
                 {"helmets", 128},
                 {"monsters", 64},
                 {"chapters", 80},
                 {"chapter_rewards", 80},
                 {"battle_rewards", 20},
                 {"messages", 50},
                 {"mercenary_names", 100},
                 {"crit_names", 15},
                 {"crit_infos", 15},
                 {"weapon_property_names", 8},
                 {"weapon_property_infos", 8},
                 {"armour_property_names", 8},
                 {"armour_property_infos", 8}};
    EXPECT_EQ(Content().size(), std::size(lists));
    for (const auto& l : lists) {
        // The object is const, so operator[] with a missing key would be undefined behaviour
        // instead of inserting a null. This check has to stop the test before the lookups below.
        ASSERT_TRUE(Content().contains(l.key)) << l.key;
        ASSERT_TRUE(Content()[l.key].is_array()) << l.key;
        EXPECT_EQ(Content()[l.key].size(), l.size) << l.key;
    }
}

TEST(ContentJson, RowObjectsCarryTheTableFields) {
    const json& w = Content()["weapons"][16];
    EXPECT_EQ(w["row"], 16);
    EXPECT_EQ(w["rank"], 4);
    EXPECT_EQ(w["price"], 8800);
    EXPECT_EQ(w["attack"], 62);
    EXPECT_EQ(w["speed"], 10.6);  // the written value, not the float's binary expansion
    EXPECT_EQ(w["weapon_class"], 1);
    EXPECT_EQ(w["crit_effect"], 1);
    // Names run Korean, English, Japanese, so index 1 in the checks below is the English text and
    // index 2 the Japanese.
    EXPECT_EQ(w["name"], json::array({"스패던", "Spadone", "スパド−ネ"}));

    const json& a = Content()["armours"][99];
    EXPECT_EQ(a["row"], 99);
    EXPECT_EQ(a["price"], 15200);
    EXPECT_EQ(a["defence"], 9);
    EXPECT_EQ(a["weight"], 3);
    EXPECT_EQ(a["name"][1], "New-maid uniform");

    const json& h = Content()["helmets"];
    EXPECT_EQ(h[12]["price"], 12690);
    EXPECT_EQ(h[12]["hp_bonus"], 27);
    EXPECT_EQ(h[12]["reserved"], 0);
    // Rows 91 and 92 lie on either side of a change in is_hair, so a table shifted by one row
    // fails here.
    EXPECT_EQ(h[91]["is_hair"], 1);
    EXPECT_EQ(h[92]["is_hair"], 0);

    const json& m = Content()["monsters"][63];
    EXPECT_EQ(m["group"], 10);
    EXPECT_EQ(m["number"], 3);
    EXPECT_EQ(m["hp"], 1236);
    EXPECT_EQ(m["speed"], 21.2);
    EXPECT_EQ(m["attack_kind"], 1);
    EXPECT_EQ(m["is_large"], 1);
    EXPECT_EQ(m["name"][1], "Ifrit");
    EXPECT_EQ(Content()["monsters"][2]["name"][2], "ブラッド\nスライム");
}

TEST(ContentJson, StagesAndRewardCells) {
    const json& stage = Content()["chapters"][50];
    ASSERT_EQ(stage.size(), 3u);
    EXPECT_EQ(stage[2], (json{{"group", 9}, {"number", 3}, {"level", 100}}));
    EXPECT_EQ(Content()["chapter_rewards"][79],
              (json{{"reward_kind", 1}, {"reward_amount", 3}, {"replay_gold", 10400}}));
    for (const json& row : Content()["battle_rewards"]) ASSERT_EQ(row.size(), 7u);
    // The factor must be the written decimal: 0.8f widened to double would be about 0.800000012
    // and compare unequal.
    EXPECT_EQ(Content()["battle_rewards"][0][2], (json{{"kind", 1}, {"factor", 0.8}}));
    EXPECT_EQ(Content()["battle_rewards"][18][6], (json{{"kind", 1}, {"factor", 6.0}}));
}

TEST(ContentJson, TextListsAreTriplesWithBlankRowsEmpty) {
    for (const char* key :
         {"messages", "mercenary_names", "crit_names", "crit_infos", "weapon_property_names",
          "weapon_property_infos", "armour_property_names", "armour_property_infos"}) {
        for (const json& t : Content()[key]) {
            ASSERT_EQ(t.size(), 3u) << key;
            for (const json& cell : t) ASSERT_TRUE(cell.is_string()) << key;
        }
    }
    // A blank row keeps three empty strings and its place in the list, so later rows keep their
    // index.
    EXPECT_EQ(Content()["messages"][16], json::array({"", "", ""}));
    EXPECT_EQ(Content()["crit_names"][14], json::array({"", "", ""}));
    EXPECT_EQ(Content()["armour_property_infos"][1][1], "Frost resistance ");
}

TEST(ContentCommand, PrintsTheContentObject) {
    std::ostringstream out, err;
    CommandContext ctx{{}, out, err};
    EXPECT_EQ(runContentCommand(ctx), kExitOk);
    EXPECT_EQ(json::parse(out.str()), Content());
    EXPECT_EQ(err.str(), "");
}

TEST(ContentCommand, RejectsArguments) {
    std::ostringstream out, err;
    CommandContext ctx{{"weapons"}, out, err};
    EXPECT_EQ(runContentCommand(ctx), kExitBadInput);
    EXPECT_EQ(out.str(), "");
    // Needed before the newline check: on an empty string find gives npos and size() - 1 wraps to
    // the same value, so that check alone would pass.
    EXPECT_NE(err.str(), "");
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << "one line";
}

}  // namespace
