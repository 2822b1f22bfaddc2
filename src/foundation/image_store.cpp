#include "foundation/image_store.h"

namespace ruvo {
namespace {
// SetImage always copies a whole screen's worth, whatever the picture's size.
constexpr int kCopyWidth = 800;
constexpr int kCopyHeight = 600;
}  // namespace

void clsMngImage::SetImage(platform::Surface& destination, const std::string& ImageName) const {
    platform::BitBlt(destination, 0, 0, kCopyWidth, kCopyHeight, GetImageHDC(ImageName), 0, 0);
}

bool clsMngImage::AddImage(const std::string& ImageName, std::unique_ptr<platform::Surface> ImageHDC,
                           int32_t pWidth, int32_t pHeight) {
    if (images_.Contains(ImageName)) return false;
    clsHDCImage image;
    image.HDC(std::move(ImageHDC));
    image.Name(ImageName);
    image.Height(pHeight);
    image.Width(pWidth);
    images_.Add(ImageName, std::move(image));
    return true;
}

int32_t clsMngImage::GetImageHeight(const std::string& ImageName) const { return images_.Item(ImageName).Height(); }

int32_t clsMngImage::GetImageWidth(const std::string& ImageName) const { return images_.Item(ImageName).Width(); }

platform::Surface& clsMngImage::GetImageHDC(const std::string& ImageName) { return images_.Item(ImageName).HDC(); }

const platform::Surface& clsMngImage::GetImageHDC(const std::string& ImageName) const {
    return images_.Item(ImageName).HDC();
}

}  // namespace ruvo
