/*
 * Keeps a label's content size in step with its text by asking the current TextMeasurer at
 * construction and on each text change. A built-in measurer serves until setTextMeasurer()
 * installs another.
 */
#include "platform/engine/label.h"

#include <algorithm>

#include "platform/engine/text_layout.h"

namespace engine {

std::unique_ptr<Label> Label::createTTF(const std::string& text, const std::string& fontFile,
                                        float fontSize, Size box, TextAlign align) {
    return std::make_unique<Label>(FontKind::TrueType, text, fontFile, fontSize, box, align);
}

std::unique_ptr<Label> Label::createBMFont(const std::string& text, const std::string& fntFile,
                                           float scale, TextAlign align) {
    auto label = std::make_unique<Label>(FontKind::Bitmap, text, fntFile, 1.0f, Size{}, align);
    // The scale goes on the node while the text is measured at 1, so contentSize_ stays in font
    // pixels and the scale is not counted twice.
    label->setScale(scale);
    return label;
}

Label::Label(FontKind kind, std::string text, std::string font, float size, Size box,
             TextAlign align)
    : fontKind_(kind),
      text_(std::move(text)),
      font_(std::move(font)),
      fontSize_(size),
      box_(box),
      align_(align) {
    anchor_ = {0.5f, 0.5f};
    remeasure();
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    remeasure();
}

void Label::remeasure() {
    Size measured = fontKind_ == FontKind::TrueType
                        ? textMeasurer().measureTrueType(text_, font_, fontSize_, box_)
                        : textMeasurer().measureBitmap(text_, font_, 1.0f);
    // A positive box side replaces the measured one, and zero keeps it: a box of 100 × 0 turns 80
    // × 36 into 100 × 36.
    if (box_.width > 0) measured.width = box_.width;
    if (box_.height > 0) measured.height = box_.height;
    contentSize_ = measured;
}

namespace {

class ApproximateMeasurer : public TextMeasurer {
public:
    // The font file is ignored, so different fonts of one size measure alike here.
    Size measureTrueType(const std::string& text, const std::string&, float size,
                         Size box) override {
        return approximateTextSize(text, size, box.width);
    }
    Size measureBitmap(const std::string& text, const std::string& fnt, float scale) override {
        return measureBitmapText(text, fnt, scale);
    }
};

ApproximateMeasurer defaultMeasurer;
TextMeasurer* currentMeasurer = &defaultMeasurer;

}  // namespace

TextMeasurer& textMeasurer() {
    return *currentMeasurer;
}
// The pointer is not owned and must stay valid while installed; null brings back the default.
// Existing labels keep their size until they are measured again.
void setTextMeasurer(TextMeasurer* m) {
    currentMeasurer = m ? m : &defaultMeasurer;
}

}  // namespace engine
