#pragma once

#include "screens/duel/pvp_scene.h"
#include "screens/hub/hub_fixture.h"
#include "screens/library/library_scene.h"
#include "state/host_answers.h"

namespace encountertest {

// The library and the duel lobby as the hub enters them, on the hub fixture's fresh game.
class EncounterSceneTest : public hubtest::HubTest {
protected:
    // The running scene's layer as T, or null when another scene runs.
    template <class T>
    static T* running() {
        engine::Scene* scene = engine::Director::instance().runningScene();
        if (scene == nullptr || scene->children().empty()) return nullptr;
        return dynamic_cast<T*>(scene->children().front().get());
    }
    static LibraryScene* library() { return running<LibraryScene>(); }
    static PVPScene* lobby() { return running<PVPScene>(); }

    // From the hub, through its button, until touches are on (one second).
    LibraryScene* enterLibrary(int wins = 25) {
        hintsShownFor(wins);
        enterHub();
        press(kCollectionsButton, 70);
        return library();
    }
    PVPScene* enterLobby(int wins = 45) {
        hintsShownFor(wins);
        data().TutoLoseSave(1);
        enterHub();
        press(kDuelButton, 70);
        return lobby();
    }
    static std::string textOf(const engine::Label* l) { return l != nullptr ? l->text() : "?"; }
};

}  // namespace encountertest
