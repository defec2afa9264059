#pragma once

#include <cstdint>
#include <string>

namespace desktop {

// The native entry points as the desktop host reaches them. The application wires these to
// the game's entry points, so this library needs nothing from the game.
class HostAnswers {
public:
    virtual ~HostAnswers() = default;
    virtual void scanned(int64_t number) = 0;  // the barcode entry point, then camera state 1
    virtual void cameraFailed() = 0;           // camera state 2: nothing readable
    virtual void cameraClosed() = 0;           // camera state 3: closed without a reading
    virtual void playerInfo(const std::string& name, int64_t rank) = 0;
    virtual void opponentInfo(int64_t code, const std::string& name, int64_t rank) = 0;
    // A friend's duel card read by the camera: the game takes a code that reads cleanly as
    // the opponent (true) and refuses any other with the lobby's message (false).
    virtual bool duelCard(int64_t code, const std::string& name, int64_t rank) = 0;
    // What the camera was shown is no duel card (another kind of barcode, or none).
    virtual void duelCardRefused() = 0;
    // The duel lobby is the running scene (searches also come from the hub as it is built).
    virtual bool duelLobbyOpen() const = 0;
    // A message stands open over the lobby (a refused card's "Could not find an opponent"):
    // the camera waits until the player has read and closed it.
    virtual bool duelLobbyMessageOpen() const { return false; }
    virtual void purchased(int pack) = 0;
    virtual void purchaseFailed() = 0;
};

// What the window offers the host: the overlays that stand in for the phone's camera and
// store. Each overlay reports back to the host when it closes.
class HostOverlays {
public:
    virtual ~HostOverlays() = default;
    virtual void openCamera() = 0;
    // The camera asking for a friend's duel card, over the duel lobby only.
    virtual void openDuelCamera() = 0;
    virtual void openPurchase(int pack) = 0;
};

}  // namespace desktop
