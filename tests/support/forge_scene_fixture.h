#pragma once

#include "support/economy_screen_fixture.h"

namespace forgetest {

using scenetest::H;
using scenetest::kNow;

// The forges and the equipment screen, played on the economy scenes' game: with bag items
// handed in as battles give them and the yes/no question answered.
class ForgeSceneTest : public scenetest::EconomySceneTest {
protected:
    // Bag items as battles give them (after the five a new game wears).
    static void Give(int kind, int row, int property = 0, int enhance = 0) {
        ASSERT_TRUE(ItemManager::get_instance()->ItemGet(kind, row, property));
        if (enhance == 0) return;
        for (int p = kInventoryRecords - 1; p >= 0; --p) {
            if (itemi_info[p].kind == 0) continue;
            itemi_info[p].enhance = enhance;
            DataManager::get_instance()->WISave(p);
            return;
        }
    }

    // The question pops in from nothing; its buttons are where they belong half a second on.
    static void yes() {
        ticks(30);
        tap(CommonInterface::get_instance()->PopupYesButton());
    }
    static void no() {
        ticks(30);
        tap(CommonInterface::get_instance()->PopupNoButton());
    }
    static int questionKind() {
        CommonInterface* ui = CommonInterface::get_instance();
        return ui->IsPopupYNOpen() ? ui->PopupYNKind() : 0;
    }
};

}  // namespace forgetest
