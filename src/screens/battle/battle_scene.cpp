/*
 * Sets up a battle, opens it and takes it down again. The constructor collects the shared managers
 * and calls Enter, which installs the frame callback, places the actors and the HUD and plays the
 * intro; the intro's end leads to GameStart and the first tick. From then on fight_ticking_ alone
 * decides whether the fight moves, and StartTickUnlessHeld is the gate for setting it. Deinit
 * stops the tick and releases the managers, either at an exit or, at the latest, from the
 * destructor.
 */
#include "screens/battle/battle_scene.h"

#include <cstdlib>

#include "actors/character_manager.h"
#include "actors/monster_manager.h"
#include "battle/combat_log.h"
#include "content/messages.h"
#include "content/numbered_text.h"
#include "effects/effect_manager.h"
#include "platform/engine/actions.h"
#include "platform/engine/audio.h"
#include "platform/engine/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/events.h"
#include "screens/battle/battle_interface.h"
#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"
#include "ui/animation_manager.h"
#include "ui/device_wh.h"
#include "ui/image_loading.h"
#include "ui/localized_text.h"

namespace {

constexpr const char* kFrameKey = "BattleFrame";
// The layers from back to front are background 0, floor 7, intro 100 and message 1000, so the
// intro covers the field while it grows.
constexpr int kIntroZ = 100;
constexpr int kBackgroundZ = 0;
constexpr int kFloorZ = 7;
constexpr int kMessageZ = 1000;
constexpr int kMessageRow = 16;
// Compared with "greater than", so the quest clock starts to matter at the 20th win.
constexpr int kQuestWinsNeeded = 19;

}  // namespace

// The battle is built inside this call, not when the scene starts to run, so the encounter or duel
// settings must be in place before it.
std::unique_ptr<engine::Scene> BattleScene::scene() {
    return engine::Scene::withLayer(std::make_unique<BattleScene>());
}

BattleScene* BattleScene::running() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (scene == nullptr) return nullptr;
    for (const auto& child : scene->children())
        if (auto* battle = dynamic_cast<BattleScene*>(child.get())) return battle;
    return nullptr;
}

// BattleInterface receives this scene while it is still being built: members declared after hud_,
// such as ending_ and controls_, do not exist yet and must not be touched from there.
BattleScene::BattleScene()
    : effects_(CEffectManager::get_instance()),
      data_(DataManager::get_instance()),
      animation_(AnimationManager::get_instance()),
      monsters_(MonsterManager::get_instance()),
      characters_(CharacterManager::get_instance()),
      hud_(BattleInterface::get_instance(this)),
      images_(ImageLoading::get_instance()) {
    engine::log("BattleScene");
    d_GameSpeed = 1.0f;
    setBackKeyEnabled(true);
    if (data_->TutoWinLoad() > kQuestWinsNeeded) {
        const int64_t now = engine::WallClock::instance().now();
        const int64_t deadline = data_->QuestTimeLoad();
        if (deadline <= now) {
            data_->QuestTimeSave((deadline - now) % 3600);
            data_->QuestSetting();
        }
    }
    Enter();
}

BattleScene::~BattleScene() {
    // Leaving by any other way than the three exits (a test, the end of the program) still
    // must not leave managers pointing into this scene.
    if (!deinit_done_) Deinit();
    engine::log("~BattleScene");
}

bool BattleScene::ticking() const {
    return fight_ticking_;
}

void BattleScene::Enter() {
    const engine::Vec2 wh = DeviceWH::WH();
    const float W = wh.x, H = wh.y;
    // Read once on entry; the rest of the scene asks duel_, so the mode cannot change in the
    // middle of a battle.
    duel_ = b_isPVP != 0;
    // The battle's one per-frame callback: the clock every frame, then the fight's tick
    // while it runs. Starting and stopping the fight only sets fight_ticking_.
    schedule(kFrameKey, [this](float) {
        FrameClock();
        if (fight_ticking_) GameTick();
    });

    if (auto intro = engine::Sprite::create("middleland.png")) {
        intro->setAnchorPoint(0.5f, 0.5f);
        intro->setPosition(W / 2, H / 2);
        intro_.reset(addChild(std::move(intro), kIntroZ));
        // One call for both: enabling touches removes the intro sprite, and with it the rest
        // of its own sequence.
        intro_->runAction(engine::Seq(engine::ScaleTo(0.5, 3.5f), engine::CallFunc([this] {
                                          CTouchEnable();
                                          GameStart();
                                      })));
    } else {
        // Without the picture there is nothing to wait for.
        schedule("GameStartAtOnce", [this](float) {
            unschedule("GameStartAtOnce");
            CTouchEnable();
            GameStart();
        });
    }

    // One draw from 1 to 3 serves both pictures, so the floor always belongs to its background.
    const int n = static_cast<int>(lrand48() % 3) + 1;
    for (auto [handle, pattern, z] : {std::tuple{&background_, "bg_%d.png", kBackgroundZ},
                                      std::tuple{&floor_, "bg_floor%d.png", kFloorZ}}) {
        if (auto s = engine::Sprite::create(NumberedText(pattern, n))) {
            s->setAnchorPoint(0.5f, 0.0f);
            s->setPosition(W / 2, 0);
            handle->reset(addChild(std::move(s), z));
        }
    }

    if (!duel_) {
        // Monsters line up from the right towards the party, 20 apart: slot 0 stands at W / 2 +
        // 215, slot 1 at + 195, slot 2 at + 175.
        for (int k = 0; k < kEncounterSlots; ++k)
            monsters_->MonsterCreate(this, k, {W / 2 + 215 - 20.0f * k, 50}, true);
        characters_->CreateCharacter(this, {W / 2 - 200, 60});
        characters_->CreateSoldier(this, {W / 2 - 170, 60}, false);
    } else {
        // The opponent is made by the monster manager and fills a monster slot, so its blows and
        // wounds take the same paths as a monster's.
        monsters_->CreateCharacter(this, {W / 2 + 200, 60});
        characters_->CreateCharacter(this, {W / 2 - 200, 60});
    }

    images_->PlayerEffectTexLoad(1, 0, 1);
    hud_->CreateBattleInterface();

    message_.reset(CreateLocalizedText(this, MessageText(kMessageRow, DeviceWH::WhatLang()), 14,
                                       0.4f, {0.5f, 0.5f}, 0, {W / 2, H / 2 + 100}, kMessageZ));
    // Both calls read the actor slots, for the boss's music and for the list of fighters, so they
    // must come after the actors are made.
    StartMusic();
    LogStart();
}

void BattleScene::StartMusic() {
    // Any other stored state leaves before the stop below, so music that is already playing goes
    // on.
    if (data_->MusicStateLoad() != 0) return;
    bool boss = false;
    // A boss counts only if its slot also has a sprite; a flag in an empty slot does not change
    // the music.
    for (const MonsterSlot& m : monsters_->monsters)
        if (m.sprite && m.is_boss != 0) boss = true;
    engine::audio::stopBackgroundMusic();
    engine::audio::playBackgroundMusic(boss ? "bgm3.mp3" : "bgm2.mp3", true);
}

void BattleScene::LogStart() {
    // The first match wins: a duel is logged as a duel whatever the other two flags say, and a
    // chapter comes before a dungeon.
    const char* mode = duel_                 ? "duel"
                       : b_isChapter != 0    ? "chapter"
                       : isLevelBarcode == 3 ? "dungeon"
                                             : "scan";
    combat_log::Start(mode, d_BtGameSpeed);
    for (int b = 0; b < kPartyFighters; ++b) {
        if (!characters_->Present(b)) continue;
        const FighterRecord& f = characters_->fighters[b];
        combat_log::Fighter(combat_log::PartyName(b), f.level, f.stats);
    }
    for (int k = 0; k < kEncounterSlots; ++k) {
        if (!monsters_->Present(k)) continue;
        const MonsterSlot& m = monsters_->monsters[k];
        combat_log::Fighter(combat_log::EnemyName(k, duel_), m.level, m.values());
    }
}

void BattleScene::CTouchEnable() {
    setTouchEnabled(true);
    intro_.remove();
}

void BattleScene::GameStart() {
    engine::log("GameStart");
    opened_ = true;
    StartTickUnlessHeld();
}

// The intro's end, the skill picture's end and RESUME all come here, in any order: the fight
// runs again only when none of them still holds it.
void BattleScene::StartTickUnlessHeld() {
    // If the skill picture ends during a pause, the state is still kPaused and the fight stays
    // still until RESUME calls here again.
    if (!opened_ || battle_state_ == kPaused || controls_.skill_showing()) return;
    fight_ticking_ = true;
}

void BattleScene::Deinit() {
    if (deinit_done_) return;
    // Set before the work, so the destructor, or a second exit, does not release the managers
    // twice.
    deinit_done_ = true;
    engine::log("BattleScene::Deinit");
    // Abandoned battles never reach their end, which clears the quest flag; the next battle
    // must not count its kills on this one's scan.
    b_isCameraQuestCheck = 0;
    setTouchEnabled(false);
    fight_ticking_ = false;
    BattleInterface::releaseinstance();
    // Cleared because other code tests this pointer before using the HUD. The manager pointers
    // below are not cleared, so the fight's tick must not be started again after this.
    hud_ = nullptr;
    MonsterManager::releaseinstance();
    CharacterManager::releaseinstance();
    // The effects are destroyed through the manager, so this must come before its release.
    effects_->DestoryEffect();
    CEffectManager::releaseinstance();
}

void BattleScene::HideMessage() {
    // The label is kept and only made transparent, so it can be shown again later.
    if (engine::Label* label = message_.get()) label->setOpacity(0);
}

void BattleScene::CallExpAni() {
    exp_animation_ = true;
}

void BattleScene::UnCallExpAni() {
    data_->CISave();
    // The tally's fraction is dropped, so 12.7 pays 12. Nothing here resets the tally, so a second
    // call would pay it again.
    if (gold_tally() > 0) data_->GSave(AddMoney(data_->GLoad(), static_cast<int>(gold_tally())));
    exp_animation_ = false;
    // Leaving is allowed only now, after the gold has been saved.
    leave_allowed_ = true;
    fight_ticking_ = false;
    setTouchEnabled(true);
}
