#pragma once

#include <string>
#include <string_view>

// The saved game's key names. They are fixed for good: a renamed key is a lost value. A "%d"
// stands for a record index (for MobLv: group first, then number).
namespace save_keys {

inline constexpr const char* kGold = "gqowledr";
inline constexpr const char* kPotions = "niqbuuqhjuoo18cb1v67dx";
inline constexpr const char* kDuelWins = "minvoubqiubhbaocpv";
inline constexpr const char* kApPresent = "AlqiwPokknnqqQQ";
inline constexpr const char* kApTotal = "AHNIUNCJEQQDSA";
inline constexpr const char* kApStepTime = "Dfjjwwnnnqqzz";
inline constexpr const char* kMusicState = "JIPOHJGOB";
inline constexpr const char* kSoundState = "NJKNQBFI";
inline constexpr const char* kKnightLevel = "NIONQOHUIBCMMXHA";
inline constexpr const char* kKnightExp = "CNBVNVNCUQUYHQHQHS";

inline constexpr const char* kMercenary[6] = {
    "NKLNOINBUBjni1h891unjdaa", "bnjbqobuowqbh218hfuj123231", "aieiugb891yh1bvc1y789cvj11",
    "00101838r4y184211vv111x",  "iuygbdiuy1iyg978g19g7219",   "mninjkb18hujbn177vghdd1",
};  // level, helmet_row, armour_row, weapon_row, name_row, contracted

inline constexpr const char* kCandidate[5] = {
    "Wbibcjbub1%daaaaaitn81n2", "buob18hujabjbv%d992y72y71", "koj9j1nubhffbxx%d981hu8g2hfvh",
    "ch891%d981hu8g23333vh",    "%dmmmlopooaacqq1",
};  // level, helmet_row, armour_row, weapon_row, name_row

inline constexpr const char* kCandidateRefresh = "nuin891buifb1y8ghcjioknu1";

inline constexpr const char* kInventory[6] = {
    "NI32QOHU%dIBCM11HA", "3n1hbhbhue%dda1hhn", "BHUOHFQBu780bad%daa",
    "3ioqwbcnq%dhuiq1",   "JHN1h8cnn%djnhnh",   "ni321nbqq%doopqjj97cq",
};  // equip_state, kind, row, property, enhance (integers), stamp (decimal text)

inline constexpr const char* kKeepingBox[6] = {
    "KKVUUBQYG32991qs%djiojq192", "dhoiuhq21hgghgs%d", "nu18ebyc%dbnjub192761bh",
    "bu91gy2v%dj90ju1bc",         "%dhujo18haacqqwv",  "nopvjqibvihqbi%dnhovbqoub",
};  // as kInventory

inline constexpr const char* kSlots = "NIODBQIBIBBAKBbjqq1";

inline constexpr const char* kForgeJob[5] = {
    "ninco%dhniohq198hn1",      "%djinujn19jivn0djnb1bd",          "nina0aajfonu3h1b%d",
    "buovb81bnu3%db89hcuj1bd1", "buob18%dhni091njvbvbu1b1u1cqsdf",
};  // row, duration, property, result_enhance (integers), start (decimal text)

inline constexpr const char* kMobLv = "12ji1h18b1%dmninipon190a%dadd";
inline constexpr const char* kDailyCheck = "buovb81bnudq1dc1hcuj1bd1";
inline constexpr const char* kFairyTime = "cinqoiuncuiqq%dniojnvioqnonc";
inline constexpr const char* kGachaTime = "iouvbhwiugiuhaoucnl%daa1h89gh279g19";
inline constexpr const char* kTotalWins = "jijioqhuo11189ahuGGGw1s";
inline constexpr const char* kLostOnce = "opopqubgebuvb8811buc1bd";
inline constexpr const char* kTutorial = "njiofquhbuqhbf%djii1h81hjhbujvjeu81uhj";
inline constexpr const char* kChapter = "noubvouqbo81hy1ouh78fg1i";
inline constexpr const char* kQuestTime = "mbnbqubufjhbhjcdyuq81hgbfty111";
// The action points a chapter popup took and gives back when it is abandoned: kept so that a
// game closed with the popup open gets them back at its next start.
inline constexpr const char* kPendingChapterRefund = "pendingChapterRefundAP";

inline constexpr const char* kQuest[5] = {
    "bvboudsabhouqhqqniqsdavqa%dasd", "bvboubhouqhqqbhteeqcniqsdavqv%dasd",
    "agqvxcvxvfqfqcxzvds%dasd",       "fqfqfnbnvntefvvff%dasd",
    "mklnobnwiufebgwsvcw%dasd",
};  // rewarded, kills_needed, kills, group, number

inline constexpr const char* kMyName = "ninvuqbubvjbkbnkj1nio11fnu22fev";
inline constexpr const char* kOpponentName = "vabveabveavcvwvwvczvvcwbfsnsvda";

// The pattern with its first "%d" replaced by `first` and a second one by `second`.
std::string Key(std::string_view pattern, int first, int second = 0);

}  // namespace save_keys
