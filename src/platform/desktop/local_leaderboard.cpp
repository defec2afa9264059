#include "platform/desktop/local_leaderboard.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/engine/events.h"
#include "platform/store/output_file.h"

namespace desktop {
namespace {

constexpr size_t kMaxCodeDigits = 18;
constexpr int64_t kMaxRank = 0x7fffffff;  // the game keeps a rank's low 32 bits
// A leaderboard of a million friends fits; a larger file is no list of ours.
constexpr size_t kMaxListBytes = 64u << 20;

// A list a player may have replaced by a FIFO or a device is read only as a regular file,
// so looking for friends never waits on one. False when there is no such file to read.
bool readListFile(const std::filesystem::path& file, std::istringstream& in) {
    std::string text, error;
    if (!storage::readRegularFile(file.string(), kMaxListBytes, text, error)) {
        std::error_code ec;
        if (std::filesystem::exists(file, ec))
            engine::log(file.filename().string() + " cannot be read: " + error + " (skipped)");
        return false;
    }
    in.str(std::move(text));
    return true;
}

bool allDigits(const std::string& word) {
    if (word.empty()) return false;
    for (char c : word)
        if (c < '0' || c > '9') return false;
    return true;
}

// The digit test comes first because from_chars would accept a leading minus. A number too large
// for int64_t comes back as an error in `ec`, so it is refused and not wrapped.
bool readWhole(const std::string& word, int64_t& out) {
    if (!allDigits(word)) return false;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// Empty when the line reads; otherwise why not.
std::string readOpponent(const std::vector<std::string>& words, Opponent& out) {
    if (words.size() < 3) return "needs CODE NAME RANK";
    const std::string& code = words.front();
    if (!allDigits(code) || code.size() > kMaxCodeDigits || !readWhole(code, out.code))
        return "the code '" + code + "' is not a duel code of up to 18 digits";
    if (!readWhole(words.back(), out.rank) || out.rank < 1 || out.rank > kMaxRank)
        return "the rank '" + words.back() + "' is not a whole number from 1";
    out.name.clear();
    // Everything between the first and last word is the name: "42 Sir Lance 7" gives code 42, name
    // "Sir Lance" and rank 7. Runs of spaces inside a name become one.
    for (size_t i = 1; i + 1 < words.size(); ++i) {
        if (!out.name.empty()) out.name += ' ';
        out.name += words[i];
    }
    return "";
}

}  // namespace

OpponentList parseOpponents(std::istream& in) {
    OpponentList list;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // A file saved with Windows line ends leaves a carriage return after getline.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::istringstream split(text);
        std::vector<std::string> words;
        for (std::string w; split >> w;) words.push_back(w);
        // Skipped lines still advance `number`, so a problem names the line as an editor counts
        // it.
        if (words.empty() || words.front()[0] == '#') continue;
        Opponent opponent;
        if (std::string why = readOpponent(words, opponent); !why.empty()) {
            list.problems.push_back("line " + std::to_string(number) + ": " + why);
            continue;
        }
        list.opponents.push_back(std::move(opponent));
    }
    return list;
}

bool LocalLeaderboard::submitDuelCode(double code) {
    // Tested before the cast below, since converting a double that int64_t cannot hold is
    // undefined. A fraction is cut off: 12.9 is stored as 12.
    if (!std::isfinite(code) || code < 0 || code >= 1e18) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Written aside and renamed, so a crash never leaves half a number behind.
    std::filesystem::path temporary = codeFile();
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << int64_t(code) << '\n';
        // Flushing here shows a failed write before the rename, so the earlier code file stays in
        // place. The block also closes the stream before the file is moved.
        if (!out.flush()) return false;
    }
    std::filesystem::rename(temporary, codeFile(), ec);
    return !ec;
}

std::optional<int64_t> LocalLeaderboard::submittedCode() const {
    std::istringstream in;
    if (!readListFile(codeFile(), in)) return std::nullopt;
    std::string word;
    int64_t code = 0;
    if (!(in >> word) || !readWhole(word, code)) return std::nullopt;
    return code;
}

OpponentList LocalLeaderboard::load() {
    OpponentList list;
    for (const std::filesystem::path& file : {opponentsFile(), cardsFile()}) {
        std::istringstream in;
        if (!readListFile(file, in)) continue;
        OpponentList part = parseOpponents(in);
        for (const std::string& problem : part.problems)
            engine::log(file.filename().string() + " " + problem + " (skipped)");
        for (Opponent& o : part.opponents) list.opponents.push_back(std::move(o));
    }
    return list;
}

Opponent LocalLeaderboard::cardOpponent(int64_t code) {
    for (const Opponent& o : load().opponents)
        if (o.code == code) return o;
    return {code, "Friend", playerRank()};
}

bool LocalLeaderboard::rememberCard(const Opponent& opponent) {
    for (const Opponent& o : load().opponents)
        if (o.code == opponent.code) return true;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Appending to a FIFO or a device would wait for a reader, or write into it.
    const auto kind = std::filesystem::status(cardsFile(), ec).type();
    if (kind != std::filesystem::file_type::regular &&
        kind != std::filesystem::file_type::not_found)
        return false;
    std::ofstream out(cardsFile(), std::ios::app);
    // One line of the list's own form; a name never carries a line break into it.
    std::string name = opponent.name.empty() ? "Friend" : opponent.name;
    for (char& c : name)
        if (c == '\n' || c == '\r') c = ' ';
    out << opponent.code << ' ' << name << ' ' << opponent.rank << '\n';
    return static_cast<bool>(out.flush());
}

std::optional<Opponent> LocalLeaderboard::nextOpponent() {
    OpponentList list = load();
    if (list.opponents.empty()) return std::nullopt;
    // The list may have shrunk since the last search, hence the modulo here too: with next_ at 4
    // and three opponents left, index 1 is chosen and next_ becomes 2.
    Opponent chosen = list.opponents[next_ % list.opponents.size()];
    next_ = (next_ + 1) % list.opponents.size();
    return chosen;
}

int64_t LocalLeaderboard::playerRank() {
    std::istringstream in;
    if (!readListFile(opponentsFile(), in)) return 1;
    int64_t lowest = 0;
    for (const Opponent& o : parseOpponents(in).opponents) lowest = std::max(lowest, o.rank);
    return std::min(lowest + 1, kMaxRank);
}

}  // namespace desktop
