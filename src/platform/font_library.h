#pragma once
// Fonts for the game's text: the face names the screens ask for map to font files, and the opened
// fonts are kept by (file, cell height, bold) for as long as the library lives.
//
// The game names two Japanese faces, "MS UI Gothic" and "ＭＳ Ｐゴシック"; IPAPGothic stands for
// both, and for any other name. The environment variable RUVO_FONT_FILE, when set, names a font
// file that replaces it for every face.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace ruvo::platform {

inline constexpr const char* kFontFileVariable = "RUVO_FONT_FILE";
inline constexpr const char* kIpaPGothicFile = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

// A font as the game describes one: face name, cell height in pixels (the line pitch), bold.
// Italic, underline and the like are never asked for.
struct FontChoice {
    std::string face;
    int pixel_height = 0;
    bool bold = false;
    bool operator==(const FontChoice&) const = default;
};

// A font file could not be opened: the installation is broken.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Which font file draws which face name.
class FaceTable {
public:
    // Every face not mapped otherwise is drawn from the fallback file.
    explicit FaceTable(std::string fallback_file) : fallback_(std::move(fallback_file)) {}

    // The game's faces on IPAPGothic, or every face on override_file when one is given.
    static FaceTable Standard(std::optional<std::string> override_file = std::nullopt);
    // Standard(), taking the override from RUVO_FONT_FILE.
    static FaceTable FromEnvironment();

    void Map(std::string face, std::string file) { files_[std::move(face)] = std::move(file); }
    const std::string& FileFor(std::string_view face) const;

private:
    std::string fallback_;
    std::map<std::string, std::string, std::less<>> files_;
};

// The coverage of one glyph, placed relative to the pen position on the top of the line.
struct GlyphImage {
    int left = 0;    // offset of column 0 from the pen position
    int top = 0;     // offset of row 0 from the top of the line
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // width * height values, 0 (none) to 255 (full)
    uint8_t At(int x, int y) const { return coverage[static_cast<size_t>(y) * width + x]; }
};

// What line layout needs of a font; tests give layouts a font with simple round advances.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual int LineHeight() const = 0;
    // Horizontal advance of one character; kerning is never applied.
    virtual int Advance(char32_t ch) = 0;
};

// One opened font at one cell height and weight. Advances and glyph images are kept once made.
class Font final : public TextMetrics {
public:
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int LineHeight() const override { return pixel_height_; }
    int Advance(char32_t ch) override;
    // Antialiased coverage, or whole pixels only (for text drawn into a key-coloured layer).
    const GlyphImage& Glyph(char32_t ch, bool antialias);

private:
    friend class FontLibrary;  // fonts live only while the library keeps the font engine running
    Font(const std::string& file, int pixel_height, bool bold);
    GlyphImage Render(char32_t ch, bool antialias);

    _TTF_Font* font_;
    int pixel_height_;
    int ascent_;
    std::unordered_map<char32_t, int> advances_;
    std::unordered_map<char32_t, GlyphImage> smooth_glyphs_;
    std::unordered_map<char32_t, GlyphImage> sharp_glyphs_;
};

// Owns the font engine and every font opened through it.
class FontLibrary {
public:
    explicit FontLibrary(FaceTable faces);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font of that choice, opened on first use; FontError when its file cannot be opened,
    // std::invalid_argument for a cell height below 1.
    Font& Get(const FontChoice& choice);

private:
    FaceTable faces_;
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<Font>> fonts_;
};

}  // namespace ruvo::platform
