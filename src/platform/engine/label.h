#pragma once

#include <memory>
#include <string>

#include "platform/engine/node.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// Text drawn with a TrueType font (file, point size, optional box) or a bitmap font (".fnt"
// file and scale). Its content size is the measured text (or the box when one is given).
class Label : public Node {
public:
    enum class FontKind { TrueType, Bitmap };

    static std::unique_ptr<Label> createTTF(const std::string& text, const std::string& fontFile,
                                            float fontSize, Size box = {},
                                            TextAlign align = TextAlign::Center);
    static std::unique_ptr<Label> createBMFont(const std::string& text, const std::string& fntFile,
                                               float scale = 1.0f,
                                               TextAlign align = TextAlign::Center);

    Label(FontKind kind, std::string text, std::string font, float size, Size box, TextAlign align);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    FontKind fontKind() const { return fontKind_; }
    const std::string& fontFile() const { return font_; }
    float fontSize() const { return fontSize_; }  // point size, or scale for bitmap fonts
    Size box() const { return box_; }
    TextAlign alignment() const { return align_; }

    Kind kind() const override { return Kind::Label; }

private:
    void remeasure();

    FontKind fontKind_;
    std::string text_;
    std::string font_;
    float fontSize_;
    Size box_;
    TextAlign align_;
};

// Measures text for layout. The headless default uses the bitmap font's own metrics and an
// approximation for TrueType; the desktop backend installs the real TrueType measure.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual Size measureTrueType(const std::string& text, const std::string& font, float size,
                                 Size box) = 0;
    virtual Size measureBitmap(const std::string& text, const std::string& fnt, float scale) = 0;
};
TextMeasurer& textMeasurer();
void setTextMeasurer(TextMeasurer* measurer);  // not owned; nullptr restores the default

}  // namespace engine
