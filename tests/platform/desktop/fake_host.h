/*
 * Stands in for both sides a DesktopHost talks to, the game that takes its answers and the window
 * that asks the player. Each call becomes one line of text in call order, which tests compare
 * whole, so changing a wording here breaks their expectations. The three flags are the game's
 * replies, set by a test before the call that reads them.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/desktop/host_answers.h"

// Records what the host answered, one line per entry point: "scan 123", "camera 2", ...
class RecordedAnswers : public desktop::HostAnswers {
public:
    void scanned(int64_t number) override { lines.push_back("scan " + std::to_string(number)); }
    void cameraFailed() override { lines.push_back("camera 2"); }
    void cameraClosed() override { lines.push_back("camera 3"); }
    void playerInfo(const std::string& name, int64_t rank) override {
        lines.push_back("me " + name + " " + std::to_string(rank));
    }
    void opponentInfo(int64_t code, const std::string& name, int64_t rank) override {
        lines.push_back("opponent " + std::to_string(code) + " " + name + " " +
                        std::to_string(rank));
    }
    // Takes every card while acceptCards is set, as the game takes a clean code.
    bool duelCard(int64_t code, const std::string& name, int64_t rank) override {
        // Recorded before the verdict, so a refused card shows up in lines as well.
        lines.push_back("card " + std::to_string(code) + " " + name + " " + std::to_string(rank));
        return acceptCards;
    }
    void duelCardRefused() override { lines.push_back("card refused"); }
    // The host asks for these two states when it needs them; nothing notifies it of a change.
    bool duelLobbyOpen() const override { return lobbyOpen; }
    bool duelLobbyMessageOpen() const override { return lobbyMessageOpen; }
    void purchased(int pack) override { lines.push_back("purchase " + std::to_string(pack)); }
    void purchaseFailed() override { lines.push_back("purchase-fail"); }

    std::vector<std::string> lines;
    bool acceptCards = true;
    bool lobbyOpen = true;
    bool lobbyMessageOpen = false;
};

// Opens nothing and returns at once; the test gives the player's reply itself by calling the host.
class RecordedOverlays : public desktop::HostOverlays {
public:
    void openCamera() override { opened.push_back("camera"); }
    void openDuelCamera() override { opened.push_back("duel camera"); }
    void openPurchase(int pack) override { opened.push_back("purchase " + std::to_string(pack)); }
    std::vector<std::string> opened;
};
