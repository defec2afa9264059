// What the hub does with the battle popup (battle_popup.h): opens it, steps the campaign's
// stages, and acts on its buttons.

#include "platform/engine/clock.h"
#include "screens/hub/home_scene.h"
#include "screens/hub/hub_popup_states.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/common_interface.h"

void HomeScene::CreateBattlePopup(int kind) {
    if (kind != 1 && kind != 2) return;
    setTouchEnabled(false);
    popupState_ = kBattlePopupOpen;
    b_isChapter = kind == 2 ? 1 : 0;
    engine::Node* runner =
        mainBackground_ != nullptr ? static_cast<engine::Node*>(mainBackground_) : this;
    battlePopup_.Open(kind, runner);
}

void HomeScene::ChapterCheck(int stage) {
    battlePopup_.ChapterCheck(stage);
}

void HomeScene::DeleteBattlePopup() {
    battlePopup_.Close();
}

void HomeScene::battlePopupReleased(int id, engine::Sprite* sprite) {
    if (id == kAbandonButton) {
        abandonBattlePopup();
    } else if (id == kBattleButton && battlePopup_.IsBattleButton(sprite)) {
        data_->DeTSave(engine::WallClock::instance().now());
        if (b_isChapter == 0) b_isCameraQuestCheck = 1;
        setTouchEnabled(false);
        DeleteBattlePopup();
        ui_->DeleteInfoBar();
        enterBattle();
    } else if (id == kBattleButton && battlePopup_.IsNextStageArrow(sprite)) {
        ++m_PresentChapterStage;
        ChapterCheck(m_PresentChapterStage);
    } else if (id == kPreviousChapterButton) {
        --m_PresentChapterStage;
        ChapterCheck(m_PresentChapterStage);
    }
}

void HomeScene::abandonBattlePopup() {
    data_->APpresentSave(data_->APpresentLoad() + m_ReturnAP);
    // Given back once: a second abandon of the same popup must not pay again.
    m_ReturnAP = 0;
    ui_->RefreshAP();
    popupState_ = kNoPopup;
    setTouchEnabled(false);
    DeleteBattlePopup();
}
