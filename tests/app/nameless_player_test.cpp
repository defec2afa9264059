// A desktop player without a login name goes by the game's own word for his side, in his
// language: on his duel card, on the local leaderboard and in the lobby.

#include <gtest/gtest.h>

#include <filesystem>

#include "glyphwarden_process.h"
#include "support/picture_folder.h"

namespace {

TEST(NamelessPlayer, TheDuelCardNamesHimInThePlayersLanguage) {
    const std::filesystem::path folder = testsupport::makeTestFolder("gw-nameless");
    struct Case {
        const char* lang;
        const char* name;
    };
    const Case cases[] = {{"ko", "용사"}, {"en", "Hero"}, {"ja", "ゆうしゃ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        const apptest::ProcessRun card = apptest::runGlyphwarden(
            folder, {"--save", "save.db", "--lang", c.lang, "duel-card", "--out", "card.png"},
            {{"USER", ""}});
        ASSERT_EQ(card.code, 0) << card.err;
        EXPECT_NE(card.out.find(std::string("\"name\":\"") + c.name + "\""), std::string::npos)
            << card.out;
    }
    // A login name is his name in every language.
    const apptest::ProcessRun named = apptest::runGlyphwarden(
        folder, {"--save", "save.db", "--lang", "ko", "duel-card", "--out", "card.png"},
        {{"USER", "mirae"}});
    ASSERT_EQ(named.code, 0) << named.err;
    EXPECT_NE(named.out.find("\"name\":\"mirae\""), std::string::npos) << named.out;
    std::filesystem::remove_all(folder);
}

}  // namespace
