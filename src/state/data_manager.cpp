/*
 * Moves single values and the knight and mercenary records between the settings store and the
 * running game. Where a value is range-checked, the load does it; saves store it as given, so a
 * bad value stays in the store until its next save. Several loads also write: where a stored 0
 * means a new game, they save the starting value first. The two records pass through the globals
 * chardata_info and soldata_info, so load them before saving, or the save overwrites the stored
 * record with whatever the globals hold.
 */
#include "state/data_manager.h"

#include <algorithm>

#include "content/monsters.h"
#include "content/table_sizes.h"
#include "platform/engine/events.h"
#include "state/game_state.h"
#include "state/record_rules.h"
#include "state/save_keys.h"
#include "state/saved_values.h"
#include "state/store_access.h"
#include "state/store_binding.h"
#include "state/utf8_text.h"

using namespace store_access;
namespace keys = save_keys;

namespace {

constexpr int kNewGameAp = 100;
// Three hours, in seconds; the box times below are in minutes, 20 hours and 50 hours.
constexpr int kCandidateRefreshSeconds = 10800;
constexpr int kBronzeBox = 0;
constexpr int kGoldBox = 1;
constexpr int kBronzeBoxMinutes = 1200;
constexpr int kGoldBoxMinutes = 3000;

// A single value is flushed at once; the record saves write all their fields before one Flush.
void saveInt(const std::string& key, int value) {
    WriteInt(key, value);
    Flush();
}

void saveText(const std::string& key, const std::string& value) {
    WriteText(key, value);
    Flush();
}

int64_t readTime(const std::string& key) {
    return DecimalTextValue(ReadText(key));
}

bool isMonster(int group, int number) {
    return number >= 0 && number < MonsterRowCount(group);
}

}  // namespace

DataManager::DataManager() {
    engine::log("DataManager");
    // Connected here so that the store is ready before a load or save can run on the instance.
    ConnectStoreToEngine();
}
DataManager::~DataManager() {
    engine::log("~DataManager");
}

// --- money -------------------------------------------------------------------------------

int DataManager::GLoad() {
    return std::max(Base64DecimalValue(ReadText(keys::kGold)), 0);
}
void DataManager::GSave(int gold) {
    saveText(keys::kGold, Base64Decimal(gold));
}

int DataManager::CLoad() {
    return Base64DecimalValue(ReadText(keys::kPotions));
}
void DataManager::CSave(int potions) {
    saveText(keys::kPotions, Base64Decimal(potions));
}

int DataManager::PWLoad() {
    return ClampAmount(Base64DecimalValue(ReadText(keys::kDuelWins)));
}
void DataManager::PWSave(int wins) {
    saveText(keys::kDuelWins, Base64Decimal(wins));
}

// --- action points -----------------------------------------------------------------------

int DataManager::APpresentLoad() {
    return ClampAmount(ReadInt(keys::kApPresent));
}
void DataManager::APpresentSave(int ap) {
    saveInt(keys::kApPresent, ap);
}

// A stored 0 marks a new game and fills both AP keys, so call this before APpresentLoad, which
// seeds nothing itself.
int DataManager::APtotalLoad() {
    const int total = ReadInt(keys::kApTotal);
    if (total == 0) {
        APtotalSave(kNewGameAp);
        APpresentSave(kNewGameAp);
        return kNewGameAp;
    }
    // A negative maximum cannot come from play; the new-game maximum stands in for it, and
    // the current points are left alone.
    if (total < 0) return kNewGameAp;
    return ClampAmount(total);
}
void DataManager::APtotalSave(int ap) {
    saveInt(keys::kApTotal, ap);
}

void DataManager::DeTSave(int64_t time) {
    saveText(keys::kApStepTime, DecimalText(time));
}
// The 0 answered on the first call tells the caller that no step has been timed yet; the next call
// returns the time saved here.
int64_t DataManager::DeTLoad() {
    const int64_t time = readTime(keys::kApStepTime);
    if (time == 0) {
        DeTSave(Now());
        return 0;
    }
    return time;
}

// --- settings ----------------------------------------------------------------------------

int DataManager::MusicStateLoad() {
    return ReadInt(keys::kMusicState);
}
void DataManager::MusicStateSave(int state) {
    saveInt(keys::kMusicState, state);
}
int DataManager::SoundStateLoad() {
    return ReadInt(keys::kSoundState);
}
void DataManager::SoundStateSave(int state) {
    saveInt(keys::kSoundState, state);
}

// --- knight and mercenary ----------------------------------------------------------------

void DataManager::CILoad() {
    KnightRecord stored{ReadInt(keys::kKnightLevel), ReadInt(keys::kKnightExp)};
    // Level 0 is no valid knight, so it stands for a new game; any stored experience is dropped
    // with it.
    if (stored.level == 0) {
        chardata_info = {1, 0};
        CISave();
        return;
    }
    chardata_info = CheckedKnight(stored);
}

void DataManager::CISave() {
    WriteInt(keys::kKnightLevel, chardata_info.level);
    WriteInt(keys::kKnightExp, chardata_info.exp);
    Flush();
}

// Nothing is seeded here, as level 0 is a valid record meaning no mercenary. The key indices must
// match those in SoldierSave, or fields would change places between save and load.
void DataManager::SoldierLoad() {
    MercenaryRecord stored;
    stored.level = ReadInt(keys::kMercenary[0]);
    stored.helmet_row = ReadInt(keys::kMercenary[1]);
    stored.armour_row = ReadInt(keys::kMercenary[2]);
    stored.weapon_row = ReadInt(keys::kMercenary[3]);
    stored.name_row = ReadInt(keys::kMercenary[4]);
    stored.contracted = ReadInt(keys::kMercenary[5]);
    soldata_info = CheckedMercenary(stored);
}

void DataManager::SoldierSave() {
    WriteInt(keys::kMercenary[0], soldata_info.level);
    WriteInt(keys::kMercenary[1], soldata_info.helmet_row);
    WriteInt(keys::kMercenary[2], soldata_info.armour_row);
    WriteInt(keys::kMercenary[3], soldata_info.weapon_row);
    WriteInt(keys::kMercenary[4], soldata_info.name_row);
    WriteInt(keys::kMercenary[5], soldata_info.contracted);
    Flush();
}

int64_t DataManager::SoldierRefleshTimeLoad() {
    return readTime(keys::kCandidateRefresh);
}
// The argument shifts the three-hour wait in seconds: 0 gives now + 10800, 600 gives now + 11400,
// and a negative value brings the refresh nearer.
void DataManager::SoldierRefleshTimeSave(int a) {
    saveText(keys::kCandidateRefresh, DecimalText(Now() + a + kCandidateRefreshSeconds));
}

// --- inventory size, monsters, daily check, timers -----------------------------------------

int DataManager::SlotLoad() {
    const int slots = ReadInt(keys::kSlots);
    // Only 0 is replaced in the store; other values out of range are clamped for the caller alone,
    // so a stored 3 reads as kMinSlots but stays 3.
    if (slots == 0) {
        SlotSave(kMinSlots);
        return kMinSlots;
    }
    return std::clamp(slots, kMinSlots, kMaxSlots);
}
void DataManager::SlotSave(int slots) {
    saveInt(keys::kSlots, slots);
}

// An unknown monster reads 0 here and its save is dropped, so no counter is kept for a row outside
// the tables.
int DataManager::MobLvLoad(int group, int number) {
    if (!isMonster(group, number)) return 0;
    return std::clamp(ReadInt(keys::Key(keys::kMobLv, group, number)), 0, kAmountLimit);
}
void DataManager::MobLvSave(int group, int number, int value) {
    if (!isMonster(group, number)) return;
    saveInt(keys::Key(keys::kMobLv, group, number), value);
}

int DataManager::DailyCheckLoad() {
    return std::clamp(ReadInt(keys::kDailyCheck), 0, kAmountLimit);
}
void DataManager::DailyCheckSave(int value) {
    saveInt(keys::kDailyCheck, value);
}

int DataManager::PendingRefundLoad() {
    // A negative refund would take points away, so it reads as none.
    return std::clamp(ReadInt(keys::kPendingChapterRefund), 0, kAmountLimit);
}
void DataManager::PendingRefundSave(int ap) {
    saveInt(keys::kPendingChapterRefund, ap);
}

void DataManager::FairyTimeCheckSave(int a, int minutes) {
    // Widening minutes before multiplying keeps a large count from overflowing int; 90 minutes is
    // stored as now + 5400.
    saveText(keys::Key(keys::kFairyTime, a), DecimalText(Now() + int64_t{minutes} * 60));
}
int DataManager::FairyTimeCheckLoad(int a) {
    return Now() >= readTime(keys::Key(keys::kFairyTime, a)) ? 1 : 0;
}

void DataManager::GachaTimeCheckSave(int a, int minutes) {
    saveText(keys::Key(keys::kGachaTime, a), DecimalText(Now() + int64_t{minutes} * 60));
}
// A first look at the Gold box finds 0, saves now + 72000 for Bronze and now + 180000 for Gold,
// then rereads its own key and answers about 180000 seconds. A time already passed is not 0, so a
// box that has come free stays free until GachaTimeCheckSave runs again.
int DataManager::GachaTimeCheckLoad(int a) {
    const std::string key = keys::Key(keys::kGachaTime, a);
    int64_t freeAt = readTime(key);
    if (freeAt == 0) {
        // The first look at either box starts both. The asked box's own time is answered, so
        // the Gold box does not claim to be free sooner than it is.
        GachaTimeCheckSave(kBronzeBox, kBronzeBoxMinutes);
        GachaTimeCheckSave(kGoldBox, kGoldBoxMinutes);
        freeAt = readTime(key);
    }
    return ClampAmount(freeAt - Now());
}

// --- progress ----------------------------------------------------------------------------

int DataManager::TutoWinLoad() {
    return std::clamp(ReadInt(keys::kTotalWins), 0, kAmountLimit);
}
void DataManager::TutoWinSave(int wins) {
    saveInt(keys::kTotalWins, wins);
}

int DataManager::TutoLoseLoad() {
    return ReadInt(keys::kLostOnce) != 0 ? 1 : 0;
}
void DataManager::TutoLoseSave(int lost) {
    saveInt(keys::kLostOnce, lost);
}

int DataManager::TutoLoad(int a) {
    return ReadInt(keys::Key(keys::kTutorial, a)) != 0 ? 1 : 0;
}
void DataManager::TutoSave(int a, int shown) {
    saveInt(keys::Key(keys::kTutorial, a), shown);
}

// Stage kChapterStages itself is stored once every stage is cleared.
int DataManager::ChapterLoad() {
    return std::clamp(ReadInt(keys::kChapter), 0, content::kChapterStages);
}
void DataManager::ChapterSave(int stage) {
    saveInt(keys::kChapter, stage);
}

// --- names -------------------------------------------------------------------------------

std::string DataManager::MYIDLoad() {
    // The byte limit and the UTF-8 check apply on reading only; MYIDSave stores the name as it
    // came.
    return ValidUtf8(ReadText(keys::kMyName), kMaxNameBytes);
}
void DataManager::MYIDSave(const std::string& name) {
    saveText(keys::kMyName, name);
}

std::string DataManager::YourIDLoad() {
    return ValidUtf8(ReadText(keys::kOpponentName), kMaxNameBytes);
}
void DataManager::YourIDSave(const std::string& name) {
    saveText(keys::kOpponentName, name);
}
