#pragma once

#include <functional>

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"
#include "platform/engine/sprite.h"
#include "screens/hub/chapter_popup.h"
#include "ui/button_press.h"

class DataManager;
class ImageLoading;
class ItemManager;
class MonsterManager;

// The popup before every fight started from the hub: the encounter's monsters, large at first
// and then settling, with their values; the weapon to fight with; abandon and battle; and for
// the campaign the chapter popup's title, arrows and reward. Also the battle transition's
// backdrop ("middleland.png"), which zooms out as the hub is entered and stands behind the
// popup. The pieces hang on the hub; the hub keeps which popup is open and what a button does.
class BattlePopup {
public:
    struct MonsterLabels {
        engine::NodeHandle<engine::Sprite> info;
        engine::NodeHandle<engine::Label> name;
        engine::NodeHandle<engine::Label> property;
        engine::NodeHandle<engine::Label> level;
        engine::NodeHandle<engine::Label> hp;
        engine::NodeHandle<engine::Label> attack;
    };
    struct Pieces {
        engine::NodeHandle<engine::Sprite> cover;
        engine::NodeHandle<engine::Sprite> frame;
        engine::NodeHandle<engine::Sprite> abandon;  // or the main-menu button once all is cleared
        engine::NodeHandle<engine::Sprite> battle;
        engine::NodeHandle<engine::Sprite> dimmer;
        engine::NodeHandle<engine::Sprite> weapons[3];
        engine::NodeHandle<engine::Sprite> weaponSelection;
        engine::NodeHandle<engine::Sprite> dailyTitle;
        engine::NodeHandle<engine::Sprite> dailyInfo;
        engine::NodeHandle<engine::Label> dailyFactor;
        engine::NodeHandle<engine::Label> dailyKind;
        MonsterLabels monsters[3];
    };

    // The hub the pieces hang on, and what gives the hub its touches back once an animation
    // of the popup or the backdrop is over.
    BattlePopup(engine::Layer* hub, std::function<void()> touchesBack);

    // Kind 1 a scanned encounter, 2 the campaign; `runner` runs the entrance (the hub's
    // background, or the hub itself).
    void Open(int kind, engine::Node* runner);
    // Shows `stage` of the campaign; 1000 only refreshes the arrows and the title.
    void ChapterCheck(int stage);
    // Takes the popup down; the backdrop zooms out and goes.
    void Close();

    // The entrance's steps: the monsters shrink, then settle while the dimmer fades; then the
    // dimmer goes and the boss marks stand under their monsters.
    void Ani_BtoS();
    void Ani_OtoI();
    void BattleBlackDelete();

    // The backdrop over the whole hub, as a battle ends, zooming out.
    void ShowBackdropAndZoomOut(engine::Vec2 centre);
    void BattleShotDelete();
    engine::Sprite* Backdrop() const { return backdrop_; }

    // A touch began on the popup: presses abandon, battle or an arrow, or picks a weapon.
    void TouchBegan(engine::Vec2 point, ButtonPress<int>& press);
    // Whether the pressed sprite was the battle button (the right arrow shares its id).
    bool IsBattleButton(const engine::Sprite* sprite) const { return sprite == pieces_.battle; }
    bool IsNextStageArrow(const engine::Sprite* sprite) const {
        return sprite == chapter_.pieces().rightArrow;
    }

    const Pieces& pieces() const { return pieces_; }
    const ChapterPopup::Pieces& chapterPieces() const { return chapter_.pieces(); }
    // Forgets every piece (the hub has taken all its children down).
    void Forget();

private:
    void buildFrame(int kind);
    void placeBattleButton();
    void buildWeaponButtons();
    void buildMonsters(bool enlarged);
    void buildMonsterLabels();
    void buildDailyBonus();
    void removeStagePieces();
    void selectWeapon(int weaponClass);
    void zoomOutBackdrop();
    static DataManager* data();
    static ImageLoading* images();
    static ItemManager* items();
    static MonsterManager* monsters();

    engine::Layer* hub_;
    std::function<void()> touchesBack_;

    Pieces pieces_;
    ChapterPopup chapter_;
    engine::NodeHandle<engine::Sprite> backdrop_;
};
