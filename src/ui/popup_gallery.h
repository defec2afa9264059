#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/node_handle.h"

// A scene that opens every piece of the common interface in turn over the hub's picture, in
// the language of the run: each yes/no message, the fairy's offer, every tutorial picture and
// the options panel, one a second, then again from the first. It is there to be looked at
// and screenshotted (gallery popups); the info bar stays across the top throughout.
class PopupGallery : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();

    // Ticks each showing stays up: the bounce is over well before the next one.
    static constexpr int kShowTicks = 60;

    PopupGallery();
    ~PopupGallery() override;

    // The showings in order ("yes/no 6", "fairy", "tutorial 3", "options").
    static std::vector<std::string> ShowingNames();
    size_t CurrentShowing() const { return showing_; }
    int Rounds() const { return rounds_; }

    void Tick();  // scheduled at construction

private:
    void Open(size_t showing);
    void Close();

    engine::NodeHandle<engine::Label> caption_;
    size_t showing_ = 0;
    int ticks_ = 0;
    int rounds_ = 0;
};
