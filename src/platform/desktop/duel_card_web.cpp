// The browser build has no barcode writer (the page only reads), so it prints no duel
// cards: the duel lobby says the card could not be made and the duel code still works.
#include <algorithm>

#include "platform/desktop/duel_card.h"

namespace desktop {

bool isDuelCardReading(const std::string& format, const std::string& text) {
    return format == "Code 128" && !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool writeDuelCard(const DuelCard&, const std::filesystem::path&, const std::filesystem::path&,
                   std::string& error) {
    error = "duel cards are not printed in the browser: give your friend the duel code";
    return false;
}

}  // namespace desktop
