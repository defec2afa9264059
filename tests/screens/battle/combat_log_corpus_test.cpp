#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "battle_fixture.h"
#include "content/table_sizes.h"
#include "state/duel_code.h"

// A corpus of seeded battles whose combat logs are pinned by digest: any change in how a
// fight plays out, however small, changes a digest. It guards reworkings of the battle's
// insides; the rule tests stay the judges of what is right.
//
// When a deliberate rule change moves a digest, run
//     GW_CORPUS_LOG=/tmp/corpus.log build/release/tests/screens/battle/test_screen_battle
//         --gtest_filter='*CombatLogCorpus*'
// (one command line)
// before and after the change: the failure lists every case whose digest moved with its new
// value (paste it into the table), and the two files show which lines changed.
namespace battletest {
namespace {

// What the player does besides watching.
enum class Player {
    Watches,
    FiresSkills,    // the skill whenever it is ready, the heal when the knight is low
    PausesInIntro,  // the back key during the intro zoom, and again half a second later
    PausesInSkill,  // the skill when ready, paused and resumed while it plays
};

struct CorpusCase {
    const char* name;
    BattleMode mode;
    int64_t number;  // the scanned barcode, the chapter stage or the duel code
    int tier;
    float speed;
    int level;      // 0: as the new game has it
    int weapon;     // -1: the new game's gear; otherwise the weapon's row
    int plus;       // the enhancement of every worn item
    int mercenary;  // 0: none; otherwise his level
    Player player;
    long first_seed;
    int battles;
    uint64_t digest;
};

// Worn items with a property, armour and helmet growing with the knight's level.
WornItem Kit(int row, int plus) {
    return WornItem{row, 2, plus};
}

double StrongDuelCode() {
    ItemRecord weapon{}, armour{}, helmet{};
    weapon.kind = 1;
    weapon.row = 30;
    weapon.property = 2;
    weapon.enhance = 9;
    armour.kind = 2;
    armour.row = 60;
    armour.enhance = 9;
    helmet.kind = 3;
    helmet.row = 90;
    helmet.enhance = 9;
    return DuelCode(weapon, armour, helmet, 40);
}

constexpr int64_t kArcherCode = 323000050001100;

const std::vector<CorpusCase>& Corpus() {
    // Weapon rows 0-19 are swords (the skill dashes), 20-29 bows, 30-39 staffs.
    static const std::vector<CorpusCase> cases = {
        // Scans of each tier, from a new game to a level-400 knight.
        {"scan-new-game", BattleMode::Scan, 8801234567890, 0, 1, 0, -1, 0, 0, Player::Watches, 1,
         48, 6880788730752907547ull},
        {"scan-tier1-l30", BattleMode::Scan, 4901234567894, 1, 2, 30, 5, 3, 20, Player::FiresSkills,
         100, 40, 1008186733920124763ull},
        {"scan-tier2-l120", BattleMode::Scan, 9780201633610, 2, 3, 120, 26, 6, 0,
         Player::FiresSkills, 200, 40, 11586504478432702435ull},
        {"scan-tier2-l400", BattleMode::Scan, 5000112637922, 2, 3, 400, 19, 9, 300, Player::Watches,
         300, 32, 391658595466428524ull},
        {"scan-tier0-l8-pause", BattleMode::Scan, 12345678905, 0, 1, 8, -1, 0, 5,
         Player::PausesInIntro, 400, 24, 16202938853180935199ull},
        // Chapter stages across the table, won, lost and near even.
        {"chapter0-new-game", BattleMode::Chapter, 0, 0, 1, 0, -1, 0, 0, Player::Watches, 500, 24,
         9772142359914991600ull},
        {"chapter10-l12", BattleMode::Chapter, 10, 0, 2, 12, 2, 0, 12, Player::FiresSkills, 600, 24,
         11452799006505693313ull},
        {"chapter25-l40", BattleMode::Chapter, 25, 0, 3, 40, 32, 4, 0, Player::PausesInSkill, 700,
         24, 13523451867155230552ull},
        {"chapter40-l30-lost", BattleMode::Chapter, 40, 0, 3, 30, 8, 2, 25, Player::Watches, 800,
         24, 700398845248449371ull},
        {"chapter40-l200", BattleMode::Chapter, 40, 0, 3, 200, 30, 9, 0, Player::Watches, 900, 24,
         3875522595203588092ull},
        {"chapter60-l250", BattleMode::Chapter, 60, 0, 2, 250, 16, 7, 200, Player::FiresSkills,
         1000, 20, 10844105777525396942ull},
        {"chapter79-l400", BattleMode::Chapter, 79, 0, 3, 400, 19, 9, 400, Player::PausesInSkill,
         1100, 20, 15299305274309714563ull},
        {"chapter20-l25-long", BattleMode::Chapter, 20, 0, 1, 25, 3, 2, 25, Player::FiresSkills,
         1050, 10, 2399115671715054230ull},
        // Random dungeons.
        {"dungeon-new-game", BattleMode::Dungeon, 0, 0, 1, 0, -1, 0, 0, Player::Watches, 1200, 32,
         3753797744117521127ull},
        {"dungeon-l50", BattleMode::Dungeon, 0, 0, 2, 50, 14, 5, 40, Player::FiresSkills, 1300, 32,
         6776227456274187207ull},
        {"dungeon-l400", BattleMode::Dungeon, 0, 0, 3, 400, 39, 9, 0, Player::Watches, 1400, 24,
         9387189930800682712ull},
        // Duels against a friend's knight.
        {"duel-archer-l20", BattleMode::Duel, kArcherCode, 0, 1, 20, 4, 1, 0, Player::Watches, 1500,
         24, 149060962016623834ull},
        {"duel-strong-l100", BattleMode::Duel, 0, 0, 2, 100, 17, 9, 30, Player::FiresSkills, 1600,
         24, 18192963575471764247ull},
    };
    return cases;
}

class CorpusDigest {
public:
    void Add(const std::string& s) {
        for (unsigned char c : s) h_ = (h_ ^ c) * 1099511628211ull;
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 14695981039346656037ull;
};

SimulationSetup SetupOf(const CorpusCase& c) {
    SimulationSetup s;
    s.clock = kMidJulyNoon;
    s.speed = c.speed;
    s.request.mode = c.mode;
    if (c.mode == BattleMode::Scan) {
        s.request.barcode = c.number;
        s.request.tier = c.tier;
    } else if (c.mode == BattleMode::Chapter) {
        s.request.stage = static_cast<int>(c.number);
    } else if (c.mode == BattleMode::Duel) {
        s.request.duel_code = c.number != 0 ? c.number : static_cast<int64_t>(StrongDuelCode());
    }
    if (c.level != 0) s.party.level = c.level;
    const int level = c.level != 0 ? c.level : 1;
    if (c.weapon >= 0) {
        s.party.weapon = Kit(c.weapon, c.plus);
        s.party.armour = Kit(std::min(content::kArmorRows - 1, level / 4), c.plus);
        s.party.helmet = Kit(std::min(content::kHeadRows - 1, level / 3), c.plus);
    }
    MercenaryRecord m;
    if (c.mercenary != 0) {
        // A bow beside a sword or a staff, a sword beside a bow.
        m.level = c.mercenary;
        m.weapon_row = c.weapon >= 20 && c.weapon < 30 ? 8 : 22;
        m.armour_row = std::min(content::kArmorRows - 1, c.mercenary / 4);
        m.helmet_row = std::min(content::kHeadRows - 1, c.mercenary / 3);
        m.contracted = 1;
    }
    s.party.mercenary = m;
    // Enough action points for the heal.
    s.before_scene = [] { DataManager::get_instance()->APpresentSave(60); };
    return s;
}

bool SkillReady() {
    BattleScene* battle = BattleScene::running();
    BattleInterface* hud = BattleInterface::instance();
    if (battle == nullptr || hud == nullptr || battle->battle_state() != BattleScene::kRunning)
        return false;
    engine::Sprite* skill = hud->skill_button.get();
    return skill != nullptr && skill->isVisible() && skill->opacity() == 255 &&
           BattleTest::fighter(kFighterKnight).stun_timer < 1 && !battle->outcome().ended;
}

bool HealWanted() {
    BattleInterface* hud = BattleInterface::instance();
    if (hud == nullptr || !hud->heal_button || hud->heal_button->opacity() != 255) return false;
    const FightingValues& knight = BattleTest::fighter(kFighterKnight).stats;
    return knight.hp > 0 && knight.hp < knight.hp_max / 3;
}

// One battle played to its settled result, the player acting as the case says.
int Play(const CorpusCase& c, BattleSimulation& sim, long seed) {
    int fired = 0;
    sim.Start(seed);
    int pauseAt = c.player == Player::PausesInIntro ? 10 : -1;
    int resumeAt = -1;
    for (int t = 0; t < kSimulationTickLimit && !sim.Settled(); ++t) {
        if (t == pauseAt) {
            BattleTest::Back();
            resumeAt = t + 30;
            pauseAt = -1;
            continue;
        }
        if (t == resumeAt) {
            BattleTest::Back();
            resumeAt = -1;
            continue;
        }
        const bool acts = c.player == Player::FiresSkills || c.player == Player::PausesInSkill;
        if (acts && t > kIntroTicks && SkillReady()) {
            BattleTest::Tap(BattleInterface::instance()->skill_button->position());
            ++fired;
            if (c.player == Player::PausesInSkill) pauseAt = t + 8;
            continue;
        }
        if (c.player == Player::FiresSkills && t > kIntroTicks && HealWanted() &&
            BattleScene::running()->battle_state() == BattleScene::kRunning) {
            BattleTest::Tap({55, 30});
            continue;
        }
        sim.Step();
    }
    sim.Finish();
    return fired;
}

TEST_F(BattleTest, CombatLogCorpusPlaysEveryFightAsPinned) {
    const char* logPath = std::getenv("GW_CORPUS_LOG");
    std::ofstream log;
    if (logPath != nullptr) log.open(logPath);
    std::string moved;
    int defeats = 0, victories = 0, fired = 0, dashes = 0, meteorKillsAfterDefeat = 0;
    for (const CorpusCase& c : Corpus()) {
        const SimulationSetup s = SetupOf(c);
        BattleSimulation sim(s);
        CorpusDigest digest;
        for (long seed = c.first_seed; seed < c.first_seed + c.battles; ++seed) {
            fired += Play(c, sim, seed);
            bool knightDown = false, meteorAfter = false;
            for (const engine::Event& e : engine::EventLog::instance().events()) {
                if (e.kind != engine::EventKind::Battle) continue;
                const std::string line = std::to_string(e.tick) + " battle " + e.text + "\n";
                digest.Add(line);
                if (log.is_open()) log << c.name << " " << seed << " " << line;
                knightDown |= e.text == "dies knight";
                meteorAfter |= knightDown && e.text.rfind("hit monster", 0) == 0 &&
                               e.text.find("by=meteor") != std::string::npos;
                dashes += e.text.find("skill=1") != std::string::npos;
                defeats += e.text.rfind("end outcome=defeat", 0) == 0;
                victories += e.text.rfind("end outcome=victory", 0) == 0;
            }
            meteorKillsAfterDefeat += meteorAfter;
        }
        if (digest.value() != c.digest)
            moved += std::string("  ") + c.name + ": " + std::to_string(digest.value()) + "ull\n";
    }
    EXPECT_TRUE(moved.empty()) << "combat logs that changed (new digests):\n" << moved;
    // The corpus must keep reaching the paths it is there to guard.
    EXPECT_GT(defeats, 0);
    EXPECT_GT(victories, 0);
    EXPECT_GT(fired, 0);
    EXPECT_GT(dashes, 0);
    std::printf(
        "corpus: %d victories, %d defeats, %d skills fired, %d dash blows, %d meteor "
        "blows after the knight fell\n",
        victories, defeats, fired, dashes, meteorKillsAfterDefeat);
}

// The simulator makes no passing pictures; a watched battle makes its dust and haste puffs,
// whose pictures draw from the same random numbers as the fight. These cases, played with the
// puffs, must keep the digests pinned above: walking, dashing and hasted fighters, both sides,
// every speed and a duel.
TEST_F(BattleTest, CombatLogCorpusPlaysTheSameWithThePuffsShown) {
    const std::string watched[] = {"scan-tier1-l30", "chapter10-l12", "chapter79-l400",
                                   "dungeon-l50", "duel-strong-l100"};
    for (const std::string& name : watched) {
        SCOPED_TRACE(name);
        const auto c = std::find_if(Corpus().begin(), Corpus().end(),
                                    [&](const CorpusCase& k) { return k.name == name; });
        ASSERT_NE(c, Corpus().end());
        SimulationSetup s = SetupOf(*c);
        s.passing_pictures = true;
        BattleSimulation sim(s);
        CorpusDigest digest;
        for (long seed = c->first_seed; seed < c->first_seed + c->battles; ++seed) {
            Play(*c, sim, seed);
            for (const engine::Event& e : engine::EventLog::instance().events())
                if (e.kind == engine::EventKind::Battle)
                    digest.Add(std::to_string(e.tick) + " battle " + e.text + "\n");
        }
        EXPECT_EQ(digest.value(), c->digest);
    }
}

}  // namespace
}  // namespace battletest
