/*
 * Holds the storage behind the shared records and flags, and the one function that puts them back
 * to their start values. Scalars have their start value written twice, here at the definition and
 * again in ResetGameState, so a new global or a changed default has to be entered in both places.
 * Records take their defaults from the member initialisers of their structs, so a new field is
 * reset without further work.
 */
#include "state/game_state.h"

#include <algorithm>

ItemRecord itemi_info[kInventoryRecords];
ItemRecord items_info[kKeepingBoxRecords];
ForgeJob itemstr_info[kForgeJobs];
KnightRecord chardata_info;
MercenaryRecord soldata_info;
CandidateRecord waitsoldata_info[kCandidates];
QuestRecord quest_info[kQuests];
PvpMyRecord pvpmyinfo;
PvpEnemyRecord pvpenemyinfo;

std::string _andpvpmyname;
int _andpvpmyrank = 0;
std::atomic<uint8_t> AndPVPMyInfoCheck{0};
double _andpvpyourinfo = 0.0;
std::string _andpvpyourname;
int _andpvpyourrank = 0;
std::atomic<uint8_t> AndPVPYourInfoCheck{0};

int64_t barcodenum = 0;
std::atomic<int> CameraTakeState{0};
uint8_t isCameraTake = 0;
int isLevelBarcode = 0;
int m_DailyKind = 0;
float m_DailyEffect = 0.0f;

std::atomic<int> d_InappSuccessState{0};
std::atomic<uint8_t> d_InappFailState{0};

int m_PresentChapterStage = -1;
uint8_t b_isChapter = 0;
uint8_t b_isPVP = 0;
uint8_t b_isCameraQuestCheck = 0;
int m_ReturnAP = 0;
int m_RecoveryTimeCount = 0;
uint8_t m_isLevelup = 0;
int m_ShopKindState = 0;
uint8_t b_BattletoHome = 1;
uint8_t returnPlayer = 0;
uint8_t returnPlayer2 = 0;
int Monster_CriMinus = 0;
int Character_CriMinus = 0;
float d_GameSpeed = 1.0f;
float d_BtGameSpeed = 1.0f;
int d_GameStart = 0;

// Must not run while a host thread is handing over values: only the flags are atomic, the names,
// ranks and numbers beside them are plain.
void ResetGameState() {
    std::fill(std::begin(itemi_info), std::end(itemi_info), ItemRecord{});
    std::fill(std::begin(items_info), std::end(items_info), ItemRecord{});
    std::fill(std::begin(itemstr_info), std::end(itemstr_info), ForgeJob{});
    chardata_info = {};
    soldata_info = {};
    std::fill(std::begin(waitsoldata_info), std::end(waitsoldata_info), CandidateRecord{});
    std::fill(std::begin(quest_info), std::end(quest_info), QuestRecord{});
    pvpmyinfo = {};
    pvpenemyinfo = {};

    _andpvpmyname.clear();
    _andpvpmyrank = 0;
    AndPVPMyInfoCheck = 0;
    _andpvpyourinfo = 0.0;
    _andpvpyourname.clear();
    _andpvpyourrank = 0;
    AndPVPYourInfoCheck = 0;

    barcodenum = 0;
    CameraTakeState = 0;
    isCameraTake = 0;
    isLevelBarcode = 0;
    m_DailyKind = 0;
    m_DailyEffect = 0.0f;

    d_InappSuccessState = 0;
    d_InappFailState = 0;

    // Four scalars start at something other than zero: this one at -1, b_BattletoHome at 1 and the
    // two speeds at 1.0. Zeroing the whole group would therefore not restore the start state.
    m_PresentChapterStage = -1;
    b_isChapter = 0;
    b_isPVP = 0;
    b_isCameraQuestCheck = 0;
    m_ReturnAP = 0;
    m_RecoveryTimeCount = 0;
    m_isLevelup = 0;
    m_ShopKindState = 0;
    b_BattletoHome = 1;
    returnPlayer = 0;
    returnPlayer2 = 0;
    Monster_CriMinus = 0;
    Character_CriMinus = 0;
    d_GameSpeed = 1.0f;
    d_BtGameSpeed = 1.0f;
    d_GameStart = 0;
}
