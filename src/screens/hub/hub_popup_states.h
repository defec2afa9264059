#pragma once

// Which popup or overlay the hub has open; one value decides which buttons are live and
// what the back key does.
enum HubPopupState {
    kNoPopup = 0,
    kOptionsOpen = 1,
    kBattlePopupOpen = 2,
    kRandomDungeonAsked = 3,
    kMessageOK = 4,  // "All slots are full." or the unreadable barcode
    kWeaponForgePopup = 5,
    kDailyCheckOpen = 6,
    kUsePotionAsked = 7,
    kShopForAPAsked = 8,
    kFairyOfferOpen = 10,
    kLevelUpShown = 12,
    kFirstTutorialState = 13,  // tutorial k (0-11) is state 13 + k
    kLastTutorialState = 24,
    kFairyAPShown = 26,
    kArmourForgePopup = 27,
    kHelmetForgePopup = 28,
    kShopForGoldAsked = 29,
    kExitAsked = 30,
    kReviewAsked = 31,
    kKeepingBoxHintShown = 34,  // tutorial 15
    kDuelHintShown = 35,        // tutorial 16
};

// The popup state of tutorial k.
inline int TutorialState(int k) {
    if (k == 15) return kKeepingBoxHintShown;
    if (k == 16) return kDuelHintShown;
    return kFirstTutorialState + k;
}
inline bool IsTutorialState(int state) {
    return (state >= kFirstTutorialState && state <= kLastTutorialState) ||
           state == kKeepingBoxHintShown || state == kDuelHintShown;
}
inline int TutorialOfState(int state) {
    if (state == kKeepingBoxHintShown) return 15;
    if (state == kDuelHintShown) return 16;
    return state - kFirstTutorialState;
}

// The yes/no questions and one-button messages of the common popup.
inline bool IsYesNoState(int state) {
    switch (state) {
        case kRandomDungeonAsked:
        case kMessageOK:
        case kUsePotionAsked:
        case kShopForAPAsked:
        case kLevelUpShown:
        case kFairyAPShown:
        case kShopForGoldAsked:
        case kExitAsked:
        case kReviewAsked:
            return true;
        default:
            return false;
    }
}
