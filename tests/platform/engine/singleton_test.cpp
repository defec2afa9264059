// The managers' one pattern: made on first use, released on demand or all together.
#include "platform/engine/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string>& history() {
    static std::vector<std::string> lines;
    return lines;
}

class Maps : public engine::Singleton<Maps> {
    friend engine::Singleton<Maps>;
    Maps() { history().push_back("Maps"); }
    ~Maps() { history().push_back("~Maps"); }
};

// Made after Maps and leaning on it, as the interface leans on the saved game.
class Panels : public engine::Singleton<Panels> {
public:
    bool asksForMapsWhenReleased = false;

private:
    friend engine::Singleton<Panels>;
    Panels() {
        Maps::get_instance();
        history().push_back("Panels");
    }
    ~Panels() {
        history().push_back("~Panels");
        if (asksForMapsWhenReleased) Maps::get_instance();
    }
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ReleaseAllSingletons();
        history().clear();
    }
    void TearDown() override { engine::ReleaseAllSingletons(); }
};

TEST_F(SingletonTest, OneInstanceUntilReleasedThenAFreshOne) {
    EXPECT_FALSE(Maps::exists());
    Maps* first = Maps::get_instance();
    EXPECT_EQ(Maps::get_instance(), first);
    EXPECT_TRUE(Maps::exists());
    Maps::releaseinstance();
    EXPECT_FALSE(Maps::exists());
    Maps::releaseinstance();  // a second release does nothing
    Maps::get_instance();
    EXPECT_EQ(history(), (std::vector<std::string>{"Maps", "~Maps", "Maps"}));
}

TEST_F(SingletonTest, ReleasingAllTakesTheNewestFirst) {
    Panels::get_instance();  // makes Maps on the way, so Maps is the older
    engine::ReleaseAllSingletons();
    EXPECT_FALSE(Panels::exists());
    EXPECT_FALSE(Maps::exists());
    EXPECT_EQ(history(), (std::vector<std::string>{"Maps", "Panels", "~Panels", "~Maps"}));
}

TEST_F(SingletonTest, AManagerReleasedOnItsOwnLeavesTheOthersToReleaseAll) {
    Panels::get_instance();
    Maps::releaseinstance();
    engine::ReleaseAllSingletons();
    EXPECT_EQ(history(), (std::vector<std::string>{"Maps", "Panels", "~Maps", "~Panels"}));
}

TEST_F(SingletonTest, OneBroughtBackByADestructorIsReleasedToo) {
    Panels::get_instance()->asksForMapsWhenReleased = true;
    Maps::releaseinstance();  // now Panels is the older one alive
    history().clear();
    engine::ReleaseAllSingletons();
    EXPECT_FALSE(Maps::exists());
    EXPECT_EQ(history(), (std::vector<std::string>{"~Panels", "Maps", "~Maps"}));
}

}  // namespace
