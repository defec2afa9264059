/*
 * Builds the duel lobby, keeps it current frame by frame and takes it down again. The constructor
 * draws the background and the player's half, then YourCharacterCreate starts the search, because
 * the opponent's rank has just been zeroed. From then on APCheck drives the lobby: it collects
 * what was handed over and, when a search is due, calls YourCharacterCreate again, which either
 * repeats the search or draws the opponent. That choice rests on the global pvpenemyinfo.rank
 * alone. Deinit has to run before the scene is replaced, since it also releases the two shared
 * knight managers.
 */
#include "screens/duel/pvp_scene.h"

#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "content/messages.h"
#include "encounters/duel_code_reader.h"
#include "encounters/duel_hand_over.h"
#include "encounters/duel_lobby_rules.h"
#include "encounters/player_duel_code.h"
#include "platform/engine/actions.h"
#include "platform/engine/events.h"
#include "platform/host/host_bridge.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "ui/animation_manager.h"
#include "ui/common_interface.h"
#include "ui/device_wh.h"
#include "ui/image_draw.h"
#include "ui/image_font.h"
#include "ui/image_label.h"
#include "ui/item_parts.h"
#include "ui/localized_text.h"
#include "ui/name_font.h"

namespace {

constexpr const char* kTickKey = "APCheck";
constexpr engine::Color3 kNameYellow{254, 222, 0};
constexpr engine::Color3 kRankBlue{0, 228, 255};
// Any value but 255 keeps the button inert, as onTouchBegan tests for exactly 255.
constexpr uint8_t kDimmedBattle = 150;
constexpr int kSearchingRow = 42;
constexpr int kTextZ = 41;
constexpr int kItemZ = 10;
constexpr int kSearchingZ = 11;
// The room for the searching text centred 110 right of the middle: to the VS picture's edge.
constexpr float kSearchingRoom = 2 * (110 - 45 - 4);
// Each knight's name stands in his half of the frame, from 215 out of the middle to the VS.
constexpr float kNameRoom = 215 - 45 - 6;
// The two lines of the rank and the name under them stand 7 and 6 lower than 115 and 94
// above the middle, the three items 4 higher than from the middle down: the rank crossed the
// frame's top and the last item its bottom.
constexpr float kRankAbove = 108;
constexpr float kNameAbove = 88;
constexpr float kFirstItemAbove = 4;
constexpr double kTouchDelay = 1.0;
// Same order as the worn array in showSide, so one index picks an item and its kind.
constexpr int kItemKinds[3] = {1, 2, 3};

}  // namespace

std::unique_ptr<engine::Scene> PVPScene::scene() {
    return engine::Scene::withLayer(std::make_unique<PVPScene>());
}

PVPScene::PVPScene() {
    engine::log("PVPScene");
    data_ = DataManager::get_instance();
    ui_ = CommonInterface::get_instance();
    animation_ = AnimationManager::get_instance();
    b_isChapter = 0;
    // Zero stands for no opponent. It must be set before YourCharacterCreate runs below, which
    // would otherwise take a rank left from an earlier duel for a friend already found.
    pvpenemyinfo.rank = 0;
    b_isPVP = 1;
    setBackKeyEnabled(true);
    ui_->SetParent(this);
    // A card refused before the lobby opened belongs to no search of this visit.
    TakeDuelCardRefusal();
    layoutLobby();
    MyCharacterCreate();
    YourCharacterCreate();
    schedule(kTickKey, [this](float) { APCheck(); });
    runAction(
        engine::Seq(engine::DelayTime(kTouchDelay), engine::CallFunc([this] { CTouchEnable(); })));
}

PVPScene::~PVPScene() {
    engine::log("~PVPScene");
}

void PVPScene::layoutLobby() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    ImageDraw(this, "middleland2.png", {0.5f, 0.5f}, 255, {W / 2, H / 2}, 0);
    ImageDraw(this, "popup_camera.png", {0.5f, 0.5f}, 255, {W / 2, H / 2 + 40}, 0);
    ImageDraw(this, "title_pvp.png", {0.5f, 0.5f}, 255, {W / 2, H / 2 + 140}, 1);
    ImageDraw(this, "vs.png", {0.5f, 0.5f}, 255, {W / 2, H / 2 + 40}, 1);
    static constexpr const char* kRules[3] = {"pvpalert_kr.png", "pvpalert_en.png",
                                              "pvpalert_jp.png"};
    // WhatLang indexes kRules directly, so it has to stay within 0 to 2 and keep this order of
    // languages.
    ImageDraw(this, kRules[DeviceWH::WhatLang()], {0.5f, 0}, 255, {W / 2, 0}, 1);
    abandon_ =
        ImageDraw(this, "button_abandon.png", {0.5f, 0.5f}, 255, {W / 2 - 163, H / 2 - 93}, 1);
    battle_ = ImageDraw(this, "button_battle.png", {0.5f, 0.5f}, kDimmedBattle,
                        {W / 2 + 163, H / 2 - 93}, 1);
}

// Ranks and names are anchored at their outer edge, 215 from the middle, so a longer text grows
// towards the VS picture and not off the frame.
void PVPScene::showRank(Side& side, int rank, int wins, bool opponent) {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    // The player's rank is drawn a second time when the opponent appears; without the removal the
    // new text would lie on top of the old one.
    if (side.rank != nullptr) side.rank->removeFromParent();
    side.rank = ImageFont::Create(
        this, DuelRankText(rank, wins), kFontList[kLangEnglish], {opponent ? 1.0f : 0.0f, 0.5f},
        255, {opponent ? W / 2 + 215 : W / 2 - 215, H / 2 + kRankAbove}, 0.5f, kTextZ);
    if (side.rank != nullptr) side.rank->setColor(kRankBlue);
}

void PVPScene::showName(Side& side, bool opponent) {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    if (side.name != nullptr) side.name->removeFromParent();
    const std::string name = opponent ? data_->YourIDLoad() : data_->MYIDLoad();
    side.name =
        ImageLabel::Create(this, name, NameFont(name), 14, {opponent ? 1.0f : 0.0f, 0.5f}, 255,
                           {opponent ? W / 2 + 215 : W / 2 - 215, H / 2 + kNameAbove}, kTextZ);
    if (side.name != nullptr) side.name->setColor(kNameYellow);
    FitToWidth(side.name, kNameRoom);
}

void PVPScene::showPlayerName() {
    showName(mine_, false);
}

// Marks and item names are added without removing earlier ones, unlike the name, so a side is to
// be filled only once until clearPieces empties it.
void PVPScene::showSide(Side& side, const KnightLoadout& items, bool opponent) {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    showName(side, opponent);
    const WornItem* worn[3] = {&items.weapon, &items.armour, &items.helmet};
    const float markX = opponent ? W / 2 + 20 : W / 2 - 205;
    const float nameX = opponent ? W / 2 + 40 : W / 2 - 180;
    for (int i = 0; i < 3; ++i) {
        // The three rows stand at 4, -16 and -36 from the middle of the screen: weapon, armour,
        // helmet.
        const float y = H / 2 + kFirstItemAbove - 20.0f * i;
        const std::string mark =
            i == 0 ? WeaponMarkFile(worn[i]->property) : ArmourMarkFile(worn[i]->property);
        // An empty file name means the item has no mark; its text keeps the same x, so the column
        // stays aligned.
        side.marks[i] =
            mark.empty() ? nullptr : ImageDraw(this, mark, {0.5f, 0.5f}, 255, {markX, y}, kTextZ);
        side.items[i] = CreateLocalizedText(
            this, DuelItemText(ItemName(kItemKinds[i], worn[i]->row), worn[i]->enhance), 14, 0.4f,
            {0, 0.5f}, 255, {nameX, y}, kItemZ);
    }
}

void PVPScene::MyCharacterCreate() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    showRank(mine_, pvpmyinfo.my_rank, data_->PWLoad(), false);
    showSide(mine_, PlayerDuelLoadout(), false);
    CharacterManager::get_instance()->CreateCharacter(this, {W / 2 - 100, H / 2 + 10});
}

void PVPScene::YourCharacterCreate() {
    if (pvpenemyinfo.rank == 0) {
        showSearching();
        data_->MYPvpCharInfoSet();
        // Nothing is returned here. An opponent reaches the lobby through the hand-over that
        // APCheck collects.
        host::bridge().callVoid(host::kActivityClass, "PvpDataLoad", "()V", {});
        return;
    }
    showOpponent();
}

void PVPScene::showSearching() {
    // Every repeated search comes through here again, and one label is enough for all of them.
    if (searching_ != nullptr) return;
    const engine::Vec2 wh = DeviceWH::WH();
    searching_ =
        CreateLocalizedText(this, MessageText(kSearchingRow, DeviceWH::WhatLang()), 20, 0.5f,
                            {0.5f, 0.5f}, 255, {wh.x / 2 + 110, wh.y / 2 + 40}, kSearchingZ);
    // Between the VS picture and the frame's right edge; the Japanese text ran onto the VS.
    FitToWidth(searching_, kSearchingRoom);
}

void PVPScene::showOpponent() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    // Read afresh, so a rank or win count that changed since the lobby opened replaces the first
    // one.
    showRank(mine_, pvpmyinfo.my_rank, data_->PWLoad(), false);
    // Full opacity is what makes the button live for onTouchBegan, not only what makes it look so.
    if (battle_ != nullptr) battle_->setOpacity(255);
    if (searching_ != nullptr) {
        searching_->removeFromParent();
        searching_ = nullptr;
    }
    // Handed to DuelSearchDue from the next tick on, which ends the searching.
    opponentShown_ = true;
    // The wins and the worn items are unpacked from the code, while the rank comes beside it in
    // pvpenemyinfo.
    const DecodedDuelCode decoded = DecodeDuelCode(pvpenemyinfo.code);
    showRank(yours_, pvpenemyinfo.rank, decoded.wins, true);
    MonsterManager::get_instance()->CreateCharacter(this, {W / 2 + 100, H / 2 + 10});
    showSide(yours_, decoded.loadout, true);
}

// The hand-overs are taken before the search is considered, so an opponent who arrives on a due
// frame is shown at once instead of being searched for again. One who arrives between due frames
// is held and drawn on the next.
void PVPScene::APCheck() {
    ++frame_;
    if (TakePlayerHandOver(*data_)) showPlayerName();
    TakeOpponentHandOver(*data_);
    if (TakeDuelCardRefusal()) showRefusal();
    if (DuelSearchDue(frame_, opponentShown_)) YourCharacterCreate();
}

void PVPScene::CTouchEnable() {
    // The back key works from the start, so the player may already be leaving when the delay runs
    // out.
    if (!leaving_) setTouchEnabled(true);
}

void PVPScene::clearPieces() {
    abandon_ = battle_ = nullptr;
    searching_ = nullptr;
    mine_ = {};
    yours_ = {};
    press_.clear();
}

// The tick and the pending touch action stop first, so neither can run on a half-dismantled lobby.
// Both managers then delete their knights while the layer still has its children, and only
// afterwards are the children and the handles dropped.
void PVPScene::Deinit() {
    unschedule(kTickKey);
    stopAllActions();
    if (ui_->IsPopupYNOpen()) ui_->CreatePopupYN(0);
    CharacterManager::get_instance()->DeleteCharacter(this);
    MonsterManager::get_instance()->DeleteCharacter(this);
    removeAllChildren();
    clearPieces();
    // The battle (or the next lobby) builds both knights afresh from the saved game and the
    // code.
    MonsterManager::releaseinstance();
    CharacterManager::releaseinstance();
}
