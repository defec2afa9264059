// The tutorial hints that unlock the hub piece by piece, the reveal of a button once its hint
// has been read, and the order in which popups that fall due together are shown.

#include "platform/engine/clock.h"
#include "screens/hub/home_scene.h"
#include "screens/hub/hub_popup_states.h"
#include "screens/hub/tutorial_unlocks.h"
#include "state/data_manager.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"

// Walks the unlock table and treats each hint that is due in one of two ways. A hint not yet shown
// is marked and queued, and its button waits for TutorialEffect; one shown before has its button
// revealed at once, with no popup.
void HomeScene::unlockButtons() {
    const int wins = data_->TutoWinLoad();
    const int losses = data_->TutoLoseLoad();
    int count = 0;
    const TutorialUnlock* unlocks = TutorialUnlocks(count);
    for (int i = 0; i < count; ++i) {
        const TutorialUnlock& t = unlocks[i];
        if (!TutorialDue(t, wins, losses)) continue;
        if (t.k == 7) {
            // Expired quests are replaced before the collections open.
            const int64_t now = engine::WallClock::instance().now();
            const int64_t stored = data_->QuestTimeLoad();
            if (stored <= now) {
                data_->QuestTimeSave((stored - now) % 3600);
                data_->QuestSetting();
            }
        }
        const bool shown = data_->TutoLoad(t.k) != 0;
        // A review hint unlocks no button, so it is queued at most once and then skipped.
        if (IsReviewHint(t.k)) {
            if (!shown) {
                data_->TutoSave(t.k, 1);
                queue_.Add(kReviewAsked);
            }
            continue;
        }
        if (!shown) {
            // Saved when the hint is queued, not when it is read, so the next call takes the
            // reveal path below.
            data_->TutoSave(t.k, 1);
            queue_.Add(TutorialState(t.k));
            continue;
        }
        // A hint that gets this far must have an entry in the reveal table, since r is used
        // directly.
        const HintReveal* r = FindReveal(t.k);
        // The scan button is rebuilt before the reveal below, so that the reveal applies to the
        // new sprite. TutorialEffect makes the same swaps for a hint just read; the two lists must
        // agree.
        if (t.k == 8) buildings_.RebuildScanButton(ScanButtonFile(true, false));
        if (t.k == 10) buildings_.RebuildScanButton(ScanButtonFile(true, true));
        if (t.k == 6) buildings_.RemoveKeeper(kShopKeeper);
        if (t.k == 7) buildings_.RemoveKeeper(kCollectionsKeeper);
        if (t.k == 11) buildings_.RemoveKeeper(kPubKeeper);
        // A negative sign means the button has no action-point cost to show beside it.
        if (r->sign >= 0)
            buildings_.RevealWithCost(r->buttonId, r->sign);
        else
            buildings_.Reveal(r->buttonId);
        // The duel hint hangs on hint 11. It is queued once the wins exceed kDuelHintMinWins, and
        // the duel button appears on later calls, when the hint is already marked.
        if (t.k == 11) {
            if (data_->TutoLoad(kDuelHint) == 0) {
                if (wins > kDuelHintMinWins) {
                    data_->TutoSave(kDuelHint, 1);
                    queue_.Add(TutorialState(kDuelHint));
                }
            } else {
                buildings_.Reveal(kDuelButton);
            }
        }
    }
}

// --- popups that fall due together -------------------------------------------------------------

void HomeScene::showNextQueuedPopup() {
    // An empty queue leaves popupState_ untouched, so a popup that is already open keeps its
    // state.
    if (const int state = queue_.OpenNext(); state != kNoPopup) popupState_ = state;
}

// The current state goes in and the result replaces it, so this runs after showNextQueuedPopup and
// sees whatever that opened.
void HomeScene::showLevelUpIfPending() {
    popupState_ = HubPopupQueue::OpenLevelUpIfPending(popupState_);
}

// --- the reveal --------------------------------------------------------------------------------

void HomeScene::TutorialEffect(int state) {
    ui_->DeleteTutorialPopup();
    setTouchEnabled(false);
    const int k = TutorialOfState(state);
    if (state == kKeepingBoxHintShown) {
        // This hint unlocks no button, so the arrow goes to a fixed place: on a screen 960 wide, x
        // is 480 - 220 = 260.
        tutorial_.PointAtWithoutDust({DeviceWH::WH().x / 2 - 220, 262});
    } else if (const HintReveal* r = FindReveal(k)) {
        if (k == 6) buildings_.RemoveKeeper(kShopKeeper);
        if (k == 7) buildings_.RemoveKeeper(kCollectionsKeeper);
        if (k == 11) buildings_.RemoveKeeper(kPubKeeper);
        if (k == 8) buildings_.RebuildScanButton(ScanButtonFile(true, false));
        if (k == 10) buildings_.RebuildScanButton(ScanButtonFile(true, true));
        tutorial_.PointAt(FindHubButton(r->buttonId)->position);
        if (r->sign >= 0)
            buildings_.RevealWithCost(r->buttonId, r->sign);
        else
            buildings_.Reveal(r->buttonId);
    } else {
        // With nothing to reveal or point at, touch is switched back on here.
        CTouchEnable();
    }
    scheduleTick();
    // Cleared before the queue is asked, so that the next hint's state survives. Hints due
    // together are in this way read one after another, each OK opening the next.
    popupState_ = kNoPopup;
    showNextQueuedPopup();
    showLevelUpIfPending();
}
