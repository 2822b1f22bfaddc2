#include "tools/control_gallery/gallery_pages.h"

#include <array>

namespace ruvo::gallery {

std::span<const GalleryEntry> GalleryPages() {
    static constexpr std::array pages{
        GalleryEntry{"control_text", 400, 160, FillControlTextPage},
        GalleryEntry{"bar_graph", 670, 270, FillBarGraphPage},
        GalleryEntry{"animated_button", 505, 235, FillAnimatedButtonPage},
        GalleryEntry{"text_crawl", 790, 436, FillTextCrawlPage},
    };
    return pages;
}

}  // namespace ruvo::gallery
