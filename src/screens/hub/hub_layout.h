#pragma once

#include "platform/engine/geometry.h"

// Where the village's pieces stand: the buttons by the id a touch records, the building
// keepers, the action-point signs and the badges. Positions are design points of the
// 568 × 320 screen, origin bottom-left.

// Button ids, as the hub records the button a touch began on.
enum HubButtonId {
    kScanButton = 1,
    kHelmetForgeButton = 2,
    kArmourForgeButton = 3,
    kWeaponForgeButton = 4,
    kEquipmentButton = 5,
    kCollectionsButton = 6,
    kShopButton = 7,
    kUseAPButton = 8,  // the info bar's button
    kOptionsButton = 9,
    kRandomDungeonButton = 10,
    kPubButton = 13,
    kCampaignButton = 14,
    kDuelButton = 16,
};
inline constexpr int kHubButtonIds = 17;  // indexable by id

// Inside popups the same value holds these.
inline constexpr int kPopupYes = 8;
inline constexpr int kPopupNo = 9;  // also close and the OK of a one-button message
inline constexpr int kForgeGoldButton = 10;
inline constexpr int kAbandonButton = 6;
inline constexpr int kBattleButton = 7;  // the right arrow shares it
inline constexpr int kPreviousChapterButton = 12;

struct HubButtonPlace {
    int id;
    const char* file;
    engine::Vec2 position;
};

// Every button the hub draws itself (the use-AP button belongs to the info bar), in the
// order they are tested when a touch begins.
const HubButtonPlace* HubButtons(int& count);
const HubButtonPlace* FindHubButton(int id);

enum HubKeeper {
    kHelmetKeeper,
    kArmourKeeper,
    kWeaponKeeper,
    kShopKeeper,
    kPubKeeper,
    kCollectionsKeeper,
    kHubKeepers
};
struct HubKeeperPlace {
    HubKeeper keeper;
    const char* file;
    engine::Vec2 position;
};
const HubKeeperPlace& HubKeeperAt(HubKeeper k);

// The signs that say what a fight costs: on the scan, random-dungeon and campaign buttons.
enum { kScanSign, kDungeonSign, kCampaignSign, kApSigns };
struct ApSignPlace {
    int buttonId;
    const char* cost;  // "FREE", "-5", "-30"
    engine::Vec2 sign;
    engine::Vec2 label;
    int z;
};
const ApSignPlace& ApSignAt(int i);

enum HubBadge {
    kShopBadge,
    kCollectionsBadge,
    kPubBadge,
    kWeaponForgeBadge,
    kArmourForgeBadge,
    kHelmetForgeBadge,
    kHubBadges
};

// The forge of slot 1 (weapon), 2 (armour), 3 (helmet): its button and its keepers.
int ForgeButtonOfSlot(int slot);
int ForgeSlotOfButton(int buttonId);  // 0 for a button that is no forge
HubKeeper ForgeKeeperOfSlot(int slot);
HubBadge ForgeBadgeOfSlot(int slot);
// The popup state of a running job of that forge: 5, 27, 28.
int ForgePopupStateOfSlot(int slot);
int ForgeSlotOfPopupState(int state);  // 0 for another state

// The walkers' two rows.
inline constexpr float kLowerRow = 31;
inline constexpr float kUpperRow = 162;
