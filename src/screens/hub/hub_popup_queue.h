#pragma once

#include <deque>

// Popups that fell due while another was open (the tutorial's hints, the review question):
// each opens when the one before it closes, and a pending level-up message once none is open.
class HubPopupQueue {
public:
    void Add(int state) { queued_.push_back(state); }
    bool Empty() const { return queued_.empty(); }
    // Opens the first waiting popup and returns its state (a HubPopupState); kNoPopup when
    // none opened.
    int OpenNext();
    // Opens the level-up message when one is pending and `popupState` is kNoPopup; returns
    // the state the hub has open afterwards.
    static int OpenLevelUpIfPending(int popupState);

private:
    std::deque<int> queued_;
};
