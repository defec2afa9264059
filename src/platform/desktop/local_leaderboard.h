#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// A friend's knight as the local leaderboard lists it.
struct Opponent {
    int64_t code = 0;
    std::string name;
    int64_t rank = 0;
};

struct OpponentList {
    std::vector<Opponent> opponents;
    std::vector<std::string> problems;  // one "line N: why" per skipped line
};

// Reads "CODE NAME RANK" lines: CODE a duel code of 1 to 18 digits, NAME one or more words,
// RANK a whole number from 1 up (a rank of 0 means "no opponent" to the game). Blank lines
// and lines starting with '#' are not entries; any other line that does not read is skipped
// and named in `problems`.
OpponentList parseOpponents(std::istream& in);

// The duel leaderboard of a desktop without a game service: the player's submitted duel
// code is kept in the data folder ("duel_code.txt") and opponents come from the
// hand-written "opponents.txt" beside it, read afresh on every search so that it can be
// edited while the game runs, followed by the knights of the duel cards taken so far.
// Searches go round the list, one opponent each.
class LocalLeaderboard {
public:
    explicit LocalLeaderboard(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

    // Keeps the code as the host receives it (a double, truncated); false when the file
    // cannot be written or the value is not a duel code.
    bool submitDuelCode(double code);
    std::optional<int64_t> submittedCode() const;

    // The next opponent, or nothing when the list is missing or empty. Skipped lines are
    // written to the debug log.
    std::optional<Opponent> nextOpponent();
    // Where the player stands: below every listed opponent.
    int64_t playerRank();

    // The knight of a duel card: as listed when its code is (name and rank), else a
    // "Friend" standing with the player.
    Opponent cardOpponent(int64_t code);
    // Keeps a card's knight in "duel_cards.txt" beside the list, once per code, so that the
    // searches offer him again; false when the file cannot be written.
    bool rememberCard(const Opponent& opponent);

    std::filesystem::path opponentsFile() const { return folder_ / "opponents.txt"; }
    std::filesystem::path codeFile() const { return folder_ / "duel_code.txt"; }
    std::filesystem::path cardsFile() const { return folder_ / "duel_cards.txt"; }

private:
    OpponentList load();

    std::filesystem::path folder_;
    size_t next_ = 0;
};

}  // namespace desktop
