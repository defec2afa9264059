// The saved game's key names, written out letter by letter. The code names them through
// constants; a test that used the same constants would not notice a renamed key, and a
// renamed key loses that value in every player's save.
#include <functional>
#include <set>

#include "platform/store/current_store.h"
#include "state_fixture.h"

namespace statetest {
namespace {

// One save call and the complete set of keys it may touch. The call takes the manager as a
// parameter, so the table can be built before any test has one.
struct KeyCase {
    std::function<void(DataManager&)> save;
    std::set<std::string> keys;  // exactly what the save writes
};

// Numbered records carry their number inside the key, not at its end: WISave(7) writes
// "3n1hbhbhue7da1hhn", and record 3 uses the same name with a 3 in place of the 7. QuestDataSave
// shows the same with 0, 1 and 2 before "asd". Some names differ only in the middle, such as those
// of DailyCheckSave and the fourth one of StrItemSave, so compare whole strings when adding a
// case. A save that gains a field needs its new key here as well.
const KeyCase kKeyCases[] = {
    {[](DataManager& d) { d.GSave(1); }, {"gqowledr"}},
    {[](DataManager& d) { d.CSave(1); }, {"niqbuuqhjuoo18cb1v67dx"}},
    {[](DataManager& d) { d.PWSave(1); }, {"minvoubqiubhbaocpv"}},
    {[](DataManager& d) { d.APpresentSave(1); }, {"AlqiwPokknnqqQQ"}},
    {[](DataManager& d) { d.APtotalSave(1); }, {"AHNIUNCJEQQDSA"}},
    {[](DataManager& d) { d.DeTSave(1); }, {"Dfjjwwnnnqqzz"}},
    {[](DataManager& d) { d.MusicStateSave(1); }, {"JIPOHJGOB"}},
    {[](DataManager& d) { d.SoundStateSave(1); }, {"NJKNQBFI"}},
    {[](DataManager& d) { d.CISave(); }, {"NIONQOHUIBCMMXHA", "CNBVNVNCUQUYHQHQHS"}},
    {[](DataManager& d) { d.SoldierSave(); },
     {"NKLNOINBUBjni1h891unjdaa", "bnjbqobuowqbh218hfuj123231", "aieiugb891yh1bvc1y789cvj11",
      "00101838r4y184211vv111x", "iuygbdiuy1iyg978g19g7219", "mninjkb18hujbn177vghdd1"}},
    {[](DataManager& d) { d.WaitSoldierSave(2); },
     {"Wbibcjbub12aaaaaitn81n2", "buob18hujabjbv2992y72y71", "koj9j1nubhffbxx2981hu8g2hfvh",
      "ch8912981hu8g23333vh", "2mmmlopooaacqq1"}},
    {[](DataManager& d) { d.SoldierRefleshTimeSave(0); }, {"nuin891buifb1y8ghcjioknu1"}},
    {[](DataManager& d) { d.WISave(7); },
     {"NI32QOHU7IBCM11HA", "3n1hbhbhue7da1hhn", "BHUOHFQBu780bad7aa", "3ioqwbcnq7huiq1",
      "JHN1h8cnn7jnhnh", "ni321nbqq7oopqjj97cq"}},
    {[](DataManager& d) { d.WSSave(12); },
     {"KKVUUBQYG32991qs12jiojq192", "dhoiuhq21hgghgs12", "nu18ebyc12bnjub192761bh",
      "bu91gy2v12j90ju1bc", "12hujo18haacqqwv", "nopvjqibvihqbi12nhovbqoub"}},
    {[](DataManager& d) { d.SlotSave(20); }, {"NIODBQIBIBBAKBbjqq1"}},
    {[](DataManager& d) { d.StrItemSave(3); },
     {"ninco3hniohq198hn1", "3jinujn19jivn0djnb1bd", "nina0aajfonu3h1b3", "buovb81bnu33b89hcuj1bd1",
      "buob183hni091njvbvbu1b1u1cqsdf"}},
    {[](DataManager& d) { d.MobLvSave(4, 2, 9); }, {"12ji1h18b14mninipon190a2add"}},
    {[](DataManager& d) { d.DailyCheckSave(1); }, {"buovb81bnudq1dc1hcuj1bd1"}},
    {[](DataManager& d) { d.FairyTimeCheckSave(1, 5); }, {"cinqoiuncuiqq1niojnvioqnonc"}},
    {[](DataManager& d) { d.GachaTimeCheckSave(0, 5); }, {"iouvbhwiugiuhaoucnl0aa1h89gh279g19"}},
    {[](DataManager& d) { d.TutoWinSave(1); }, {"jijioqhuo11189ahuGGGw1s"}},
    {[](DataManager& d) { d.TutoLoseSave(1); }, {"opopqubgebuvb8811buc1bd"}},
    {[](DataManager& d) { d.TutoSave(16, 1); }, {"njiofquhbuqhbf16jii1h81hjhbujvjeu81uhj"}},
    {[](DataManager& d) { d.ChapterSave(80); }, {"noubvouqbo81hy1ouh78fg1i"}},
    {[](DataManager& d) { d.QuestDataSave(); },
     {"bvboudsabhouqhqqniqsdavqa0asd", "bvboubhouqhqqbhteeqcniqsdavqv0asd",
      "agqvxcvxvfqfqcxzvds0asd", "fqfqfnbnvntefvvff0asd", "mklnobnwiufebgwsvcw0asd",
      "bvboudsabhouqhqqniqsdavqa1asd", "bvboubhouqhqqbhteeqcniqsdavqv1asd",
      "agqvxcvxvfqfqcxzvds1asd", "fqfqfnbnvntefvvff1asd", "mklnobnwiufebgwsvcw1asd",
      "bvboudsabhouqhqqniqsdavqa2asd", "bvboubhouqhqqbhteeqcniqsdavqv2asd",
      "agqvxcvxvfqfqcxzvds2asd", "fqfqfnbnvntefvvff2asd", "mklnobnwiufebgwsvcw2asd"}},
    {[](DataManager& d) { d.MYIDSave("Ari"); }, {"ninvuqbubvjbkbnkj1nio11fnu22fev"}},
    {[](DataManager& d) { d.YourIDSave("Bo"); }, {"vabveabveavcvwvwvczvvcwbfsnsvda"}},
};

// Collects the names from whichever store is current at the time of the call. A set drops the
// order of the snapshot, so the order in which a save writes its fields does not matter.
std::set<std::string> savedKeys() {
    std::set<std::string> keys;
    for (const auto& [key, value] : storage::current().snapshot()) keys.insert(key);
    return keys;
}

TEST_F(StateTest, EverySaveWritesItsLiteralKeys) {
    for (const KeyCase& c : kKeyCases) {
        // A failing case is named by its alphabetically first key, as the lambda has no name to
        // print.
        SCOPED_TRACE(*c.keys.begin());
        // Each case gets an empty store, or the keys of earlier saves would pile up and the exact
        // comparison would fail. The swap has to come before the save, so that the keys land in
        // the new store.
        storage::setCurrent(storage::SettingsStore::inMemory());
        c.save(data());
        // Equality catches both directions: a renamed or dropped key, and an extra one that nobody
        // listed.
        EXPECT_EQ(savedKeys(), c.keys);
    }
}

TEST_F(StateTest, QuestTimeSavesTheTimeAndTheQuests) {
    data().QuestTimeSave(kNow + 7200);
    const std::set<std::string> keys = savedKeys();
    EXPECT_TRUE(keys.count("mbnbqubufjhbhjcdyuq81hgbfty111"));
    // One key for the expiry plus three quests with five fields each: 1 + 3 * 5 = 16. Saving the
    // time therefore saves the quests too, and a sixth quest field would raise the count to 19.
    EXPECT_EQ(keys.size(), 16u);
    // The time is kept as plain decimal text, unlike the gold below, which is Base64 of its
    // digits.
    EXPECT_EQ(store().getString("mbnbqubufjhbhjcdyuq81hgbfty111"), std::to_string(kNow + 7200));
}

// A save written by an earlier version reads back under the same literal names.
TEST_F(StateTest, AnOldSaveReadsUnderTheLiteralNames) {
    // The values are planted raw, without any save method, so a key or a format changed in both
    // saving and loading would still show up here. Gold goes in as text, the level, experience and
    // chapter as integers.
    store().setString("gqowledr", "MTIzNA==");  // Base64 of "1234"
    store().setInt("NIONQOHUIBCMMXHA", 7);
    store().setInt("CNBVNVNCUQUYHQHQHS", 30);
    store().setInt("noubvouqbo81hy1ouh78fg1i", 80);
    // The 3 inside both names is the record number. Only kind and row are planted; the record's
    // other fields have no key in this store, and the load must cope with that.
    store().setInt("3n1hbhbhue3da1hhn", 2);
    store().setInt("BHUOHFQBu780bad3aa", 42);
    EXPECT_EQ(data().GLoad(), 1234);
    data().CILoad();
    EXPECT_EQ(chardata_info.level, 7);
    EXPECT_EQ(chardata_info.exp, 30);
    EXPECT_EQ(data().ChapterLoad(), 80);
    // Record 3 is loaded directly, without record 0, so the new-game items do not come into play.
    data().WILoad(3);
    EXPECT_EQ(itemi_info[3].kind, 2);
    EXPECT_EQ(itemi_info[3].row, 42);
}

}  // namespace
}  // namespace statetest
