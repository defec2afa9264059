// Checks the files the build generated into the asset folder (GW_ASSETS) against what the
// game asks for: names, picture sizes the layouts depend on, animation frames, the knight's
// puppet parts, fonts and sounds.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/bitmap_font.h"

namespace fs = std::filesystem;

namespace {

// GW_ASSETS wins when it is set and not empty; otherwise the folder is "assets" under the test's
// build directory. An empty variable counts as unset, because an empty path would make every
// lookup relative to the working directory.
fs::path assetFolder() {
    const char* env = std::getenv("GW_ASSETS");
    if (env && *env) return env;
    return fs::path(GW_TEST_BINARY_DIR) / "assets";
}

// One manifest entry. Width and height mean something only when picture is true; for fonts, sounds
// and other files they stay 0.
struct Listed {
    int width = 0;
    int height = 0;
    bool picture = false;
};

// manifest.txt: "name WxH" for pictures, "name -" for everything else.
const std::map<std::string, Listed>& listing() {
    // Built on the first call and kept for the whole run, so the manifest is read once and every
    // test sees the same list. A file that cannot be opened gives an empty map, which
    // SetUpTestSuite turns into a failure.
    static const std::map<std::string, Listed> files = [] {
        std::map<std::string, Listed> out;
        std::ifstream in(assetFolder() / "manifest.txt");
        std::string name, size;
        // Each entry is two words separated by white space, so a file name containing a space
        // would shift every pair after it.
        while (in >> name >> size) {
            Listed entry;
            // "96x48" has its x at index 2 and splits into 96 and 48. "-" has no x, so the entry
            // stays a non-picture with zero sizes.
            size_t x = size.find('x');
            if (x != std::string::npos) {
                entry.picture = true;
                entry.width = std::stoi(size.substr(0, x));
                entry.height = std::stoi(size.substr(x + 1));
            }
            // If a name appears twice, the later line replaces the earlier one.
            out[name] = entry;
        }
        return out;
    }();
    return files;
}

// Asks the manifest only, not the disk. That the listed files really exist is checked by the first
// test, so the others can use this as a quick test of presence.
bool listed(const std::string& name) {
    return listing().count(name) != 0;
}

// Width and height from the IHDR chunk that opens every PNG file.
bool pngSize(const fs::path& path, int& width, int& height) {
    // The first 24 bytes are enough: 8 of signature, 4 of chunk length, the chunk type at 12, the
    // width at 16 and the height at 20. Nothing is decompressed, so checking every picture stays
    // cheap.
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    // A file shorter than the header is refused here, before width and height have been touched.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(kSignature, kSignature + 8, header) ||
        std::string(header + 12, header + 16) != "IHDR") {
        return false;
    }
    // PNG stores its integers with the highest byte first, whatever the machine does. The bytes 0,
    // 0, 2, 56 give 2 * 256 + 56 = 568.
    auto be32 = [&](int at) {
        return int(header[at]) << 24 | int(header[at + 1]) << 16 | int(header[at + 2]) << 8 |
               int(header[at + 3]);
    };
    width = be32(16);
    height = be32(20);
    return true;
}

// A decoded picture, row after row from the top with no padding between rows. An empty argb means
// the file could not be decoded, which is why tests check it or the size before measuring.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;
    uint8_t alpha(int x, int y) const {
        // Coordinates outside the picture read as transparent, so callers may probe around a point
        // near the edge without clamping first.
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return uint8_t(argb[size_t(y) * size_t(width) + size_t(x)] >> 24);
    }
};

// Any failure comes back as an empty 0 x 0 picture instead of an error, so the caller has to
// assert on the result.
Pixels decode(const std::string& name) {
    Pixels p;
    SDL_Surface* loaded = IMG_Load((assetFolder() / name).string().c_str());
    if (!loaded) return p;
    // Converting brings palette, grey and RGB files to one layout, so alpha is the top byte of
    // every pixel. The loaded surface is freed before the result is checked, so it is released on
    // the failure path as well.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return p;
    p.width = surface->w;
    p.height = surface->h;
    p.argb.resize(size_t(p.width) * size_t(p.height));
    // Rows are copied one at a time because pitch is in bytes and may be larger than 4 * width.
    // One block copy would carry any padding into the pixels and slant the picture.
    for (int y = 0; y < p.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        std::copy(row, row + p.width, p.argb.begin() + std::ptrdiff_t(y) * p.width);
    }
    SDL_FreeSurface(surface);
    return p;
}

// Pixels that differ clearly in colour or coverage.
int differingPixels(const Pixels& a, const Pixels& b) {
    // Pictures of different sizes cannot be compared pixel by pixel, so they count as different
    // over the whole area of the first.
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    int count = 0;
    for (size_t i = 0; i < a.argb.size(); ++i) {
        // Looks at blue, green, red and alpha in turn and leaves at the first one that is more
        // than 40 apart, so a pixel is counted once however many channels differ. A gap of exactly
        // 40 does not count.
        for (int shift = 0; shift < 32; shift += 8) {
            int ca = int(a.argb[i] >> shift & 0xFF), cb = int(b.argb[i] >> shift & 0xFF);
            if (std::abs(ca - cb) > 40) {
                ++count;
                break;
            }
        }
    }
    return count;
}

// All three numbers are always passed, and printf ignores those the pattern does not use, so
// "cat%d.png" works with the same call as "mob%d_%d_%d.png". Patterns may hold only int
// conversions, at most three, and the result is cut at 127 characters.
std::string format(const char* pattern, int a, int b = 0, int c = 0) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, a, b, c);
    return buffer;
}

// Monster groups 1–10 and which of their rows are large (the larger canvas and aura).
const int kGroupSizes[10] = {6, 7, 8, 9, 8, 7, 6, 5, 4, 4};
// Pairs of group and row, where the group counts from 1 and the row from 0. {4, 7} is therefore
// the picture mob4_8, and a lookup has to subtract 1 from the number in the file name.
const std::set<std::pair<int, int>> kLargeMonsters = {
    {4, 7}, {5, 4}, {5, 5}, {5, 6}, {6, 1}, {6, 2}, {6, 3},  {7, 0},  {7, 1},  {7, 2},
    {7, 3}, {8, 1}, {8, 2}, {8, 3}, {9, 2}, {9, 3}, {10, 0}, {10, 1}, {10, 2}, {10, 3}};
// Helmet rows worn over the knight's own hair.
bool isHairRow(int row) {
    // Rows count from 0 while file names count from 1: row 34 is hair35_1.png, and the last hair
    // row, 121, is hair122_1.png.
    return (row >= 0 && row <= 3) || row == 34 || row == 35 || row == 48 || row == 49 ||
           row == 57 || row == 58 || (row >= 74 && row <= 76) || (row >= 82 && row <= 91) ||
           (row >= 98 && row <= 100) || (row >= 119 && row <= 121);
}

// Gives the tests one shared check, run once before the first of them: without a manifest the
// loops over listing() would have nothing to visit and would pass.
class GeneratedAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_FALSE(listing().empty()) << "no manifest.txt in " << assetFolder();
    }
};

TEST_F(GeneratedAssets, EveryListedFileExistsAndEveryPictureHasItsListedSize) {
    for (const auto& [name, entry] : listing()) {
        fs::path path = assetFolder() / name;
        // Stops the test at a missing file, because fs::file_size throws when there is nothing to
        // measure.
        ASSERT_TRUE(fs::is_regular_file(path)) << name;
        EXPECT_GT(fs::file_size(path), 0u) << name;
        // Fonts, sounds and other non-pictures need only exist and hold some bytes here; their
        // contents are looked at in the tests further down.
        if (!entry.picture) continue;
        int w = 0, h = 0;
        ASSERT_TRUE(pngSize(path, w, h)) << name << " is not a PNG";
        EXPECT_EQ(w, entry.width) << name;
        EXPECT_EQ(h, entry.height) << name;
    }
}

TEST_F(GeneratedAssets, EveryFamilyTheGameAsksForIsThereAtTheSizesItsLayoutsUse) {
    struct Expect {
        std::string name;
        int width = 0;  // 0: the layouts do not fix it
        int height = 0;
    };
    std::vector<Expect> expected = {
        // Sizes given outright, and the popups whose children are placed in them.
        {"yesno_background.png", 420, 192},
        {"popup_tuto01kr.png", 520, 192},
        {"popup_tuto01en.png", 520, 192},
        {"popup_tuto01jp.png", 520, 192},
        {"popup_tuto17kr.png", 520, 192},
        {"popup_tuto17en.png", 520, 192},
        {"popup_tuto17jp.png", 520, 192},
        {"black.png", 568, 320},
        {"middleland.png", 568, 320},
        {"main_background.png", 568, 320},
        {"bg_1.png", 568, 320},
        {"bg_3.png", 568, 320},
        {"title_background.png", 568, 320},
        // Knight parts share one canvas so their offsets line up.
        {"armor1_1.png", 76, 56},
        {"helm128_4.png", 76, 56},
        {"hair1_1.png", 76, 56},
        {"hair122_4.png", 76, 56},
        // Everything else by family: each with its extreme values.
        {"weapon1.png"},
        {"weapon40.png"},
        {"armor100.png"},
        {"helm1.png"},
        {"helm128.png"},
        {"bowstring_1.png"},
        {"bowstring_2.png"},
        {"mark_boss.png"},
        {"bossfx1_1.png"},
        {"bossfx2_4.png"},
        {"bowfx1_1.png"},
        {"bowfx8_2.png"},
        {"magicfx8_2.png"},
        {"firemagicfx1_2.png"},
        {"firemagicfx8_1.png"},
        {"icemagicfx8_2.png"},
        {"axefx8.png"},
        {"poisonbreathfx8.png"},
        {"icebreathfx1.png"},
        {"firebreathfx8.png"},
        {"swordfx8.png"},
        {"spearfx1.png"},
        {"bitefx8.png"},
        {"clawfx1.png"},
        {"hitfx8.png"},
        {"swordattack1_1.png"},
        {"swordattack5_4.png"},
        {"magicattack1_2.png"},
        {"magicattack5_3.png"},
        {"bowattack.png"},
        {"bowattack1.png"},
        {"bowattack2.png"},
        {"explosionfx1.png"},
        {"explosionfx2.png"},
        {"healfx_4.png"},
        {"stunfx_1.png"},
        {"firefx_4.png"},
        {"poisonfx_1.png"},
        {"freezefx.png"},
        {"disguardfx.png"},
        {"disattackfx.png"},
        {"criticalfx.png"},
        {"blockfx.png"},
        {"dustfx.png"},
        {"accelfx.png"},
        {"maindustfx.png"},
        {"energyfx1_1.png"},
        {"energyfx1_4.png"},
        {"energyfx2.png"},
        {"meteo1.png"},
        {"meteofx1.png"},
        {"meteofx2.png"},
        {"effectgacha1.png"},
        {"effectgacha2.png"},
        {"bg_floor1.png"},
        {"bg_floor3.png"},
        {"hp_background.png"},
        {"hp_army.png"},
        {"hp_mob.png"},
        {"hp_damage.png"},
        {"button_pause.png"},
        {"button_speed01.png"},
        {"button_speed22.png"},
        {"button_heal_1.png"},
        {"button_heal_2.png"},
        {"button_go1p1.png"},
        {"button_go1p2.png"},
        {"button_gowhite.png"},
        {"button_gotimer.png"},
        {"button_p_abandon.png"},
        {"button_p_resume.png"},
        {"result_win.png"},
        {"result_lose.png"},
        {"win_background.png"},
        {"lose_background.png"},
        {"button_resultmainmenu.png"},
        {"result_exp.png"},
        {"result_levelup0.png"},
        {"result_levelup1.png"},
        {"getgold.png"},
        {"getpotion.png"},
        {"getap.png"},
        {"info_attack.png"},
        {"info_speed.png"},
        {"info_defence.png"},
        {"info_weight.png"},
        {"info_hp.png"},
        {"info_critical.png"},
        {"attacktype01.png"},
        {"attacktype03.png"},
        {"Rank_1.png"},
        {"Rank_5.png"},
        {"Ranksmall_1.png"},
        {"Ranksmall_5.png"},
        {"mark_sword01.png"},
        {"mark_sword07.png"},
        {"mark_armor01.png"},
        {"mark_armor07.png"},
        {"popup_iteminfo1.png"},
        {"popup_iteminfo3.png"},
        {"popup_forge.png"},
        {"popup_bar.png"},
        {"selecttitle_background.png"},
        {"list_title.png"},
        {"list_title_selected.png"},
        {"button_close.png"},
        {"button_ok.png"},
        {"button_ok2.png"},
        {"button_yes.png"},
        {"button_no.png"},
        {"button_nothanks.png"},
        {"button_cashfinish.png"},
        {"button_goldfinish.png"},
        {"shop_tap1.png"},
        {"shop_tap4_pushed.png"},
        {"forge_tap1.png"},
        {"forge_tap5_pushed.png"},
        {"home_tap1.png"},
        {"home_tap5_pushed.png"},
        {"library_tap1.png"},
        {"library_tap2_pushed.png"},
        {"button_rewardget.png"},
        {"button_rewardgetoff.png"},
        {"toggle_bgm_on.png"},
        {"toggle_bgm_off.png"},
        {"toggle_soundfx_on.png"},
        {"toggle_soundfx_off.png"},
        {"button_facebook_in.png"},
        {"button_facebook_off.png"},
        {"button_googleranking.png"},
        {"button_googleachievements.png"},
        {"button_moregame.png"},
        {"options_background.png"},
        {"top_background.png"},
        {"top_exp.png"},
        {"button_useap.png"},
        {"cat1.png"},
        {"cat4.png"},
        {"chicken4.png"},
        {"fairy1.png"},
        {"fairy8.png"},
        {"timer.png"},
        {"timerfinished.png"},
        {"mnpc_weapon4.png"},
        {"mnpc_armor1.png"},
        {"mnpc_helmet4.png"},
        {"mnpc_weapon_work1.png"},
        {"mnpc_armor_work4.png"},
        {"mnpc_helmet_work4.png"},
        {"mnpc_collections4.png"},
        {"mnpc_pub4.png"},
        {"mnpc_shop1.png"},
        {"npc_weapon1.png"},
        {"npc_armor4.png"},
        {"npc_helmet4.png"},
        {"npc_shop4.png"},
        {"npc_collections1.png"},
        {"npc_pub4.png"},
        {"button_novice.png"},
        {"button_camera.png"},
        {"button_highlevel.png"},
        {"button_helmet.png"},
        {"button_armor.png"},
        {"button_weapon.png"},
        {"button_home.png"},
        {"button_collections.png"},
        {"button_shop.png"},
        {"button_options.png"},
        {"button_random.png"},
        {"button_bar.png"},
        {"button_campaign.png"},
        {"button_pvp.png"},
        {"apsign.png"},
        {"arrow_tuto.png"},
        {"notification.png"},
        {"notification_quest.png"},
        {"daily_background.png"},
        {"list_daily1.png"},
        {"list_daily5.png"},
        {"list_dailyok1.png"},
        {"list_dailyok5.png"},
        {"cover.png"},
        {"popup_camera.png"},
        {"button_abandon.png"},
        {"button_abandon30.png"},
        {"button_battle.png"},
        {"button_weapon1.png"},
        {"button_weapon3.png"},
        {"button_weaponsel.png"},
        {"chapter_background.png"},
        {"arrow.png"},
        {"button_chaptermainmenu.png"},
        {"info_monster.png"},
        {"title_daily.png"},
        {"info_daily.png"},
        {"potion.png"},
        {"gold.png"},
        {"cash.png"},
        {"gold1.png"},
        {"gold3.png"},
        {"ap1.png"},
        {"ap4.png"},
        {"gacha1.png"},
        {"gacha2.png"},
        {"list_background.png"},
        {"moblist_background.png"},
        {"list_coverbottom.png"},
        {"collections_background.png"},
        {"shop_background.png"},
        {"pub_background.png"},
        {"home_background.png"},
        {"weapon_background.png"},
        {"armor_background.png"},
        {"helmet_background.png"},
        {"button_mainmenu.png"},
        {"info_home.png"},
        {"button_iteminfo.png"},
        {"button_shopget.png"},
        {"button_sell.png"},
        {"button_shopbuy.png"},
        {"button_equip.png"},
        {"button_gold.png"},
        {"button_cash.png"},
        {"button_get.png"},
        {"button_hire.png"},
        {"button_lvup.png"},
        {"button_rehire.png"},
        {"button_refresh.png"},
        {"list_mob.png"},
        {"title.png"},
        {"title_kr.png"},
        {"title_jp.png"},
        {"logo.png"},
        {"logo_studio.png"},
        {"middleland2.png"},
        {"title_pvp.png"},
        {"vs.png"},
        {"pvpalert_kr.png"},
        {"pvpalert_en.png"},
        {"pvpalert_jp.png"}};
    // List rows are 340 × 108 with their buttons placed inside them.
    for (const char* row :
         {"list_weaponsave", "list_armorsave", "list_helmetsave", "list_empty", "list_weaponhome",
          "list_armorhome", "list_helmethome", "list_weaponhome_equiped", "list_armorhome_equiped",
          "list_helmethome_equiped", "list_addslot", "list_weaponforge", "list_armorforge",
          "list_helmetforge", "list_bar", "list_bar_empty", "list_bar_equiped"}) {
        expected.push_back({std::string(row) + ".png", 340, 108});
    }
    for (int k = 1; k <= 17; ++k) {
        for (const char* lang : {"kr", "en", "jp"}) {
            expected.push_back({format("popup_tuto%02d", k) + lang + ".png", 520, 192});
        }
    }
    for (const Expect& e : expected) {
        ASSERT_TRUE(listed(e.name)) << e.name << " is not generated";
        int w = 0, h = 0;
        ASSERT_TRUE(pngSize(assetFolder() / e.name, w, h)) << e.name;
        if (e.width) {
            EXPECT_EQ(w, e.width) << e.name;
            EXPECT_EQ(h, e.height) << e.name;
        }
    }
}

TEST_F(GeneratedAssets, MonstersCoverEveryGroupAndRowWithFourFramesOnTheirSizeOfCanvas) {
    for (int group = 1; group <= 10; ++group) {
        for (int number = 1; number <= kGroupSizes[group - 1]; ++number) {
            // The number in the file name counts from 1 and the table from 0: mob4_8 looks up {4,
            // 7} and is large, while mob4_7 looks up {4, 6} and is not.
            bool large = kLargeMonsters.count({group, number - 1}) != 0;
            for (int frame = 1; frame <= 4; ++frame) {
                std::string name = format("mob%d_%d_%d.png", group, number, frame);
                // Has to stop the test, since at() on the next check throws for a name that is not
                // in the map.
                ASSERT_TRUE(listed(name)) << name;
                // Status marks sit at x 48 or 60 of the monster picture: its centre.
                EXPECT_EQ(listing().at(name).width, large ? 120 : 96) << name;
            }
        }
        // The number just past the end must not exist, so a group that grows without kGroupSizes
        // being updated is noticed. Group 1 has 6 monsters, so mob1_7_1.png must be missing.
        EXPECT_FALSE(listed(format("mob%d_%d_1.png", group, kGroupSizes[group - 1] + 1)));
    }
}

TEST_F(GeneratedAssets, EquipmentPicturesCoverEveryTableRowAndHairOnlyTheHairRows) {
    for (int w = 1; w <= 40; ++w) EXPECT_TRUE(listed(format("weapon%d.png", w))) << w;
    // The same check past the end as for the monsters: an extra weapon means the counts in this
    // test no longer match the generated set.
    EXPECT_FALSE(listed("weapon41.png"));
    for (int a = 1; a <= 100; ++a) {
        EXPECT_TRUE(listed(format("armor%d.png", a))) << a;
        for (int f = 1; f <= 4; ++f)
            EXPECT_TRUE(listed(format("armor%d_%d.png", a, f))) << a << " " << f;
    }
    EXPECT_FALSE(listed("armor101.png"));
    for (int row = 0; row < 128; ++row) {
        EXPECT_TRUE(listed(format("helm%d.png", row + 1))) << row;
        for (int f = 1; f <= 4; ++f) {
            EXPECT_TRUE(listed(format("helm%d_%d.png", row + 1, f))) << row;
            // Compares both ways: a hair row without hair fails, and so does hair for a row that
            // should have none. Row 3 needs hair4_1.png to hair4_4.png, while row 4 must not have
            // hair5_1.png.
            EXPECT_EQ(listed(format("hair%d_%d.png", row + 1, f)), isHairRow(row))
                << "hair for row " << row;
        }
    }
}

TEST_F(GeneratedAssets, AnimationFramesDifferVisibly) {
    struct Family {
        std::string pattern;  // one %d: the frame
        int frames;
    };
    std::vector<Family> families = {{"healfx_%d.png", 4},       {"stunfx_%d.png", 4},
                                    {"firefx_%d.png", 4},       {"poisonfx_%d.png", 4},
                                    {"bossfx1_%d.png", 4},      {"bossfx2_%d.png", 4},
                                    {"energyfx1_%d.png", 4},    {"cat%d.png", 4},
                                    {"chicken%d.png", 4},       {"fairy%d.png", 8},
                                    {"npc_weapon%d.png", 4},    {"npc_pub%d.png", 4},
                                    {"mnpc_shop%d.png", 4},     {"mnpc_weapon_work%d.png", 4},
                                    {"bowfx1_%d.png", 2},       {"magicfx3_%d.png", 2},
                                    {"firemagicfx1_%d.png", 2}, {"icemagicfx1_%d.png", 2},
                                    {"button_go1p%d.png", 2},   {"armor1_%d.png", 4},
                                    {"armor100_%d.png", 4},     {"helm1_%d.png", 4},
                                    {"helm43_%d.png", 4},       {"helm70_%d.png", 4},
                                    {"hair1_%d.png", 4},        {"hair120_%d.png", 4}};
    for (int group = 1; group <= 10; ++group) {
        for (int number = 1; number <= kGroupSizes[group - 1]; ++number) {
            // Group and number are filled in first and the frame's %d is joined on afterwards,
            // because format would otherwise replace it too. Group 2, number 3 gives the pattern
            // "mob2_3_%d.png".
            families.push_back({format("mob%d_%d_", group, number) + "%d.png", 4});
        }
    }
    for (const Family& family : families) {
        std::vector<Pixels> frames;
        for (int f = 1; f <= family.frames; ++f) {
            frames.push_back(decode(format(family.pattern.c_str(), f)));
            // Two pictures that failed to decode would have no differing pixels and be reported as
            // looking alike, so the failure is named here first.
            ASSERT_FALSE(frames.back().argb.empty()) << format(family.pattern.c_str(), f);
        }
        for (size_t i = 0; i < frames.size(); ++i) {
            // Every pair is compared, not just neighbours, so a frame that returns later in the
            // cycle is caught too. Four frames make 6 pairs, and the eight fairy frames make 28.
            for (size_t j = i + 1; j < frames.size(); ++j) {
                EXPECT_GE(differingPixels(frames[i], frames[j]), 20)
                    << family.pattern << " frames " << i + 1 << " and " << j + 1 << " look alike";
            }
        }
    }
}

TEST_F(GeneratedAssets, ArmourHandsSitWhereThePuppetPutsTheWeapon) {
    // Weapon centres of the party puppet (x, y up from the bottom) by frame: sword and bow
    // while walking, the bow while drawing, sword and bow while hurt.
    struct Point {
        int frame, x, y;
    };
    // The y values count up from the bottom edge while pixel rows count down from the top, so the
    // loop below turns them over: y 21 on a picture 56 high is row 35.
    const Point holds[] = {{1, 20, 21}, {1, 43, 15}, {3, 43, 16}, {4, 14, 22}, {4, 37, 16}};
    // Steps of 9 visit 12 suits, from 1, 10 and 19 up to 100, so both ends of the range are
    // included without decoding all hundred.
    for (int a = 1; a <= 100; a += 9) {
        for (const Point& p : holds) {
            Pixels armour = decode(format("armor%d_%d.png", a, p.frame));
            // The flip below uses 56 as the height, so any other height would probe the wrong
            // rows. A picture that failed to decode has height 0 and stops here too.
            ASSERT_EQ(armour.height, 56);
            bool covered = false;
            // Searches the 7 x 7 square around the weapon's centre and stops at the first pixel
            // that is more than half opaque, so the hand may sit up to 3 pixels off in either
            // direction.
            for (int dy = -3; dy <= 3 && !covered; ++dy) {
                for (int dx = -3; dx <= 3 && !covered; ++dx) {
                    covered = armour.alpha(p.x + dx, 56 - p.y + dy) > 128;
                }
            }
            EXPECT_TRUE(covered) << "armor" << a << "_" << p.frame << " has no hand near (" << p.x
                                 << ", " << p.y << ")";
        }
    }
    // The head carries the stun mark at (38, 48): it reaches up to there, not far beyond.
    Pixels head = decode("helm4_1.png");
    bool near = false;
    // Heights 50 down to 44 above the bottom are rows 6 to 12, a band around the mark's row 8. One
    // solid pixel in column 38 or 40 is enough.
    for (int y = 56 - 50; y <= 56 - 44; ++y)
        near = near || head.alpha(38, y) > 128 || head.alpha(40, y) > 128;
    EXPECT_TRUE(near);
}

TEST_F(GeneratedAssets, FontsAreThereAndTheBitmapFontMeasures) {
    for (const char* ttf : {"fonts/BMHANNA_11yrs_ttf.ttf", "fonts/PixelMplus10-Regular.ttf"}) {
        ASSERT_TRUE(listed(ttf)) << ttf;
        std::ifstream in(assetFolder() / ttf, std::ios::binary);
        unsigned char magic[4] = {};
        in.read(reinterpret_cast<char*>(magic), 4);
        // A TrueType file opens with the bytes 0, 1, 0, 0 or the word "true", and an OpenType file
        // with CFF outlines opens with "OTTO". If the read fails the bytes stay 0, which matches
        // none of them.
        bool trueType = (magic[0] == 0 && magic[1] == 1 && magic[2] == 0 && magic[3] == 0) ||
                        std::string(magic, magic + 4) == "true" ||
                        std::string(magic, magic + 4) == "OTTO";
        EXPECT_TRUE(trueType) << ttf;
        EXPECT_GT(fs::file_size(assetFolder() / ttf), 100000u) << ttf;
    }
    ASSERT_TRUE(listed("fonts/fontretina.fnt"));
    engine::BitmapFont::clearCache();
    auto font = engine::BitmapFont::load((assetFolder() / "fonts/fontretina.fnt").string());
    ASSERT_NE(font, nullptr);
    // 32 to 126 are the printable ASCII characters, from the space to the tilde. The second loop
    // below uses these glyphs without checking them again.
    for (uint32_t c = 32; c <= 126; ++c) EXPECT_NE(font->glyph(c), nullptr) << "character " << c;
    // The checks after this look at page 0 only and hold every glyph against one page size, so a
    // second page would make them meaningless.
    ASSERT_EQ(font->pages().size(), 1u);
    // The font names its page without a folder, while the manifest lists it under "fonts/", so the
    // prefix is added before the lookup.
    std::string page = "fonts/" + font->pages()[0];
    ASSERT_TRUE(listed(page));
    EXPECT_EQ(listing().at(page).width, font->pageWidth());
    EXPECT_EQ(listing().at(page).height, font->pageHeight());
    // Glyph rectangles stay on the page.
    for (uint32_t c = 32; c <= 126; ++c) {
        const engine::BitmapGlyph* g = font->glyph(c);
        EXPECT_LE(g->x + g->width, font->pageWidth());
        EXPECT_LE(g->y + g->height, font->pageHeight());
    }
    // Measured at half scale: the height must be half the line height whatever the text is, and
    // one more digit must make the text wider.
    engine::Size digits = font->measure("123", 0.5f);
    EXPECT_GT(digits.width, 0);
    EXPECT_FLOAT_EQ(digits.height, float(font->lineHeight()) * 0.5f);
    EXPECT_GT(font->measure("1234", 0.5f).width, digits.width);
    engine::BitmapFont::clearCache();
}

// Holds the audio subsystem and the mixer open for as long as the object lives. The sound test
// keeps one on its stack, so the mixer is closed on every way out of the test, including a failed
// assertion.
class MixerSession {
public:
    MixerSession() {
        // SDL's dummy driver lets the sounds load on a machine without a sound card. It has to be
        // set before the audio subsystem starts, which is when SDL picks its driver; the last
        // argument replaces any value already set.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The device is opened only if the subsystem started, and open_ is true only when both
        // steps worked. A constructor cannot fail a test by itself, so the test asks open().
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    ~MixerSession() {
        // The mixer is closed before the subsystem beneath it is shut down, and only if it was
        // opened.
        if (open_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool open() const { return open_; }

private:
    bool open_ = false;
};

TEST_F(GeneratedAssets, EverySoundPlaysInTheMixerUnderTheNameTheGameUses) {
    const char* effects[] = {"button1.wav", "button2.wav", "anvil.wav", "atk1.wav",  "dmg1.wav",
                             "dmg2.wav",    "dmg3.wav",    "dmg11.wav", "dmg12.wav", "cri1.wav",
                             "cri2.wav",    "cri3.wav",    "cri4.wav",  "cri5.wav",  "cri7.wav",
                             "cri8.wav",    "cri9.wav",    "cri10.wav", "cri11.wav", "lvup.wav",
                             "potion.wav",  "success.wav"};
    const char* music[] = {"bgm1.mp3", "bgm2.mp3", "bgm3.mp3"};
    MixerSession mixer;
    ASSERT_TRUE(mixer.open()) << Mix_GetError();
    // Holds the whole contents of each effect seen so far. Inserting bytes that are already there
    // reports false, which exposes a sound copied under a second name.
    std::set<std::string> heard;
    for (const char* name : effects) {
        ASSERT_TRUE(listed(name)) << name;
        Mix_Chunk* chunk = Mix_LoadWAV((assetFolder() / name).string().c_str());
        ASSERT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        // alen counts bytes after conversion to the mixer's format. At 44100 Hz with two 16-bit
        // channels a sample frame takes 4 bytes, so 1000 bytes are 250 frames, about 6
        // milliseconds: the sound must be more than an empty shell.
        EXPECT_GT(chunk->alen, 1000u) << name;
        // Short distinct tones: no two effects are the same file.
        std::ifstream in(assetFolder() / name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_TRUE(heard.insert(bytes.str()).second) << name << " repeats another sound";
        EXPECT_EQ(bytes.str().substr(0, 4), "RIFF") << name;
        Mix_FreeChunk(chunk);
    }
    for (const char* name : music) {
        ASSERT_TRUE(listed(name)) << name;
        std::string path = (assetFolder() / name).string();
        // The game's backend opens music by its contents; a few seconds that loop.
        Mix_Music* byContents = Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
        // The 1 passed to the load hands the open file to the mixer, which closes it, so nothing
        // here has to.
        ASSERT_NE(byContents, nullptr) << name << ": " << Mix_GetError();
        // The mixer reports -1 when it cannot tell the length, and that fails the lower bound.
        double seconds = Mix_MusicDuration(byContents);
        EXPECT_GE(seconds, 3.0) << name;
        EXPECT_LE(seconds, 12.0) << name;
        Mix_FreeMusic(byContents);
        // Real MP3 data (the generator built with LAME) also opens by its ".mp3" name, which
        // makes the mixer expect MP3 whatever the contents.
        std::ifstream in(path, std::ios::binary);
        unsigned char head[2] = {};
        in.read(reinterpret_cast<char*>(head), 2);
        // An MP3 frame starts with eleven set bits: a full 0xFF and the top three bits of the next
        // byte. 0xFF 0xFB passes, since 0xFB & 0xE0 is 0xE0. The data must start directly with a
        // frame, because a leading ID3 tag begins with "ID" and matches neither branch.
        if (head[0] == 0xFF && (head[1] & 0xE0) == 0xE0) {
            Mix_Music* byName = Mix_LoadMUS(path.c_str());
            ASSERT_NE(byName, nullptr) << name << ": " << Mix_GetError();
            EXPECT_EQ(Mix_GetMusicType(byName), MUS_MP3) << name;
            // Both ways of opening must give the same length to within a hundredth of a second, so
            // the name does not change how the data is read.
            EXPECT_NEAR(Mix_MusicDuration(byName), seconds, 0.01) << name;
            Mix_FreeMusic(byName);
        } else {
            // WAV data under the .mp3 name is accepted too: its first two bytes are the "RI" of
            // "RIFF". Opening by name is not tried in that case, because the mixer would expect
            // MP3.
            EXPECT_EQ(std::string(head, head + 2), "RI") << name << " is neither MP3 nor WAV";
        }
    }
}

}  // namespace

namespace {

// The largest alpha on the picture's outermost ring of pixels.
int edgeAlpha(const Pixels& p) {
    // A picture that failed to decode gives 0, the same as one with a clear border, so callers
    // must rule that out first. Corners are visited twice, which does not change a maximum.
    int most = 0;
    for (int x = 0; x < p.width; ++x)
        most = std::max({most, int(p.alpha(x, 0)), int(p.alpha(x, p.height - 1))});
    for (int y = 0; y < p.height; ++y)
        most = std::max({most, int(p.alpha(0, y)), int(p.alpha(p.width - 1, y))});
    return most;
}

}  // namespace

TEST_F(GeneratedAssets, TheGameLogoCoversTheStudioLogoWholeAsItFadesIn) {
    const Pixels logo = decode("logo.png");
    const Pixels studio = decode("logo_studio.png");
    // Also stops a logo that failed to decode: with a size of 0 the loop over its pixels would
    // check nothing and pass.
    ASSERT_EQ(logo.width, 568);
    ASSERT_EQ(logo.height, 320);
    EXPECT_EQ(studio.width, logo.width);
    EXPECT_EQ(studio.height, logo.height);
    // One pixel below full opacity would let the studio logo show through. The assertion ends the
    // test at the first such pixel rather than reporting up to 568 * 320 = 181760 of them.
    for (int y = 0; y < logo.height; ++y)
        for (int x = 0; x < logo.width; ++x) ASSERT_EQ(logo.alpha(x, y), 255) << x << "," << y;
}

TEST_F(GeneratedAssets, TitleGlowsFadeOutInsideTheirPictures) {
    // A glow cut at the picture's edge shows on the title screen as a translucent box.
    for (const char* name : {"title.png", "title_kr.png", "title_jp.png"}) {
        const Pixels p = decode(name);
        // Without this a picture that did not load would pass the next check, since its edge alpha
        // is 0.
        ASSERT_FALSE(p.argb.empty()) << name;
        EXPECT_EQ(edgeAlpha(p), 0) << name;
        int lit = 0;  // and there is a glow: half-covered pixels around the words
        // Counts alphas from 1 to 199, which leaves out both the empty background and the solid
        // letters. More than a tenth of the picture must be like that, so removing the glow is no
        // way to pass the edge check.
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) lit += p.alpha(x, y) > 0 && p.alpha(x, y) < 200;
        EXPECT_GT(lit, p.width * p.height / 10) << name;
    }
}

namespace {

// The longest run of clearly visible pixels along any row (or any column).
int longestRun(const Pixels& p, bool alongRows) {
    // The outer loop picks the line and the inner one walks along it, so one pair of loops serves
    // both directions; only the order of the coordinates changes.
    const int outer = alongRows ? p.height : p.width, inner = alongRows ? p.width : p.height;
    int best = 0;
    for (int o = 0; o < outer; ++o) {
        int run = 0;
        for (int i = 0; i < inner; ++i) {
            const uint8_t a = alongRows ? p.alpha(i, o) : p.alpha(o, i);
            // A faint pixel sets the run back to 0. Alphas 0, 200, 200, 50, 200 give runs 0, 1, 2,
            // 0, 1, so the longest is 2.
            run = a > 100 ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

// The alpha-weighted mean x, as a share of the width.
double centroidX(const Pixels& p) {
    // Each pixel counts at its centre, x + 0.5, so an evenly filled picture gives exactly one
    // half. With width 4 the centres add up to 8, the mean is 2, and 2 / 4 = 0.5. A fully
    // transparent picture gives 0, which fails the callers' check for more than 0.5.
    double mass = 0, moment = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            mass += p.alpha(x, y);
            moment += double(p.alpha(x, y)) * (x + 0.5);
        }
    return mass > 0 ? moment / mass / p.width : 0;
}

}  // namespace

TEST_F(GeneratedAssets, StatusAurasAreDrawnAtTwiceTheSizeTheyAreShownAtWithGlowsInside) {
    // The game shows them at half scale: a heal aura of 96 × 128 covers 48 × 64 points.
    struct Aura {
        const char* pattern;
        int width, height;
        bool glowInside;  // heal and poison glow softly; none of it may be cut at the edge
    };
    for (const Aura& a :
         {Aura{"healfx_%d.png", 96, 128, true}, Aura{"poisonfx_%d.png", 96, 128, true},
          Aura{"firefx_%d.png", 96, 128, false}, Aura{"stunfx_%d.png", 96, 48, false}}) {
        for (int frame = 1; frame <= 4; ++frame) {
            const std::string name = format(a.pattern, frame);
            // Adds the file name to every failure in this round, since the checks below carry no
            // message of their own.
            SCOPED_TRACE(name);
            const Pixels p = decode(name);
            // The sizes are asserted before the edge is examined, because a picture that did not
            // load would have a clear edge.
            ASSERT_EQ(p.width, a.width);
            ASSERT_EQ(p.height, a.height);
            // Fire and stun marks may touch the border, so only the two soft glows are held to a
            // clear edge.
            if (a.glowInside) {
                EXPECT_EQ(edgeAlpha(p), 0);
            }
        }
    }
}

TEST_F(GeneratedAssets, ThePhysicsHitPointsAwayFromTheStrikerAtItsLeftEdge) {
    // CPysicsEffect anchors the picture's left middle on the striker, so its head must be on
    // the right: most of its weight there, a point at the right edge, a shaft at the left.
    for (int k = 1; k <= 8; ++k) {
        const std::string name = format("hitfx%d.png", k);
        SCOPED_TRACE(name);
        const Pixels p = decode(name);
        // With the width fixed at 80, the probes below fall on known columns: 77 for the point, 8
        // and 32 for the shaft, and 48 for the head.
        ASSERT_EQ(p.width, 80);
        const int cy = p.height / 2;
        EXPECT_GT(centroidX(p), 0.5);
        EXPECT_GT(p.alpha(p.width - 3, cy), 100) << "the point";
        // Same column as the point but near the top of the picture: it must be empty, so the right
        // end is a tip at mid-height and not a full-height block.
        EXPECT_EQ(p.alpha(p.width - 3, 2), 0);
        EXPECT_GT(p.alpha(1, cy), 100) << "the shaft starts at the striker";
        // Counts the clearly visible pixels in one column, which is the thickness of the shape
        // there.
        auto rowsAt = [&](int x) {
            int rows = 0;
            for (int y = 0; y < p.height; ++y) rows += p.alpha(x, y) > 100;
            return rows;
        };
        // Two columns along the shaft, at a tenth and at four tenths of the width, may differ by
        // at most 2 rows.
        const int nearStriker = rowsAt(p.width / 10), midShaft = rowsAt(p.width * 4 / 10);
        EXPECT_LE(std::abs(midShaft - nearStriker), 2) << "a shaft keeps its width";
        // At six tenths the head must be more than twice as thick as the shaft: a shaft of 6 rows
        // needs a head of at least 13.
        EXPECT_GT(rowsAt(p.width * 6 / 10), midShaft * 2) << "the head is wider than the shaft";
    }
}

TEST_F(GeneratedAssets, TheSpeedStreaksLieLevelWithTheDash) {
    const Pixels p = decode("accelfx.png");
    ASSERT_FALSE(p.argb.empty());
    EXPECT_GT(p.width, p.height) << "a horizontal dash leaves a wide, flat trail";
    // Together these two checks fix the direction: some row must hold an unbroken streak at least
    // half the picture wide, while no column may have a run longer than a quarter of its height. A
    // solid block would pass the first and fail the second.
    EXPECT_GE(longestRun(p, true), p.width / 2) << "streaks run along the rows";
    EXPECT_LE(longestRun(p, false), p.height / 4) << "and are thin across them";
    EXPECT_GT(centroidX(p), 0.5) << "bright at the runner's end, on the right";
}

namespace {

// 0–255 brightness of one pixel, as the eye weighs the channels.
int luminance(const Pixels& p, int x, int y) {
    const uint32_t c = p.argb[size_t(y) * size_t(p.width) + size_t(x)];
    return int(0.299 * double(c >> 16 & 0xFF) + 0.587 * double(c >> 8 & 0xFF) +
               0.114 * double(c & 0xFF));
}

// The mean brightness of a box given as the layouts measure it: x from the left, y up from
// the bottom edge.
int meanLuminance(const Pixels& p, int x, int yUp, int w, int h) {
    long sum = 0;
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w; ++i) sum += luminance(p, x + i, p.height - 1 - (yUp + y));
    return int(sum / (long(w) * h));
}

}  // namespace

TEST_F(GeneratedAssets, TheInfoBarMarksWhatItsNumbersCount) {
    // Gold, action points and potions are bare numbers on the bar; a pictogram stands just
    // left of each, where the bar is otherwise plain.
    const Pixels p = decode("top_background.png");
    ASSERT_EQ(p.width, 568);
    const int plain = meanLuminance(p, 200, 12, 8, 8);
    for (int x : {95, 268, 443}) {
        SCOPED_TRACE(x);
        EXPECT_GT(std::abs(meanLuminance(p, x - 3, 13, 6, 6) - plain), 40);
    }
}

namespace {

// Whether two pixels differ clearly in some channel.
bool clearlyDiffer(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 50) return true;
    return false;
}

uint32_t pixel(const Pixels& p, int x, int yUp) {
    return p.argb[size_t(p.height - 1 - yUp) * size_t(p.width) + size_t(x)];
}

}  // namespace

TEST_F(GeneratedAssets, WeaponClassButtonsShowTheirPictogramWholeInTheMiddle) {
    for (const char* name : {"button_weapon1.png", "button_weapon2.png", "button_weapon3.png"}) {
        SCOPED_TRACE(name);
        const Pixels p = decode(name);
        ASSERT_EQ(p.width, 56);
        // Columns where the picture differs clearly from its own plain right-hand side.
        int first = p.width, last = -1;
        for (int y = 8; y < p.height - 8; ++y)
            for (int x = 4; x < p.width - 4; ++x)
                if (clearlyDiffer(pixel(p, x, y), pixel(p, p.width - 6, y))) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        ASSERT_GE(last, first);
        EXPECT_GE(last - first, 10) << "big enough to tell the classes apart";
        EXPECT_LE(std::abs((first + last) / 2 - p.width / 2), 8) << first << ".." << last;
    }
}

namespace {

// The share (0–1) of a box, measured as the layouts measure, that differs clearly from `plain`.
double markedShare(const Pixels& p, int x, int yUp, int w, int h, uint32_t plain) {
    int marked = 0;
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w; ++i) marked += clearlyDiffer(pixel(p, x + i, yUp + y), plain);
    return double(marked) / double(w * h);
}

}  // namespace

TEST_F(GeneratedAssets, ResultPanelsGiveTheirWhiteNumbersADarkWellAndALabel) {
    // The game writes the gold and EXP at x = 80 and the EXP bar from x = 260, in white.
    struct Panel {
        const char* name;
        int goldY;  // the gold row's middle, up from the bottom; EXP is 20 below
    };
    for (const Panel& panel : {Panel{"win_background.png", 48}, Panel{"lose_background.png", 72}}) {
        SCOPED_TRACE(panel.name);
        const Pixels p = decode(panel.name);
        ASSERT_EQ(p.width, 400) << "the EXP bar, 120 wide from x = 260, ends inside the frame";
        const uint32_t frame = pixel(p, 170, panel.goldY + 24);
        for (int y : {panel.goldY, panel.goldY - 20}) {
            EXPECT_LT(meanLuminance(p, 90, y - 3, 60, 6), 110) << "the number's well at " << y;
            EXPECT_GT(markedShare(p, 40, y - 6, 30, 12, frame), 0.15) << "the label at " << y;
        }
        EXPECT_LT(meanLuminance(p, 270, panel.goldY - 23, 100, 6), 110) << "the bar's trough";
    }
}

TEST_F(GeneratedAssets, OptionsButtonsStandTheirPictogramOverTheirWord) {
    // As the sound and music switches beside them: squeezed beside the pictogram, the word
    // came out too small to read.
    for (const char* name : {"button_googleranking.png", "button_googleachievements.png",
                             "button_facebook_in.png", "button_facebook_off.png"}) {
        SCOPED_TRACE(name);
        const Pixels p = decode(name);
        ASSERT_EQ(p.width, 90);
        const uint32_t plain = pixel(p, 10, p.height / 2);
        EXPECT_GT(markedShare(p, 35, p.height - 26, 20, 20, plain), 0.2) << "pictogram on top";
        EXPECT_GT(markedShare(p, 15, 8, 60, 10, plain), 0.15) << "the word across the bottom";
    }
}

TEST_F(GeneratedAssets, TheHireButtonHoldsThePriceThePubRowWritesOnIt) {
    // The row centres a price of four or five digits (about 46 points wide) 32 points left of
    // the button's middle; on a 100-wide button it hung out over the left edge.
    const Pixels p = decode("button_hire.png");
    ASSERT_FALSE(p.argb.empty());
    EXPECT_GE(p.width / 2, 32 + 23 + 4);
    EXPECT_GT(markedShare(p, 64, 6, 10, 10, pixel(p, 100, 11)), 0.3) << "the coin after it";
}

TEST_F(GeneratedAssets, TheBattleBandReachesBelowTheLevelsWrittenOnIt) {
    // Both levels hang from 52 points under the top edge and stand about 16 tall; a 60-tall
    // band left their lower half on the sky.
    const Pixels p = decode("hp_background.png");
    ASSERT_FALSE(p.argb.empty());
    EXPECT_GE(p.height, 52 + 16 + 2);
    EXPECT_GT(p.alpha(10, 52 + 16), 100);
}

TEST_F(GeneratedAssets, BuildingsUnderAnApSignCarryTheirPictogramInTheGable) {
    // The hub hangs the AP-cost sign (60 × 28) centred 14 points above these buildings' foot;
    // a pictogram at the front's lower left stuck out from under it in pieces.
    for (const char* name : {"button_novice.png", "button_camera.png", "button_highlevel.png",
                             "button_random.png", "button_campaign.png"}) {
        SCOPED_TRACE(name);
        const Pixels p = decode(name);
        ASSERT_EQ(p.width, 100);
        const uint32_t wall = pixel(p, 20, 40);
        EXPECT_LT(markedShare(p, 14, 10, 22, 22, wall), 0.05) << "the front's lower left is bare";
        const uint32_t roof = pixel(p, 30, p.height - 34);
        EXPECT_GT(markedShare(p, 44, p.height - 30, 12, 12, roof), 0.2) << "the gable's pictogram";
    }
}

TEST_F(GeneratedAssets, TheMercenaryPopupMarksWhichOfItsFourNumbersIsWhich) {
    // HP, attack, defence and speed are written across its top at y = 203, centred at
    // x = 86, 143, 201 and 257; a pictogram stands just left of each.
    const Pixels bar = decode("popup_bar.png");
    ASSERT_EQ(bar.width, 332);
    const uint32_t plain = pixel(bar, 100, 170);
    for (int x : {68, 125, 183, 239}) {
        SCOPED_TRACE(x);
        EXPECT_GT(markedShare(bar, x - 4, 199, 8, 8, plain), 0.1);
    }
}

TEST_F(GeneratedAssets, ItemRowsGiveTheirTwoWhiteValuesADarkWell) {
    // The values are written in white from x = 244 and 289, at y = 72 (75 in the forge rows).
    for (const char* kind : {"weapon", "armor", "helmet"}) {
        for (const char* place : {"save", "home", "home_equiped", "forge"}) {
            const std::string name = std::string("list_") + kind + place + ".png";
            SCOPED_TRACE(name);
            const Pixels p = decode(name);
            ASSERT_EQ(p.width, 340);
            const int y = std::string(place) == "forge" ? 75 : 72;
            EXPECT_LT(meanLuminance(p, 246, y - 3, 20, 6), 110);
            EXPECT_LT(meanLuminance(p, 292, y - 3, 20, 6), 110);
        }
    }
}

TEST_F(GeneratedAssets, MonsterPlateNamesStandLevelWithTheNumbersBesideThem) {
    // The battle popup writes level, HP and attack so that they show 8.5, 28 and 47.5 pixels
    // under the plate's top; evenly spaced names sat lower and lower beside them.
    const Pixels p = decode("info_monster.png");
    ASSERT_EQ(p.height, 62);
    const uint32_t plate = pixel(p, 80, 30);
    std::vector<int> inked;  // rows, from the top, with name ink in the left column
    for (int y = 0; y < p.height; ++y) {
        bool ink = false;
        for (int x = 8; x < 44 && !ink; ++x)
            ink = clearlyDiffer(pixel(p, x, p.height - 1 - y), plate);
        if (ink) inked.push_back(y);
    }
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const double centre = 8.5 + 19.5 * k;
        std::vector<int> band;
        for (int y : inked)
            if (std::abs(y - centre) < 9) band.push_back(y);
        ASSERT_FALSE(band.empty());
        EXPECT_NEAR((band.front() + band.back()) / 2.0, centre, 2.5);
    }
}

TEST_F(GeneratedAssets, TheSmallCoinClearsTheAmountWrittenBesideIt) {
    // The shop's gold rows write the amount from 10 points right of the coin's middle; a
    // 24-wide coin lay under its first digit.
    int w = 0, h = 0;
    ASSERT_TRUE(pngSize(assetFolder() / "gold.png", w, h));
    EXPECT_LE(w / 2, 9);
}

TEST_F(GeneratedAssets, TheTitleCastleStandsBelowTheLogo) {
    // The title screen shows its logo about 120 points from the top; a castle drawn up there
    // vanished behind it but for a grey box under the letters.
    const Pixels p = decode("title_background.png");
    ASSERT_EQ(p.height, 320);
    auto isStone = [](uint32_t c) {  // the castle's stone, 5a6478
        return std::abs(int(c >> 16 & 0xFF) - 0x5A) < 10 &&
               std::abs(int(c >> 8 & 0xFF) - 0x64) < 10 && std::abs(int(c & 0xFF) - 0x78) < 10;
    };
    int underLogo = 0, belowLogo = 0;
    for (int x = 180; x < 388; ++x) {
        for (int y = 90; y < 150; ++y) underLogo += isStone(pixel(p, x, p.height - 1 - y));
        for (int y = 170; y < 250; ++y) belowLogo += isStone(pixel(p, x, p.height - 1 - y));
    }
    EXPECT_EQ(underLogo, 0);
    EXPECT_GT(belowLogo, 1000) << "the castle is still there";
}
// The message and item popups write dark ink on their boxes in every language, so the boxes
// must stay light: a dark box here makes every question of the game unreadable.
TEST_F(GeneratedAssets, TheBoxesThatCarryDarkInkAreLight) {
    for (const char* name : {"yesno_background.png", "popup_iteminfo1.png"}) {
        SCOPED_TRACE(name);
        const Pixels box = decode(name);
        ASSERT_GT(box.width, 0);
        const uint32_t centre =
            box.argb[size_t(box.height / 2) * size_t(box.width) + box.width / 2];
        const double luminance =
            0.3 * ((centre >> 16) & 0xff) + 0.59 * ((centre >> 8) & 0xff) + 0.11 * (centre & 0xff);
        EXPECT_GT(luminance, 180.0);
    }
}

namespace {

// Each line of words a picture carries lies inside it (a caption cut off at an edge reads as
// half a word), and every language's copy of a picture carries words: the copy exists only
// for its caption.
TEST_F(GeneratedAssets, WordsLieInsideTheirPicturesAndEveryLanguageCopyCarriesSome) {
    std::ifstream in(assetFolder() / "words.txt");
    ASSERT_TRUE(in) << "no words.txt";
    std::set<std::string> worded;
    std::string what, name;
    int x = 0, y = 0, w = 0, h = 0;
    while (in >> what >> name >> x >> y >> w >> h) {
        ASSERT_TRUE(what == "words" || what == "inside") << what;
        ASSERT_TRUE(listed(name)) << name;
        const Listed& picture = listing().at(name);
        EXPECT_GE(x, 0) << name;
        EXPECT_GE(y, 0) << name;
        EXPECT_LE(x + w, picture.width) << name;
        EXPECT_LE(y + h, picture.height) << name;
        if (what == "words") worded.insert(name);
    }
    size_t copies = 0;
    for (const auto& [file, entry] : listing()) {
        if (file.rfind("ko/", 0) != 0 && file.rfind("ja/", 0) != 0) continue;
        ++copies;
        EXPECT_TRUE(worded.count(file)) << file << " carries no words";
        EXPECT_TRUE(listed(file.substr(3))) << file << " has no shared picture to stand for";
    }
    EXPECT_GT(copies, 0u) << "no picture has a Korean or Japanese copy";
}

}  // namespace
