// The cat and the chicken keep off the village's signs: on the lower row they walk the road
// in front of the houses, below every name plate and sign; on the upper row they pass behind
// the houses, so whatever they meet there is drawn over them.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hub_fixture.h"
#include "screens/hub/hub_layout.h"

namespace hubtest {
namespace {

using engine::Node;
using engine::Rect;

// A node's box in the hub's space (the hub layer stands at the origin of the screen).
Rect boxOnHub(const Node* n) {
    Rect r = n->boundingBox();
    if (n->parent() == nullptr) return r;
    engine::Vec2 corner = n->parent()->convertToWorldSpace({r.minX(), r.minY()});
    return {corner, r.size};
}

bool meet(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// The hub layer's child that holds n (n itself when it is one).
const Node* onHub(const Node* n, const Node* hub) {
    while (n != nullptr && n->parent() != hub) n = n->parent();
    return n;
}

// Whether a is painted before b: children are kept in painting order.
bool paintedBefore(const Node* a, const Node* b, const Node* hub) {
    const Node* ta = onHub(a, hub);
    const Node* tb = onHub(b, hub);
    for (const auto& child : hub->children()) {
        if (child.get() == ta) return ta != tb;
        if (child.get() == tb) return false;
    }
    return false;
}

// Where a picture carries its words, from the asset generator's words.txt, in the hub's space.
std::vector<Rect> wordsOn(const engine::Sprite* s) {
    std::vector<Rect> boxes;
    if (s == nullptr || !s->texture()) return boxes;
    const std::string folder = std::string(std::getenv("GW_ASSETS")) + "/";
    const std::string& path = s->texture()->path();
    EXPECT_EQ(path.rfind(folder, 0), 0u) << path;
    if (path.rfind(folder, 0) != 0) return boxes;
    const std::string name = path.substr(folder.size());
    std::ifstream in(folder + "/words.txt");
    std::string line;
    const Rect box = boxOnHub(s);
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string what, picture;
        float x, y, w, h;
        if (!(words >> what >> picture >> x >> y >> w >> h) || what != "words" || picture != name)
            continue;
        boxes.push_back({{box.minX() + x, box.maxY() - y - h}, {w, h}});
    }
    return boxes;
}

std::string describe(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.minX() << "," << r.minY() << " " << r.size.width << "x" << r.size.height << ")";
    return out.str();
}

class HubWalkersTest : public HubTest {
protected:
    // Everything that carries words or numbers over the village, besides the buildings.
    std::vector<const Node*> signs(const HomeScene& home) const {
        std::vector<const Node*> nodes;
        for (int i = 0; i < kApSigns; ++i) {
            nodes.push_back(home.ApSign(i));
            nodes.push_back(home.ApCostLabel(i));
        }
        for (int slot = 1; slot <= 3; ++slot) {
            nodes.push_back(home.ForgeTimer(slot));
            nodes.push_back(home.ForgeTimerLabel(slot));
        }
        for (int b = 0; b < kHubBadges; ++b) nodes.push_back(home.Badge(HubBadge(b)));
        nodes.push_back(home.QuestNotice());
        return nodes;
    }

    // What a walker, where it stands now, wrongly covers: a building it is drawn over that is
    // not of the row it walks in front of, the words of one it is, or any sign below it.
    std::vector<std::string> faultsOf(const HomeScene& home, const engine::Sprite* walker) const {
        std::vector<std::string> faults;
        const Rect w = boxOnHub(walker);
        const std::string where = "walker at " + describe(w);
        int count = 0;
        const HubButtonPlace* buttons = HubButtons(count);
        for (int i = 0; i < count; ++i) {
            const engine::Sprite* b = home.Button(buttons[i].id);
            if (!visible(b) || buttons[i].id == kOptionsButton) continue;
            if (!paintedBefore(b, walker, &home) || !meet(w, boxOnHub(b))) continue;
            if (buttons[i].position.y != walker->positionY())
                faults.push_back(where + " is drawn over " + textureOf(b) + ", not of its row");
            for (const Rect& words : wordsOn(b))
                if (meet(w, words))
                    faults.push_back(where + " covers the words of " + textureOf(b) + " " +
                                     describe(words));
        }
        for (const Node* s : signs(home)) {
            if (s == nullptr || !s->isVisible() || s->opacity() == 0) continue;
            if (paintedBefore(s, walker, &home) && meet(w, boxOnHub(s)))
                faults.push_back(where + " is drawn over a sign at " + describe(boxOnHub(s)));
        }
        return faults;
    }

    // A village with every building open, two forge timers running and every badge up.
    HomeScene* everythingOpen() {
        hintsShownFor(450);
        data().TutoLoseSave(1);
        data().GSave(1'000'000);
        data().GachaTimeCheckSave(0, -1);
        itemstr_info[0] = ForgeJob{0, kNow - 10, 3600, 1, 2};
        itemstr_info[1] = ForgeJob{0, kNow - 7200, 3600, 1, 2};
        data().StrItemSave(1);
        data().StrItemSave(2);
        return enterHub(120);
    }
};

TEST_F(HubWalkersTest, NeitherWalkerCrossesASignAnywhereOnEitherRow) {
    HomeScene* home = everythingOpen();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(visible(home->QuestNotice()) || visible(home->Badge(kCollectionsBadge)));
    ASSERT_TRUE(visible(home->ForgeTimer(1)));
    for (HubWalkers::Which which : {HubWalkers::kCat, HubWalkers::kChicken}) {
        engine::Sprite* walker = which == HubWalkers::kCat ? home->Cat() : home->Chicken();
        ASSERT_NE(walker, nullptr);
        for (HubWalkers::Row row : {HubWalkers::kLower, HubWalkers::kUpper}) {
            for (float x = -20; x <= 588; x += 4) {
                home->Walkers().Put(which, row, x);
                for (const std::string& fault : faultsOf(*home, walker))
                    ADD_FAILURE() << textureOf(walker) << ": " << fault;
            }
        }
    }
}

TEST_F(HubWalkersTest, AWalkerLeavingAnEdgeComesInOnTheOtherRowAtThatRowsDepth) {
    HomeScene* home = everythingOpen();
    ASSERT_NE(home, nullptr);
    engine::Sprite* cat = home->Cat();
    ASSERT_NE(cat, nullptr);
    // Beyond the right edge by more than a step, whichever way it faces: the next step wraps.
    home->Walkers().Put(HubWalkers::kCat, HubWalkers::kLower, 568 + 40);
    ticks(5);
    EXPECT_EQ(cat->positionX(), -20);
    EXPECT_EQ(cat->positionY(), kUpperRow);
    const engine::Sprite* pub = home->Button(kPubButton);
    ASSERT_TRUE(visible(pub));
    // Behind the upper houses, as a walker put there is.
    EXPECT_TRUE(paintedBefore(cat, pub, home));
    home->Walkers().Put(HubWalkers::kCat, HubWalkers::kUpper, -40);
    ticks(5);
    EXPECT_EQ(cat->positionX(), 568 + 20);
    EXPECT_EQ(cat->positionY(), kLowerRow);
    EXPECT_TRUE(paintedBefore(home->Button(kEquipmentButton), cat, home));
}

}  // namespace
}  // namespace hubtest
