#pragma once

#include <array>
#include <memory>

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "state/knight_loadout.h"
#include "ui/button_press.h"

class AnimationManager;
class CommonInterface;
class DataManager;

// The duel lobby: the player's knight on the left, the friend's on the right once the host
// has found one. While no opponent has been shown the lobby says it is searching, submits
// the player's duel code and asks the host again every 330 frames; the battle button stays
// dimmed (opacity 150) and inert until the opponent is shown. Later opponent hand-overs
// wait while one is held. Battle leaves for the duel with b_isPVP still set; abandon (which
// asks the host once more) and the back key go home with it cleared.
class PVPScene : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();

    PVPScene();
    ~PVPScene() override;

    void onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onBackKey() override;

    void MyCharacterCreate();
    // Without an opponent: the searching text, the code submitted and the host asked. With
    // one: the opponent's side is built and the battle button lights up.
    void YourCharacterCreate();
    void APCheck();  // the per-frame tick
    void CTouchEnable();
    void Deinit();

    // One side's texts and marks: weapon, armour, helmet top to bottom.
    struct Side {
        engine::NodeHandle<engine::Label> name;
        engine::NodeHandle<engine::Label> rank;
        std::array<engine::NodeHandle<engine::Sprite>, 3>
            marks{};  // null for an item without property
        std::array<engine::NodeHandle<engine::Label>, 3> items{};
    };

    // --- what the lobby shows, for tests ---------------------------------------------------
    const Side& Mine() const { return mine_; }
    const Side& Yours() const { return yours_; }
    engine::Sprite* BattleButton() const { return battle_; }
    engine::Sprite* AbandonButton() const { return abandon_; }
    engine::Label* SearchingLabel() const { return searching_; }
    bool OpponentShown() const { return opponentShown_; }
    int FrameCount() const { return frame_; }
    bool RefusalShown() const { return refusalShown_; }

private:
    void layoutLobby();
    void showSide(Side& side, const KnightLoadout& items, bool opponent);
    void showName(Side& side, bool opponent);
    // The game service may name the player after the lobby opened.
    void showPlayerName();
    void showRank(Side& side, int rank, int wins, bool opponent);
    void showOpponent();
    void showSearching();
    void showRefusal();
    void leaveForHub(bool askHost);
    void leaveForBattle();
    void clearPieces();

    DataManager* data_ = nullptr;
    CommonInterface* ui_ = nullptr;
    AnimationManager* animation_ = nullptr;

    int frame_ = 0;
    bool opponentShown_ = false;
    bool refusalShown_ = false;
    bool leaving_ = false;
    ButtonPress<int> press_{0};

    engine::NodeHandle<engine::Sprite> abandon_;
    engine::NodeHandle<engine::Sprite> battle_;
    engine::NodeHandle<engine::Label> searching_;
    Side mine_;
    Side yours_;
};
