/*
 * Lists the gallery's pages in the order they are rendered, each with its PNG name, page size and
 * fill function.
 */
#include "tools/control_gallery/gallery_pages.h"

#include <array>

namespace ruvo::gallery {

// The array is static, so the returned span stays valid after the call returns.
std::span<const GalleryEntry> GalleryPages() {
    static constexpr std::array pages{
        GalleryEntry{"control_text", 400, 160, FillControlTextPage},
        GalleryEntry{"label_button", 620, 190, FillLabelButtonPage},
        GalleryEntry{"check_box", 460, 150, FillCheckBoxPage},
        GalleryEntry{"icon_strip", 620, 190, FillIconStripPage},
        GalleryEntry{"cell_panel", 440, 300, FillCellPanelPage},
        GalleryEntry{"log_panel", 800, 300, FillLogPanelPage},
        GalleryEntry{"slider", 320, 270, FillSliderPage},
        GalleryEntry{"bar_graph", 670, 270, FillBarGraphPage},
        GalleryEntry{"animated_button", 505, 235, FillAnimatedButtonPage},
        GalleryEntry{"text_crawl", 790, 436, FillTextCrawlPage},
        GalleryEntry{"grid", 430, 430, FillGridPage},
        GalleryEntry{"text_box", 220, 190, FillTextBoxPage},
    };
    return pages;
}

}  // namespace ruvo::gallery
