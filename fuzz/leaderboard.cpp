// The hand-written opponents file of the desktop host's leaderboard, of any content: the
// entries read are within the game's ranges, every other line is named once.
#include <sstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/temp_folder.h"
#include "platform/desktop/local_leaderboard.h"

namespace {

constexpr int64_t kMaxCode = 999'999'999'999'999'999LL;
constexpr int64_t kMaxRank = 0x7fffffff;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const desktop::OpponentList list = desktop::parseOpponents(in);
    for (const desktop::Opponent& o : list.opponents) {
        FuzzCheck(o.code >= 0 && o.code <= kMaxCode, "a code has at most 18 digits");
        FuzzCheck(o.rank >= 1 && o.rank <= kMaxRank, "a rank is 1 up to 32 bits");
        FuzzCheck(!o.name.empty(), "an opponent has a name");
    }
    for (const std::string& problem : list.problems)
        FuzzCheck(problem.rfind("line ", 0) == 0, "a problem names its line");

    // The same bytes as the files in the data folder, read the way the duel lobby reads them.
    static const TempFolder folder("gw-fuzz-leaderboard");
    desktop::LocalLeaderboard board(folder.path());
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    folder.write("opponents.txt", bytes);
    folder.write("duel_code.txt", bytes);
    const std::optional<desktop::Opponent> first = board.nextOpponent();
    FuzzCheck(first.has_value() == !list.opponents.empty(), "the file reads as the text does");
    if (first) FuzzCheck(first->code == list.opponents.front().code, "the first comes first");
    const int64_t rank = board.playerRank();
    FuzzCheck(rank >= 1 && rank <= kMaxRank, "the player's rank is 1 up to 32 bits");
    if (const std::optional<int64_t> code = board.submittedCode())
        FuzzCheck(*code >= 0, "a kept code is not negative");
    return 0;
}
