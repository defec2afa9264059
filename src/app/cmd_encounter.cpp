#include <ctime>
#include <nlohmann/json.hpp>

#include "actors/monster_manager.h"
#include "app/command_words.h"
#include "app/commands.h"
#include "app/echo_word.h"
#include "encounters/barcode_encounter.h"
#include "platform/desktop/barcode_reader.h"
#include "platform/engine/clock.h"
#include "state/game_state.h"

namespace {

constexpr const char* kUsage =
    "usage: encounter NUMBER|--image FILE [--tier 0-3] [--date YYYY-MM-DD] (NUMBER a 64-bit "
    "integer)";
// The desktop camera takes no longer digit strings either.
constexpr size_t kMaxPictureDigits = 18;

struct Date {
    int month = 1;
    int day = 1;
};

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool ReadDate(const std::string& word, Date& out) {
    if (word.size() != 10 || word[4] != '-' || word[7] != '-') return false;
    int year = 0;
    if (!ReadInt(word.substr(0, 4), 1, 9999, year) ||
        !ReadInt(word.substr(5, 2), 1, 12, out.month) ||
        !ReadInt(word.substr(8, 2), 1, 31, out.day))
        return false;
    return out.day <= DaysInMonth(year, out.month);
}

Date Today() {
    const std::time_t now = static_cast<std::time_t>(engine::WallClock::instance().now());
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mon + 1, local.tm_mday};
}

int Refuse(CommandContext& ctx, const std::string& why) {
    ctx.err << why << " (" << kUsage << ")\n";
    return kExitBadInput;
}

// The number a barcode picture holds, read as the desktop camera reads it. False with one
// line on the error stream when the picture cannot be read or holds no barcode of digits.
bool NumberFromPicture(CommandContext& ctx, const std::string& path, int64_t& number) {
    const desktop::BarcodeReading reading = desktop::readBarcodeFile(path);
    switch (reading.outcome) {
        case desktop::BarcodeReading::Outcome::BadPicture:
            ctx.err << "cannot read the picture " << EchoWord(path) << ": " << reading.problem
                    << "\n";
            return false;
        case desktop::BarcodeReading::Outcome::NoBarcode:
            ctx.err << "no barcode found\n";
            return false;
        case desktop::BarcodeReading::Outcome::Read:
            break;
    }
    // A Code 128 may carry letters or a sign; a scan only ever hands over plain digits.
    const bool digits = !reading.text.empty() && reading.text.size() <= kMaxPictureDigits &&
                        reading.text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || !ReadInt64(reading.text, number)) {
        ctx.err << "the barcode holds no number: " << EchoWord(reading.text) << "\n";
        return false;
    }
    return true;
}

}  // namespace

// encounter NUMBER (or the number a barcode picture holds): what a scan of it summons, and
// the bonus it would roll on the date.
int runEncounterCommand(CommandContext& ctx) {
    std::string error;
    const auto words = CommandWords::Parse(ctx.args, {"--tier", "--date", "--image"}, {}, error);
    if (!words) return Refuse(ctx, error);
    const std::string* picture = words->value("--image");
    if (words->positionals().size() != (picture != nullptr ? 0u : 1u))
        return Refuse(ctx, "one NUMBER or --image FILE expected");
    int tier = 0;
    if (const std::string* t = words->value("--tier"); t && !ReadInt(*t, 0, 3, tier))
        return Refuse(ctx, "--tier takes 0-3");
    Date date = Today();
    if (const std::string* d = words->value("--date"); d && !ReadDate(*d, date))
        return Refuse(ctx, "--date takes a calendar date YYYY-MM-DD");
    // The picture is read last, so a bad option is refused before any decoding.
    int64_t number = 0;
    if (picture != nullptr) {
        if (!NumberFromPicture(ctx, *picture, number)) return kExitBadInput;
    } else if (!ReadInt64(words->positionals()[0], number)) {
        return Refuse(ctx, "not a 64-bit integer: " + EchoWord(words->positionals()[0]));
    }

    isLevelBarcode = tier;
    isCameraTake = 0;  // the bonus is rolled below for the date asked for, not today's
    MonsterManager* monsters = MonsterManager::get_instance();
    monsters->BarcodeArray(number);
    const DailyBonus bonus = RollDailyBonus(monsters->digits, date.month, date.day);

    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    for (const MonsterSlot& m : monsters->monsters)
        slots.push_back({{"group", m.group}, {"number", m.number}});
    nlohmann::ordered_json out = {
        {"number", number},
        {"filled", barcodenum},
        {"shift", MixShift(BarcodeDigitsOf(barcodenum))},
        {"digits", monsters->digits},
        {"rank_points", RankBudget(monsters->digits)},
        {"slots", slots},
        {"bonus", {{"kind", bonus.kind}, {"effect", ShortestFloat(bonus.effect)}}},
    };
    ctx.out << out.dump() << "\n";
    return kExitOk;
}
