#pragma once
// The gallery's pages, one source file per control. To add a page: write its fill function in a
// file of its own, declare it here and add its line to GalleryPages() in gallery_pages.cpp.

#include <span>

#include "tools/control_gallery/gallery_page.h"

namespace ruvo::gallery {

void FillControlTextPage(GalleryPage& page);
void FillLabelButtonPage(GalleryPage& page);
void FillCheckBoxPage(GalleryPage& page);
void FillIconStripPage(GalleryPage& page);
void FillCellPanelPage(GalleryPage& page);
void FillLogPanelPage(GalleryPage& page);
void FillSliderPage(GalleryPage& page);
void FillBarGraphPage(GalleryPage& page);
void FillAnimatedButtonPage(GalleryPage& page);
void FillTextCrawlPage(GalleryPage& page);
void FillGridPage(GalleryPage& page);
void FillTextBoxPage(GalleryPage& page);

// Every page, in the order they are written.
std::span<const GalleryEntry> GalleryPages();

}  // namespace ruvo::gallery
