#include "tools/control_gallery/gallery_pages.h"

#include <array>

namespace ruvo::gallery {

std::span<const GalleryEntry> GalleryPages() {
    static constexpr std::array pages{
        GalleryEntry{"control_text", 400, 160, FillControlTextPage},
        GalleryEntry{"grid", 430, 430, FillGridPage},
    };
    return pages;
}

}  // namespace ruvo::gallery
