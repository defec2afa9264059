/*
 * Runs the encounter, monster, knight, mercenary and duel-code commands inside the test process
 * and checks their exit codes and printed JSON. Each call goes through Command, which passes the
 * arguments and two string streams to the command and parses the output when it succeeds. The
 * tests then compare single fields with numbers worked out by hand, or check that a refusal is one
 * line on the error stream. The fixture's folder holds the barcode pictures that the last test
 * draws and reads back.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/commands.h"
#include "platform/desktop/barcode_pictures.h"
#include "support/encounter_fixture.h"

namespace encountertest {
namespace {

// json stays null unless the command succeeded, and reading a key from a const null value throws,
// so tests assert the code before looking at fields.
struct CommandRun {
    int code;
    nlohmann::json json;
    std::string err;
};

// Also checks, for every failing call, that nothing was written to standard output, so the tests
// need not repeat it.
CommandRun Command(CommandFunction command, std::vector<std::string> args) {
    std::ostringstream out, err;
    CommandContext ctx{std::move(args), out, err};
    const int code = command(ctx);
    CommandRun run{code, nullptr, err.str()};
    if (code == kExitOk)
        run.json = nlohmann::json::parse(out.str());
    else
        EXPECT_TRUE(out.str().empty());
    return run;
}

// A float field must read back as exactly the single-precision value.
float AsFloat(const nlohmann::json& field) {
    // The JSON number is read as a double, and double 1.7 is not equal to 1.7f. Narrowing it back
    // gives the same float when the printed decimal identifies that float, so exact comparison
    // works.
    return static_cast<float>(field.get<double>());
}

TEST_F(EncounterTest, EncounterCommandShowsTheWholeReading) {
    const CommandRun r = Command(runEncounterCommand, {"12345", "--date", "2024-01-01"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(r.json["number"], 12345);
    // 12345 is brought to thirteen digits by eight more 5s on the right. A number that already has
    // thirteen digits stays as it is, as the picture test shows.
    EXPECT_EQ(r.json["filled"], 1234555555555);
    EXPECT_EQ(r.json["shift"], 3);
    // Shift 3 starts the list at the fourth digit of 1234555555555, giving 4 and nine 5s. The last
    // three places repeat the list's own first three, 4 5 5, and not the skipped 1 2 3.
    EXPECT_EQ(r.json["digits"], nlohmann::json({4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 5, 5}));
    EXPECT_EQ(r.json["rank_points"], 8);
    EXPECT_EQ(r.json["slots"],
              nlohmann::json::parse(R"([{"group":1,"number":5},{"group":2,"number":0},)"
                                    R"({"group":2,"number":6}])"));
    EXPECT_EQ(r.json["bonus"]["kind"], 1);
    EXPECT_EQ(AsFloat(r.json["bonus"]["effect"]), 1.7f);

    const CommandRun tier2 = Command(runEncounterCommand, {"12345", "--tier", "2"});
    ASSERT_EQ(tier2.code, kExitOk);
    EXPECT_EQ(tier2.json["slots"][2], nlohmann::json::parse(R"({"group":0,"number":0})"));
    // A typed number needs no correct EAN-13 check digit: for 880123456789 that digit would be 3,
    // yet the final 0 is accepted.
    const CommandRun ean = Command(runEncounterCommand, {"8801234567890"});
    ASSERT_EQ(ean.code, kExitOk);
    EXPECT_EQ(ean.json["shift"], 8);
    EXPECT_EQ(ean.json["rank_points"], 10);
}

TEST_F(EncounterTest, MonsterKnightAndMercenaryCommandsPrintTheirValues) {
    const CommandRun slime = Command(runMonsterCommand, {"1", "0", "--level", "10"});
    ASSERT_EQ(slime.code, kExitOk) << slime.err;
    EXPECT_EQ(slime.json["name"], "Slime");
    EXPECT_EQ(slime.json["attack"], 18);
    EXPECT_EQ(slime.json["defence"], 10);
    EXPECT_EQ(AsFloat(slime.json["hp"]), 49.0f);
    // About 1.752. The factor 1.2f is widened to double on purpose, since its value differs
    // slightly from the double 1.2 and the comparison is exact.
    EXPECT_EQ(AsFloat(slime.json["speed"]),
              static_cast<float>(0.6 + 6 * 0.8 * static_cast<double>(1.2f) * 0.2));
    EXPECT_EQ(slime.json["critical"], 9);
    EXPECT_EQ(slime.json["reward_exp"], 63);
    EXPECT_EQ(slime.json["reward_gold"], 50);
    EXPECT_EQ(slime.json["is_large"], 0);
    // A fast boss: speed x 1.05 twice.
    const CommandRun fast =
        Command(runMonsterCommand, {"1", "0", "--level", "10", "--property", "7"});
    ASSERT_EQ(fast.code, kExitOk);
    // 1.05 x 1.05 = 1.1025. The tolerance allows for single-precision rounding in the two values.
    EXPECT_NEAR(AsFloat(fast.json["speed"]), AsFloat(slime.json["speed"]) * 1.1025, 1e-5);
    // The language is a global setting and stays Japanese from here on; the checks that follow
    // read numbers alone.
    engine::setLanguage(engine::Language::Japanese);
    EXPECT_EQ(Command(runMonsterCommand, {"1", "0", "--level", "1"}).json["name"], "スライム");

    const CommandRun knight = Command(
        runKnightCommand, {"--level", "1", "--weapon", "0", "--armour", "0", "--helmet", "3"});
    ASSERT_EQ(knight.code, kExitOk) << knight.err;
    EXPECT_EQ(knight.json["attack"], 17);
    EXPECT_EQ(knight.json["defence"], 5);
    EXPECT_EQ(AsFloat(knight.json["hp"]), 484.0f);
    EXPECT_EQ(AsFloat(knight.json["hp_max"]), 484.0f);
    // 0.16 x 12 x 12 / 23 is about 1.0017, times 1.005 about 1.0067, so the speed is near 1.6067.
    EXPECT_NEAR(AsFloat(knight.json["speed"]), 0.6 + 0.16 * 12 * 12 / 23 * 1.005, 1e-6);
    EXPECT_EQ(knight.json["critical"], 13);
    EXPECT_EQ(knight.json["weapon_class"], 1);
    EXPECT_EQ(knight.json["crit_effect"], 8);
    EXPECT_EQ(knight.json["weapon_rank"], 1);
    EXPECT_EQ(knight.json["character_cri_minus"], 0);

    // An item is written row:property:enhance, and the later parts may be left out: 0:5:12 is row
    // 0 with property 5 and enhance 12, 3:6 is row 3 with property 6.
    const CommandRun duel = Command(
        runKnightCommand,
        {"--level", "50", "--weapon", "0:5:12", "--armour", "0", "--helmet", "3:6", "--duel"});
    ASSERT_EQ(duel.code, kExitOk) << duel.err;
    EXPECT_EQ(duel.json["attack"], 159);  // trunc((10 + 3 x 41) x 1.2)
    EXPECT_EQ(duel.json["weapon_property"], 5);
    EXPECT_EQ(duel.json["helmet_property"], 6);
    EXPECT_EQ(duel.json["character_cri_minus"], 1);

    const CommandRun mercenary = Command(
        runMercenaryCommand, {"--level", "10", "--weapon", "0", "--armour", "0", "--helmet", "3"});
    ASSERT_EQ(mercenary.code, kExitOk) << mercenary.err;
    EXPECT_EQ(mercenary.json["attack"], 24);
    EXPECT_EQ(AsFloat(mercenary.json["hp"]), 880.0f);
}

TEST_F(EncounterTest, DuelCodeCommandEncodesAndDecodes) {
    const CommandRun encoded = Command(runDuelCodeCommand, {"encode", "--weapon", "0", "--armour",
                                                            "0", "--helmet", "3", "--wins", "0"});
    ASSERT_EQ(encoded.code, kExitOk) << encoded.err;
    // The sum 1 x 10^12 + 1 x 10^7 + 4 x 10^2: rows 0, 0 and 3 are each written as the row plus
    // one. Decoding this code below gives helmet row 3 again.
    EXPECT_EQ(encoded.json["code"], 1'000'010'000'400);
    const CommandRun capped = Command(
        runDuelCodeCommand,
        {"encode", "--weapon", "0:0:12", "--armour", "0", "--helmet", "3", "--wins", "12000"});
    // The wins written stop at 89, so the code stays below 2^53 and travels exactly.
    EXPECT_EQ(capped.json["code"], 8'901'090'010'000'400);

    const CommandRun decoded = Command(runDuelCodeCommand, {"decode", "1000010000400"});
    ASSERT_EQ(decoded.code, kExitOk) << decoded.err;
    EXPECT_EQ(decoded.json["valid"], true);
    EXPECT_EQ(decoded.json["helmet"],
              nlohmann::json::parse(R"({"row":3,"property":0,"enhance":0})"));
    EXPECT_EQ(decoded.json["wins"], 0);
    const nlohmann::json& enemy = decoded.json["enemy"];
    EXPECT_EQ(enemy["attack"], 31);
    EXPECT_EQ(enemy["defence"], 14);
    EXPECT_EQ(AsFloat(enemy["hp"]), 1320.0f);
    EXPECT_EQ(enemy["critical"], 13);
    EXPECT_EQ(enemy["attack_kind"], 1);
    EXPECT_EQ(enemy["group"], 2);
    EXPECT_EQ(enemy["level"], 20);

    // A damaged code is an answer and not a usage error: the command still exits with kExitOk,
    // reports valid as false and prints the item fields. Text that is no plain number, such as
    // "1e12", is refused instead.
    const CommandRun damaged = Command(runDuelCodeCommand, {"decode", "-1000010000400"});
    ASSERT_EQ(damaged.code, kExitOk);
    EXPECT_EQ(damaged.json["valid"], false);
    EXPECT_EQ(damaged.json["weapon"]["row"], 0);
}

// Many cases sit just past a limit: the 40 weapons end at row 39 and the 128 helmets at row 127,
// 2023 is no leap year, and twenty nines exceed a 64-bit integer. Others leave out a needed option
// or add an unknown one.
TEST_F(EncounterTest, CommandsRefuseBadInputWithOneLine) {
    const struct {
        CommandFunction command;
        std::vector<std::string> args;
    } bad[] = {
        {runEncounterCommand, {}},
        {runEncounterCommand, {"12x"}},
        {runEncounterCommand, {"1", "2"}},
        {runEncounterCommand, {"99999999999999999999"}},
        {runEncounterCommand, {"1", "--tier", "4"}},
        {runEncounterCommand, {"1", "--date", "2023-02-29"}},
        {runEncounterCommand, {"1", "--date", "2024-13-01"}},
        {runEncounterCommand, {"1", "--image", "x.png"}},
        {runEncounterCommand, {"1", "--colour", "red"}},
        {runMonsterCommand, {"11", "0", "--level", "1"}},
        {runMonsterCommand, {"1", "6", "--level", "1"}},
        {runMonsterCommand, {"1", "0"}},
        {runMonsterCommand, {"1", "0", "--level", "0"}},
        {runMonsterCommand, {"1", "0", "--level", "5", "--property", "8"}},
        {runKnightCommand, {"--level", "1", "--weapon", "40", "--armour", "0", "--helmet", "3"}},
        {runKnightCommand, {"--level", "1", "--weapon", "0:8", "--armour", "0", "--helmet", "3"}},
        {runKnightCommand, {"--level", "1", "--weapon", "0", "--armour", "0"}},
        {runKnightCommand, {"--level", "1000", "--weapon", "0", "--armour", "0", "--helmet", "3"}},
        {runMercenaryCommand,
         {"--level", "1", "--weapon", "0:1", "--armour", "0", "--helmet", "3"}},
        {runDuelCodeCommand, {}},
        {runDuelCodeCommand, {"swap"}},
        {runDuelCodeCommand, {"decode"}},
        {runDuelCodeCommand, {"decode", "1e12"}},
        {runDuelCodeCommand,
         {"encode", "--weapon", "0", "--armour", "0", "--helmet", "128", "--wins", "0"}},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(::testing::PrintToString(b.args));
        const CommandRun r = Command(b.command, b.args);
        EXPECT_EQ(r.code, kExitBadInput);
        // Exactly one newline, so an empty message fails as well as a longer one.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    }
}

TEST_F(EncounterTest, EncounterCommandReadsTheNumberOffABarcodePicture) {
    const std::string ean = (folder_ / "ean.png").string();
    ASSERT_TRUE(writeBarcodePicture(ean, ZXing::BarcodeFormat::EAN13, "8801234567893"));
    const CommandRun r = Command(runEncounterCommand, {"--image", ean, "--date", "2024-01-01"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(r.json["number"], 8801234567893);
    EXPECT_EQ(r.json["filled"], 8801234567893);

    const std::string letters = (folder_ / "letters.png").string();
    // Code 128 can carry letters, so this picture holds a barcode whose text is not a number.
    ASSERT_TRUE(writeBarcodePicture(letters, ZXing::BarcodeFormat::Code128, "AB-12"));
    const CommandRun word = Command(runEncounterCommand, {"--image", letters});
    EXPECT_EQ(word.code, kExitBadInput);

    // A picture with no bars at all.
    const std::string blank = (folder_ / "blank.png").string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 80, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    // Paints the surface an even, opaque light grey, which leaves no edges that could be taken for
    // bars.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 235, 235, 235, 255));
    ASSERT_EQ(IMG_SavePNG(s, blank.c_str()), 0);
    SDL_FreeSurface(s);
    const CommandRun none = Command(runEncounterCommand, {"--image", blank});
    EXPECT_EQ(none.code, kExitBadInput);
    EXPECT_EQ(none.err, "no barcode found\n");
    // A picture file that does not exist ends with the same exit code as one without a barcode.
    EXPECT_EQ(Command(runEncounterCommand, {"--image", (folder_ / "missing.png").string()}).code,
              kExitBadInput);
}

}  // namespace
}  // namespace encountertest
