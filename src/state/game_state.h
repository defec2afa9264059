#pragma once

#include <atomic>
#include <cstdint>
#include <string>

// The game's whole shared state: plain global records and flags that live for the whole run.
// Scenes read and change them directly; DataManager loads the persistent ones and writes a
// record back as soon as a scene has changed it. All integers are 32-bit signed unless the
// field says otherwise; a `row` is a 0-based row of a content table.

// One inventory or keeping-box entry.
struct ItemRecord {
    int equip_state = 0;  // 0 in the bag; 1 weapon carried, not in hand; 2 in use
    int kind = 0;         // 0 empty; 1 weapon; 2 armour; 3 helmet
    int row = 0;          // row of i_WeaponInfo / i_ArmorInfo / i_HeadInfo by kind
    int64_t stamp = 0;    // when it entered the keeping box (epoch seconds); 0 in the inventory
    int property = 0;     // 0-7
    int enhance = 0;      // 0 for a new item
};

// A forge job; record kind - 1 belongs to the forge of item kind 1 weapon, 2 armour, 3 helmet.
struct ForgeJob {
    int row = 0;
    int64_t start = 0;  // epoch seconds
    int duration = 0;   // seconds
    int property = 0;
    int result_enhance = 0;  // non-zero: a job exists (running or waiting to be collected)
};

struct KnightRecord {
    int level = 0;
    int exp = 0;
};

struct MercenaryRecord {
    int level = 0;  // 0: no mercenary
    int helmet_row = 0;
    int armour_row = 0;
    int weapon_row = 0;
    int name_row = 0;    // row of Label_solname
    int contracted = 0;  // 1: under contract and fights
};

struct CandidateRecord {
    int level = 0;  // 0: the place is empty
    int helmet_row = 0;
    int armour_row = 0;
    int weapon_row = 0;
    int name_row = 0;
};

struct QuestRecord {
    int kills = 0;
    int kills_needed = 0;
    int group = 0;   // 1-10
    int number = 0;  // 0-based row of the group
    uint8_t rewarded = 0;
};

struct PvpMyRecord {
    int my_rank = 0;  // the player's duel rank as last sent by the host
};

struct PvpEnemyRecord {
    int64_t code = 0;  // the opponent's duel code
    int rank = 0;      // 0: no opponent received yet
};

inline constexpr int kInventoryRecords = 200;
inline constexpr int kKeepingBoxRecords = 50;
inline constexpr int kForgeJobs = 3;
inline constexpr int kCandidates = 3;
inline constexpr int kQuests = 3;

// The bag: every item the knight carries or wears, by inventory position (written by
// ItemManager and DataManager; saved one record a key).
extern ItemRecord itemi_info[kInventoryRecords];
// The keeping box: items that did not fit in the bag, waiting in the shop for the player to
// take, each with its expiry (written by ItemManager; saved like the bag).
extern ItemRecord items_info[kKeepingBoxRecords];
// The three forge jobs (weapon, armour, helmet): what is being forged and since when
// (written by ItemManager's forge rules, read back by DataManager; saved one a key).
extern ForgeJob itemstr_info[kForgeJobs];
extern KnightRecord chardata_info;
extern MercenaryRecord soldata_info;
extern CandidateRecord waitsoldata_info[kCandidates];
extern QuestRecord quest_info[kQuests];
extern PvpMyRecord pvpmyinfo;
extern PvpEnemyRecord pvpenemyinfo;

// Host hand-over values. The native entry points write the value first and raise the flag
// last; the flags are atomic so a host calling from its own thread publishes the value with
// them. The scene that polls a flag reads the values, then clears the flag.
extern std::string _andpvpmyname;  // UTF-8
extern int _andpvpmyrank;
extern std::atomic<uint8_t> AndPVPMyInfoCheck;
extern double _andpvpyourinfo;       // the opponent's duel code
extern std::string _andpvpyourname;  // UTF-8
extern int _andpvpyourrank;
extern std::atomic<uint8_t> AndPVPYourInfoCheck;

// Encounter values.
extern int64_t barcodenum;
extern std::atomic<int> CameraTakeState;  // 0 nothing pending, 1 read, 2 unreadable, 3 closed
extern uint8_t isCameraTake;
extern int isLevelBarcode;
extern int m_DailyKind;
extern float m_DailyEffect;

// Purchase results from the host's store.
extern std::atomic<int> d_InappSuccessState;  // pack 1-4 bought; 0 when handled
extern std::atomic<uint8_t> d_InappFailState;

// Scene flags and counters.
extern int m_PresentChapterStage;  // -1: not chosen yet, the hub takes the frontier stage
extern uint8_t b_isChapter;
extern uint8_t b_isPVP;
extern uint8_t b_isCameraQuestCheck;
extern int m_ReturnAP;
extern int m_RecoveryTimeCount;
extern uint8_t m_isLevelup;
extern int m_ShopKindState;
extern uint8_t b_BattletoHome;
// Raised by the application on coming back to the foreground: the info bar refreshes its
// AP (CommonInterface clears it) ...
extern uint8_t returnPlayer;
// ... and the hub rereads its forge timers (the hub clears it).
extern uint8_t returnPlayer2;
// What a "critical" boss takes off the party's critical chance: a tenth of its critical,
// written when such a boss is made (monster and duel puppets) and kept until the next one.
extern int Monster_CriMinus;
extern int Character_CriMinus;
extern float d_GameSpeed;
// The battle speed the player chose with the speed button, 1-3 (written by the battle screen
// and the effect gallery); the actors, their shots and the status timers step by it.
extern float d_BtGameSpeed;
extern int d_GameStart;  // 0 until the title has shown the logos once in this process

// Puts every record and flag back to its value at program start, so each test starts from a
// fresh process state.
void ResetGameState();
