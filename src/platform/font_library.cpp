#include "platform/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace ruvo::platform {

namespace {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// Coverage of an 8-bit surface from the font engine's sharp rendering: index 0 is the background.
std::vector<uint8_t> SharpCoverage(const SDL_Surface& surface) {
    std::vector<uint8_t> coverage;
    coverage.reserve(static_cast<size_t>(surface.w) * surface.h);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x) coverage.push_back(row[x] != 0 ? 255 : 0);
    }
    return coverage;
}

// Coverage of a surface from the font engine's smooth rendering: its alpha channel.
std::vector<uint8_t> SmoothCoverage(SDL_Surface& rendered) {
    SdlSurfacePtr argb(SDL_ConvertSurfaceFormat(&rendered, SDL_PIXELFORMAT_ARGB8888, 0));
    std::vector<uint8_t> coverage;
    if (!argb) return coverage;
    coverage.reserve(static_cast<size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<size_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) coverage.push_back(static_cast<uint8_t>(row[x] >> 24));
    }
    return coverage;
}

// Cuts the glyph's picture down to the pixels it covers. The engine's picture is a whole line
// high and an advance wide, mostly empty; every glyph of every text is drawn from it, so the
// empty rows and columns would be walked each time for nothing.
void TrimToInk(GlyphImage& glyph) {
    int first_x = glyph.width, last_x = -1, first_y = glyph.height, last_y = -1;
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (glyph.At(x, y) == 0) continue;
            first_x = std::min(first_x, x);
            last_x = std::max(last_x, x);
            first_y = std::min(first_y, y);
            last_y = std::max(last_y, y);
        }
    }
    GlyphImage ink;
    if (last_x >= 0) {
        ink.left = glyph.left + first_x;
        ink.top = glyph.top + first_y;
        ink.width = last_x - first_x + 1;
        ink.height = last_y - first_y + 1;
        ink.coverage.reserve(static_cast<size_t>(ink.width) * ink.height);
        for (int y = first_y; y <= last_y; ++y) {
            for (int x = first_x; x <= last_x; ++x) ink.coverage.push_back(glyph.At(x, y));
        }
    }
    glyph = std::move(ink);
}

// A font file read by position. The font engine seeks before each of the thousands of reads it
// makes of a large font, and each seek and read of a plain file stream is a call into the system;
// here a seek only moves the position, and a read is one positioned read.
struct PositionedFile {
    int fd;
    Sint64 size;
    Sint64 position = 0;
};

PositionedFile& FileOf(SDL_RWops* stream) { return *static_cast<PositionedFile*>(stream->hidden.unknown.data1); }

// The file as a stream the font engine reads and closes; null (with SDL's error set) when it
// cannot be opened.
SDL_RWops* OpenPositionedFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    SDL_RWops* stream = fd >= 0 && ::fstat(fd, &status) == 0 ? SDL_AllocRW() : nullptr;
    if (stream == nullptr) {
        if (fd >= 0) ::close(fd);
        SDL_SetError("cannot open %s", path.c_str());
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = new PositionedFile{fd, static_cast<Sint64>(status.st_size)};
    stream->size = [](SDL_RWops* self) -> Sint64 { return FileOf(self).size; };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        PositionedFile& file = FileOf(self);
        const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? file.position : file.size;
        if (from + offset < 0) return SDL_SetError("seek before the start of the font file");
        file.position = from + offset;
        return file.position;
    };
    stream->read = [](SDL_RWops* self, void* into, size_t size, size_t count) -> size_t {
        PositionedFile& file = FileOf(self);
        const size_t wanted = size * count;
        size_t done = 0;
        while (size > 0 && done < wanted) {
            const ssize_t got = ::pread(file.fd, static_cast<char*>(into) + done, wanted - done,
                                        file.position + static_cast<Sint64>(done));
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
        file.position += static_cast<Sint64>(done);
        return size > 0 ? done / size : 0;
    };
    stream->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    stream->close = [](SDL_RWops* self) -> int {
        PositionedFile* file = &FileOf(self);
        ::close(file->fd);
        delete file;
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

FaceTable FaceTable::Standard(std::optional<std::string> override_file) {
    const std::string file = override_file.value_or(kIpaPGothicFile);
    FaceTable table(file);
    table.Map("MS UI Gothic", file);
    table.Map("ＭＳ Ｐゴシック", file);
    return table;
}

FaceTable FaceTable::FromEnvironment() {
    const char* file = std::getenv(kFontFileVariable);
    if (file != nullptr && *file != '\0') return Standard(std::string(file));
    return Standard();
}

const std::string& FaceTable::FileFor(std::string_view face) const {
    const auto found = files_.find(face);
    return found != files_.end() ? found->second : fallback_;
}

Font::Font(const std::string& file, int pixel_height, bool bold)
    : font_(TTF_OpenFontRW(OpenPositionedFile(file), 1, pixel_height)), pixel_height_(pixel_height), ascent_(0) {
    if (font_ == nullptr) throw FontError("cannot open font file " + file + ": " + TTF_GetError());
    // IPAPGothic's ascent and descent make exactly one em, so opening it at the cell height in
    // pixels gives the line pitch the screens are laid out for. Our layout adds plain advances;
    // kerning stays off in the engine too, so its measurements agree.
    TTF_SetFontKerning(font_, 0);
    if (bold) TTF_SetFontStyle(font_, TTF_STYLE_BOLD);  // synthetic bold, one pixel wider a glyph
    ascent_ = TTF_FontAscent(font_);
}

Font::~Font() { TTF_CloseFont(font_); }

int Font::Advance(char32_t ch) {
    const auto found = advances_.find(ch);
    if (found != advances_.end()) return found->second;
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, ch, &min_x, &max_x, &min_y, &max_y, &advance) != 0) advance = 0;
    advances_.emplace(ch, advance);
    return advance;
}

const GlyphImage& Font::Glyph(char32_t ch, bool antialias) {
    auto& cache = antialias ? smooth_glyphs_ : sharp_glyphs_;
    auto found = cache.find(ch);
    if (found == cache.end()) found = cache.emplace(ch, Render(ch, antialias)).first;
    return found->second;
}

GlyphImage Font::Render(char32_t ch, bool antialias) {
    GlyphImage glyph;
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, ch, &min_x, &max_x, &min_y, &max_y, &advance) != 0) return glyph;
    const SDL_Color white{255, 255, 255, 255};
    SdlSurfacePtr rendered(antialias ? TTF_RenderGlyph32_Blended(font_, ch, white)
                                     : TTF_RenderGlyph32_Solid(font_, ch, white));
    if (!rendered || SDL_LockSurface(rendered.get()) != 0) return glyph;
    glyph.coverage = antialias ? SmoothCoverage(*rendered) : SharpCoverage(*rendered);
    SDL_UnlockSurface(rendered.get());
    if (glyph.coverage.empty()) return glyph;
    glyph.width = rendered->w;
    glyph.height = rendered->h;
    // The engine's glyph picture starts at the pen position and the top of the line, except that
    // it grows to the left for a glyph reaching left of the pen and upwards for one rising above
    // the ascent.
    glyph.left = std::min(min_x, 0);
    glyph.top = std::min(ascent_ - max_y, 0);
    TrimToInk(glyph);
    return glyph;
}

FontLibrary::FontLibrary(FaceTable faces) : faces_(std::move(faces)) {
    if (TTF_Init() != 0) throw FontError(std::string("cannot start the font engine: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    fonts_.clear();  // every font closes before the engine stops
    TTF_Quit();
}

Font& FontLibrary::Get(const FontChoice& choice) {
    if (choice.pixel_height < 1) throw std::invalid_argument("font cell height below 1 pixel");
    const std::string& file = faces_.FileFor(choice.face);
    auto key = std::make_tuple(file, choice.pixel_height, choice.bold);
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        std::unique_ptr<Font> font(new Font(file, choice.pixel_height, choice.bold));
        found = fonts_.emplace(std::move(key), std::move(font)).first;
    }
    return *found->second;
}

}  // namespace ruvo::platform
