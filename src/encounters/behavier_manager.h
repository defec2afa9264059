#pragma once

// The small rules every blow, critical and property roll goes through. It keeps no state:
// each manager that rolls owns one, so the rolls of one battle all come from the game's one
// generator (lrand48) in the order the battle asks for them.
class BehavierManager {
public:
    // True when a draw of lrand48() % 100 lies below `chance`; a chance of 0 or less never
    // hits, 100 or more always does (the draw is still taken).
    bool CriticalCheck(int chance) const;

    // Factors of the critical effects and status timers (a timer counts while it is > 0).
    int Cri_AccelCriCheck(int m) const;  // 2 when m = 1
    int Cri_AccelCheck(int t) const;     // 2 while hasted: movement and knockback
    int Cri_StunCheck(int t) const;      // 0 while stunned: movement stops
    int Cri_PushCheck(int m) const;      // 2 when m = 1
    int Cri_DeArmorCheck(int t) const;   // 0 while the guard is broken: defence counts 0
    int Cri_DeWeaponCheck(int t) const;  // 2 while cursed: damage taken is halved
    int Cri_FreezeCheck(int t) const;    // 2 while frozen: speed is halved

    // The property rolls of a blow: frost 20 %, fire 40 %, poison 20 %, stun 30 %.
    bool Pro_Freeze() const;
    bool Pro_Fire() const;
    bool Pro_Poison() const;
    bool Pro_Stun() const;

    // Property factors of an item or a boss: 5 strong, 6 critical, 7 fast; 1 otherwise.
    double Pro_Strong(int property) const;
    double Pro_Critical(int property) const;
    double Pro_Fast(int property) const;

    // The daily bonus: the factor when the bonus kind is 1 gold, 2 experience, 3 attack.
    float Daily_GoldCheck(int kind, float factor) const;
    float Daily_ExpCheck(int kind, float factor) const;
    float Daily_AttackCheck(int kind, float factor) const;
};

// Item and boss property codes.
inline constexpr int kPropertyNone = 0;
inline constexpr int kPropertyFrost = 1;
inline constexpr int kPropertyFlame = 2;
inline constexpr int kPropertyPoison = 3;
inline constexpr int kPropertyStun = 4;
inline constexpr int kPropertyStrong = 5;
inline constexpr int kPropertyCritical = 6;
inline constexpr int kPropertyFast = 7;

// Daily bonus kinds (m_DailyKind).
inline constexpr int kDailyNone = 0;
inline constexpr int kDailyGold = 1;
inline constexpr int kDailyExp = 2;
inline constexpr int kDailyAttack = 3;
