#include <cstdlib>
#include <optional>

#include "content/scan_groups.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"
#include "state/save_keys.h"
#include "state/saved_values.h"
#include "state/store_access.h"

using namespace store_access;
namespace keys = save_keys;

namespace {

constexpr int kQuestLifetimeSeconds = 7200;

int questTier(int victories) {
    if (victories >= 400) return 3;
    if (victories >= 50) return 2;
    return 1;
}

// Quest i's field order in its keys: rewarded, kills_needed, kills, group, number.
QuestRecord readQuest(int i) {
    QuestRecord q;
    q.rewarded = ReadInt(keys::Key(keys::kQuest[0], i)) != 0 ? 1 : 0;
    q.kills_needed = ReadInt(keys::Key(keys::kQuest[1], i));
    q.kills = ReadInt(keys::Key(keys::kQuest[2], i));
    q.group = ReadInt(keys::Key(keys::kQuest[3], i));
    q.number = ReadInt(keys::Key(keys::kQuest[4], i));
    return q;
}

}  // namespace

// Quest tiers 1-3 draw from the group bands of scan tiers 0-2, without a rank budget; any
// other tier counts as tier 1.
int DataManager::QuestRankSetting(int selector, int tier) {
    return WantedGroup(tier >= 1 && tier <= 3 ? tier - 1 : 0, selector);
}

int DataManager::QuestNumSetting(int group, int value) {
    return GroupRow(group, value);
}

void DataManager::drawQuest(int i) {
    QuestRecord& quest = quest_info[i];
    quest.rewarded = 0;
    quest.group = 0;
    quest.number = 0;
    quest.kills = 0;
    const int tier = questTier(TutoWinLoad());
    // The other quests keep their content while this one is drawn, so a new quest never
    // repeats a monster already wanted, old or new.
    for (;;) {
        const int group = QuestRankSetting(static_cast<int>(lrand48() % 48), tier);
        const int number = QuestNumSetting(group, static_cast<int>(lrand48() % 100));
        bool taken = false;
        for (int j = 0; j < kQuests; ++j)
            if (j != i && quest_info[j].group == group && quest_info[j].number == number)
                taken = true;
        if (taken) continue;
        quest.group = group;
        quest.number = number;
        break;
    }
    quest.kills_needed = 21 / (quest.group + 2);
}

void DataManager::QuestSetting() {
    for (int i = 0; i < kQuests; ++i) drawQuest(i);
    QuestTimeSave(Now() + kQuestLifetimeSeconds);
}

void DataManager::QuestTimeSave(int64_t time) {
    WriteText(keys::kQuestTime, DecimalText(time));
    QuestDataSave();
}

int64_t DataManager::QuestTimeLoad() {
    const int64_t expiry = DecimalText64Value(ReadText(keys::kQuestTime));
    if (expiry == 0) {
        QuestSetting();
        return DecimalText64Value(ReadText(keys::kQuestTime));
    }
    QuestDataLoad();
    return expiry;
}

void DataManager::QuestDataSave() {
    for (int i = 0; i < kQuests; ++i) {
        const QuestRecord& q = quest_info[i];
        WriteInt(keys::Key(keys::kQuest[0], i), q.rewarded);
        WriteInt(keys::Key(keys::kQuest[1], i), q.kills_needed);
        WriteInt(keys::Key(keys::kQuest[2], i), q.kills);
        WriteInt(keys::Key(keys::kQuest[3], i), q.group);
        WriteInt(keys::Key(keys::kQuest[4], i), q.number);
    }
    Flush();
}

void DataManager::QuestDataLoad() {
    bool damaged[kQuests] = {};
    for (int i = 0; i < kQuests; ++i) {
        const std::optional<QuestRecord> quest = CheckedQuest(readQuest(i));
        damaged[i] = !quest.has_value();
        quest_info[i] = quest.value_or(QuestRecord{});
    }
    // A quest that names no monster could never be fought yet would stand ready to reward;
    // it is drawn anew on its own, keeping the player's progress on the other two.
    bool redrawn = false;
    for (int i = 0; i < kQuests; ++i) {
        if (!damaged[i]) continue;
        drawQuest(i);
        redrawn = true;
    }
    if (redrawn) QuestDataSave();
}
