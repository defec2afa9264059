#include "app/soak_journal.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using Saved = std::map<std::string, storage::SettingsStore::Value>;

// A store in memory that counts every value set into it, changed or not.
class CountingFile : public JournalStore {
public:
    CountingFile() : JournalStore(storage::SettingsStore::inMemory()) {}
    void setInt(const std::string& key, int value) override {
        ++sets;
        JournalStore::setInt(key, value);
    }
    void setString(const std::string& key, const std::string& value) override {
        ++sets;
        JournalStore::setString(key, value);
    }
    int sets = 0;
};

struct Written {
    Saved values;
    int sets = 0;
};

void Write(JournalStore& journal, CountingFile& file, Written& w) {
    file.sets = 0;
    journal.WriteChangesTo(file);
    w.values = file.snapshot();
    w.sets = file.sets;
}

// The career's file must end up equal to the memory after every write, whatever was set in
// between and as whichever kind was set last, while only the keys whose value or kind
// differs from the file's are written.
TEST(SoakJournal, WritesEverythingFirstThenOnlyWhatChangedAsLastSet) {
    auto inner = storage::SettingsStore::inMemory();
    inner->setInt("gold", 100);
    inner->setString("name", "Hero");
    JournalStore journal(std::move(inner));
    auto file = std::make_unique<CountingFile>();
    Written w;

    Write(journal, *file, w);
    EXPECT_EQ(w.values, journal.snapshot());  // the first write takes the whole save
    EXPECT_EQ(w.sets, 2);

    struct Step {
        const char* what;
        void (*change)(JournalStore&);
        int sets;  // values the write sets into the file
    };
    const Step steps[] = {
        {"nothing set", [](JournalStore&) {}, 0},
        {"one value", [](JournalStore& j) { j.setInt("gold", 250); }, 1},
        {"set twice, the last counts",
         [](JournalStore& j) {
             j.setInt("level", 2);
             j.setInt("level", 3);
         },
         1},
        {"a text becomes a number", [](JournalStore& j) { j.setInt("name", 7); }, 1},
        {"a number becomes a text", [](JournalStore& j) { j.setString("gold", "42abc"); }, 1},
        {"set again as it stands", [](JournalStore& j) { j.setString("gold", "42abc"); }, 0},
        {"changed and changed back",
         [](JournalStore& j) {
             j.setInt("level", 9);
             j.setInt("level", 3);
         },
         0},
        {"the same digits as the other kind", [](JournalStore& j) { j.setString("level", "3"); },
         1},
        {"a whole record saved again, one value in it new",
         [](JournalStore& j) {
             j.setInt("gold", 5);
             j.setString("name", "Hero");
             j.setString("level", "3");
             j.setInt("name", 7);
         },
         1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(journal);
        Write(journal, *file, w);
        EXPECT_EQ(w.values, journal.snapshot());
        EXPECT_EQ(w.sets, step.sets);
    }
}

}  // namespace
