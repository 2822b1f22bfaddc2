#pragma once
// Icons drawn from freely licensed fonts installed by the set-up script: Noto Color Emoji (OFL)
// in colour and Symbola as outlines. A glyph is rendered large and scaled down by area averaging,
// which keeps small icons crisp without stair steps.

#include <memory>
#include <string>
#include <string_view>

#include "tools/art_canvas.h"

struct _TTF_Font;

namespace ruvo::art {

inline constexpr const char* kEmojiFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
inline constexpr const char* kSymbolFontFile = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";

class IconFonts {
public:
    // Throws std::runtime_error when a font file cannot be opened: the set-up is incomplete.
    IconFonts();
    ~IconFonts();
    IconFonts(const IconFonts&) = delete;
    IconFonts& operator=(const IconFonts&) = delete;

    // The colour emoji (UTF-8, may be a sequence) fitted into a size x size square, centred.
    Layer Emoji(std::string_view text, int size);
    // The emoji fitted into a w x h box, standing on its bottom edge, centred across.
    Layer EmojiIn(std::string_view text, int width, int height, bool mirror = false);
    // A Symbola glyph in one colour, fitted into a size x size square.
    Layer Symbol(std::string_view text, int size, Color color);

private:
    Layer Render(_TTF_Font* font, std::string_view text, int width, int height, bool colour, Color color,
                 bool stand, bool mirror);
    _TTF_Font* emoji_ = nullptr;
    _TTF_Font* symbol_ = nullptr;
};

}  // namespace ruvo::art
