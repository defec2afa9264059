/*
 * Turns a waiting state into a popup of the common interface and hands the state back, since the
 * queue keeps no record of what is open.
 */
#include "screens/hub/hub_popup_queue.h"

#include "screens/hub/hub_popup_states.h"
#include "state/game_state.h"
#include "ui/common_interface.h"

namespace {

constexpr int kReviewKind = 18;
constexpr int kLevelUpKind = 13;

}  // namespace

int HubPopupQueue::OpenNext() {
    if (queued_.empty()) return kNoPopup;
    const int state = queued_.front();
    queued_.pop_front();
    CommonInterface* ui = CommonInterface::get_instance();
    if (state == kReviewAsked) {
        ui->CreatePopupYN(kReviewKind);
    } else if (IsTutorialState(state)) {
        ui->CreateTutorialPopup(TutorialOfState(state));
    } else {
        return kNoPopup;
    }
    return state;
}

int HubPopupQueue::OpenLevelUpIfPending(int popupState) {
    // While another popup is open the flag stays set, so the message waits for a later call.
    if (m_isLevelup == 0 || popupState != kNoPopup) return popupState;
    m_isLevelup = 0;
    CommonInterface::get_instance()->CreatePopupYN(kLevelUpKind);
    return kLevelUpShown;
}
