#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/singleton.h"

// The saved game: every persistent value of the game, field by field, in the engine's
// settings store. It keeps nothing itself; each load reads the store and each save writes the
// store and flushes it, so the save always holds the state of the last completed action.
// Loads never fail: a value never written, or one that cannot be what it claims to be (the
// owner may edit the save), reads as the new-game value or as a checked value
// (state/record_rules.h). The records it fills are the globals of state/game_state.h.
class DataManager : public engine::Singleton<DataManager> {
public:
    // Money: Base64 of decimal text, the whole int range.
    int GLoad();  // gold; a negative stored value reads 0
    void GSave(int gold);
    int CLoad();  // AP potions
    void CSave(int potions);
    int PWLoad();  // duel wins
    void PWSave(int wins);

    // Action points.
    int APpresentLoad();
    void APpresentSave(int ap);
    int APtotalLoad();  // a new game starts with 100 of 100
    void APtotalSave(int ap);
    void DeTSave(int64_t time);  // time of the last recovery step
    int64_t DeTLoad();           // never saved: saves now and returns 0

    int MusicStateLoad();  // 0 on
    void MusicStateSave(int state);
    int SoundStateLoad();  // 0 on
    void SoundStateSave(int state);

    // chardata_info; a new game's knight is level 1 with 0 experience.
    void CILoad();
    void CISave();

    // soldata_info.
    void SoldierLoad();
    void SoldierSave();

    // waitsoldata_info. fresh: draws three new candidates from the knight's level and saves
    // them; otherwise reads them.
    void WaitSoldierLoad(bool fresh);
    void WaitSoldierSave(int i);
    int WaitSoldierClassLevel(int t);              // a rank 1-5 drawn for class t
    int WaitSoldierEquipItem(int kind, int rank);  // a row of that kind and rank, 0 for none
    int64_t SoldierRefleshTimeLoad();
    void SoldierRefleshTimeSave(int a);  // next refresh at now + a + 10800

    // itemi_info[i], i 0-199; loading record 0 of a new game (its kind key was never
    // written) creates the five starting items.
    void WILoad(int i);
    void WISave(int i);
    // items_info[i], i 0-49. A stamp that cannot be a time restarts from now (CheckedStamp)
    // and is saved so.
    void WSLoad(int i);
    void WSSave(int i);

    int SlotLoad();  // bought inventory slots, 15 on a new game
    void SlotSave(int slots);

    // itemstr_info[k - 1] for item kind k 1-3; a job's start is checked like a box stamp.
    void StrItemLoad(int k);
    void StrItemSave(int k);

    // The experience counter of monster (group 1-10, 0-based number).
    int MobLvLoad(int group, int number);
    void MobLvSave(int group, int number, int value);

    int DailyCheckLoad();
    void DailyCheckSave(int value);

    // The chapter popup's action points still to be given back (0 when none).
    int PendingRefundLoad();
    void PendingRefundSave(int ap);

    void FairyTimeCheckSave(int a, int minutes);  // due at now + minutes * 60
    int FairyTimeCheckLoad(int a);                // 1 when due (also when never saved)
    void GachaTimeCheckSave(int a, int minutes);  // free again at now + minutes * 60
    int GachaTimeCheckLoad(int a);                // seconds until free, <= 0 when free

    int TutoWinLoad();  // total victories
    void TutoWinSave(int wins);
    int TutoLoseLoad();  // 1 once a battle has been lost
    void TutoLoseSave(int lost);
    int TutoLoad(int a);  // tutorial hint a already shown
    void TutoSave(int a, int shown);

    int ChapterLoad();  // the frontier chapter stage 0-79; 80 once all are cleared
    void ChapterSave(int stage);

    // Quests: the expiry time and quest_info.
    void QuestTimeSave(int64_t time);  // also saves the quests
    int64_t QuestTimeLoad();           // loads the quests, or draws new ones when none exist
    void QuestDataSave();
    void QuestDataLoad();
    void QuestSetting();  // three new quests, expiring two hours from now
    int QuestRankSetting(int selector, int tier);
    int QuestNumSetting(int group, int value);

    std::string MYIDLoad();
    void MYIDSave(const std::string& name);
    std::string YourIDLoad();
    void YourIDSave(const std::string& name);

    // Builds the player's duel code from the worn equipment and the duel wins and submits it.
    void MYPvpCharInfoSet();

private:
    friend engine::Singleton<DataManager>;
    DataManager();
    ~DataManager();

    void drawQuest(int i);
};
