// The controls' text: antialiased onto a picture, and sharp in a key-coloured layer laid over
// the picture through its mask, as the text crawl and the log panel draw theirs. The sharp
// layer shows no key-coloured fringe around its glyphs.

#include <memory>

#include "foundation/dc_drawing.h"
#include "foundation/font_text.h"
#include "tools/control_gallery/gallery_pages.h"

namespace ruvo::gallery {

void FillControlTextPage(GalleryPage& page) {
    page.Background("背景", 200, 150);
    page.Caption("antialiased, on the picture", 10, 8);
    page.Caption("sharp, through a key-coloured mask", 10, 82);

    const int32_t format = GetDrawTextFormat(1, true, 2);
    platform::Surface& picture = page.Host().Picture();
    DrawFontText(page.Services().fonts, picture, "王国の歴史が始まる", {10, 30, 380, 40},
                 TextStyle{"MS UI Gothic", 16, 0x00FFFF, false, format, true});

    constexpr uint32_t kKey = 0x010101;  // RGB(1, 1, 1)
    auto layer = CreateMemoryDC(380, 40);
    layer->Fill(platform::PixelFromColor(kKey));
    DrawFontText(page.Services().fonts, *layer, "王国の歴史が始まる", {0, 0, 380, 40},
                 TextStyle{"MS UI Gothic", 16, 0x00FFFF, false, format, false});
    auto mask = CreateMaskDC(*layer, 380, 40, kKey);
    platform::BitBlt(picture, 10, 104, 380, 40, *mask, 0, 0, platform::RasterOp::And);
    platform::BitBlt(picture, 10, 104, 380, 40, *layer, 0, 0, platform::RasterOp::Or);
}

}  // namespace ruvo::gallery
