/*
 * Sets up and tears down the monster manager, and turns a scanned number into groups and rows for
 * the encounter slots. BarcodeArray fills and mixes the digits, and FindMonsterSetting then reads
 * them, so the digits must be in place before the latter is called on its own. The slots share the
 * budget in rank_points.
 */
#include "actors/monster_manager.h"

#include <ctime>

#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "state/game_state.h"
#include "ui/image_loading.h"

namespace {

struct MonthDay {
    int month;
    int day;
};

MonthDay LocalDate() {
    const std::time_t now = static_cast<std::time_t>(engine::WallClock::instance().now());
    std::tm local{};
    localtime_r(&now, &local);
    // The library counts months from 0, so January comes as 0 and is returned as 1; the day
    // already counts from 1.
    return {local.tm_mon + 1, local.tm_mday};
}

}  // namespace

MonsterManager* MonsterManager::get_instance(void*) {
    return engine::Singleton<MonsterManager>::get_instance();
}

void MonsterManager::releaseinstance() {
    engine::Singleton<MonsterManager>::releaseinstance();
}

MonsterManager::MonsterManager()
    : side_(MonsterSide(engine::Director::instance().winSize().width)) {
    // The roster keeps pointers to the slots, so the motion works on the same records as the
    // manager.
    for (int i = 0; i < kEncounterSlots; ++i) roster_.bodies[i] = &monsters[i];
    engine::log("MonsterManager");
}

MonsterManager::~MonsterManager() {
    projectiles.clear();
    DeleteCharacter(scene);
    for (MonsterSlot& m : monsters) {
        m.sprite.remove();
        m.boss_mark.remove();
        m.boss_aura.remove();
        m.checker.reset();
        m.effects.clear();
    }
    ImageLoading::get_instance()->MonTexLoad(0, 0, 0, 0, 0);
    actions_.reset();
    engine::log("~MonsterManager");
}

// --- barcode encounters ----------------------------------------------------------------------

void MonsterManager::BarcodeArray(int64_t number) {
    const int64_t filled = FillBarcode(number);
    digits = BarcodeDigitsOf(filled);
    MixDigits(digits, MixShift(digits));
    // Keeps the filled number in its unmixed form; the mixing changes the digit array alone.
    barcodenum = filled;
    FindMonsterSetting();
}

void MonsterManager::FindMonsterSetting() {
    rank_points = RankBudget(digits);
    // The slots draw on the budget in order, so changing the order of this loop could change which
    // groups a number gives.
    for (int k = 0; k < kEncounterSlots; ++k) {
        const int group = RankSetting(SlotSelector(digits, k));
        monsters[k].group = group;
        monsters[k].number = NumSetting(group, SlotRowValue(digits, k));
    }
    if (isCameraTake != 0) {
        const MonthDay date = LocalDate();
        const DailyBonus bonus = RollDailyBonus(digits, date.month, date.day);
        m_DailyKind = bonus.kind;
        m_DailyEffect = bonus.effect;
        // Disarms the bonus, so a repeated call keeps the kind and effect already rolled until the
        // flag is set again.
        isCameraTake = 0;
    }
}

int MonsterManager::RankSetting(int selector) {
    return TakeFromBudget(rank_points, WantedGroup(isLevelBarcode, selector));
}

int MonsterManager::NumSetting(int group, int value) {
    return GroupRow(group, value);
}

int MonsterManager::DailySetting(int selector) {
    return DailyKindOf(selector);
}
