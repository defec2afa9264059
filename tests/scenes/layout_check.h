#pragma once

// The layout check: looks at what one frame draws and says where the words on it do not read.
//
// It walks the visible node tree in the order the window paints it and takes every text the
// player reads: each label (its inked box, measured with the real fonts) and each line of
// words drawn into a generated picture (the boxes the asset generator lists in words.txt).
// A text fails where
//   - it leaves the picture it is written on (the topmost picture painted before it that is
//     there under its middle) or, on a framed picture, touches the frame,
//   - it crosses another text,
//   - part of it lies under an opaque picture painted later that is not one of its own
//     ancestors (a text hidden whole is not seen and not counted), or
//   - it stands above a dimmer on no picture at all, outside every popup, or
//   - it is a TrueType text in a light colour on a light picture, or
//   - it is a label in a dark or middling colour that contrasts less than kDarkInkContrast
//     with the picture it is written on (luminance contrast, as the WCAG measure it).
// Words drawn into a picture must stay on the picture beneath only where that picture is
// their parent (a panel's own title); two texts cross only where both show.
// A full-screen picture (a backdrop, a dimmer) starts a new layer: what lies beneath it is
// meant to be hidden or dimmed, so texts are only compared within their own layer.
//
// GW_LAYOUT_DEBUG=PREFIX prints every item of the frames whose name starts with PREFIX
// (e.g. "hub, the chapter popup [ja]"), in painting order, with its layer and box.
//
// Tolerance: a text's box is shrunk by kTolerance points on every side before it is compared,
// and up to kStrayPoints of its sample points (one a point) may fall off its picture or under
// another, so anti-aliased edges, outlines and rounded corners touching do not count.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/node.h"

namespace layoutcheck {

inline constexpr float kTolerance = 1.5f;
inline constexpr int kStrayPoints = 3;
// A label on a framed picture keeps this many pixels of the picture clear of the frame: a text
// touching the frame reads as crammed against it.
inline constexpr float kFrameClearance = 2;
// The least luminance contrast of a dark ink with its ground: the WCAG's floor for large text.
inline constexpr float kDarkInkContrast = 3;

class LayoutCheck {
public:
    // The asset folder the game draws from (with words.txt and the pictures). A modal
    // picture (a panel opening over the screen without a dimmer, like the options panel)
    // starts a layer as a dimmer does. Labels of the owners named (a gallery's page title)
    // may stand on a dimmer.
    // A passing picture is not looked at: it neither covers a text nor carries one (the fairy
    // flying across the village, a glow turning behind a word).
    LayoutCheck(const std::string& assetFolder, std::set<std::string> modalPictures,
                std::vector<std::string> ownersOnDimmer, std::set<std::string> passingPictures);
    ~LayoutCheck();
    LayoutCheck(const LayoutCheck&) = delete;
    LayoutCheck& operator=(const LayoutCheck&) = delete;

    // Every fault of one frame, each naming `where` and the nodes involved.
    std::vector<std::string> check(const engine::Node& root, const std::string& where);

private:
    struct Mask;
    struct WordBox {
        engine::Rect pixels;  // from the picture's top left, y down
    };
    bool exempt(const engine::Node* node) const;
    // A picture file's pixels, decoded once.
    Mask& maskOf(const std::string& path);

    std::string folder_;
    std::set<std::string> modal_;
    std::vector<std::string> onDimmer_;
    std::set<std::string> passing_;
    std::map<std::string, std::vector<WordBox>> words_;   // by picture path
    std::map<std::string, engine::Rect> insides_;         // inside a picture's frame, in pixels
    std::map<std::string, std::unique_ptr<Mask>> masks_;  // by picture path

    friend class Walker;
};

}  // namespace layoutcheck
