/*
 * Keeps named pictures in a keyed collection that ignores letter case, each with its size, and
 * builds a mask's surface only when it is first looked up. Adding goes through Store, which
 * refuses a name already held; every getter goes through Item, which throws for a missing name.
 */
#include "foundation/image_store.h"

#include "foundation/dc_drawing.h"

namespace ruvo {

const platform::Surface& clsHDCImage::HDC() const {
    // The mask is built from the key pixels once; clearing them afterwards frees their memory, and
    // later calls return the kept surface.
    if (hdc_ == nullptr) {
        hdc_ = MaskFromKeyPixels(mask_key_pixels_, static_cast<int16_t>(width_), static_cast<int16_t>(height_));
        mask_key_pixels_ = {};
    }
    return *hdc_;
}

namespace {
// SetImage always copies a whole screen's worth, whatever the picture's size.
constexpr int kCopyWidth = 800;
constexpr int kCopyHeight = 600;
}  // namespace

void clsMngImage::SetImage(platform::Surface& destination, const std::string& ImageName) const {
    // The source is looked up while the arguments are evaluated, so an unknown name throws before
    // destination is touched.
    platform::BitBlt(destination, 0, 0, kCopyWidth, kCopyHeight, GetImageHDC(ImageName), 0, 0);
}

bool clsMngImage::AddImage(const std::string& ImageName, std::unique_ptr<platform::Surface> ImageHDC,
                           int32_t pWidth, int32_t pHeight) {
    clsHDCImage image;
    image.HDC(std::move(ImageHDC));
    return Store(ImageName, std::move(image), pWidth, pHeight);
}

bool clsMngImage::AddMask(const std::string& MaskName, std::vector<bool> key_pixels, int32_t pWidth,
                          int32_t pHeight) {
    clsHDCImage image;
    image.MaskKeyPixels(std::move(key_pixels));
    return Store(MaskName, std::move(image), pWidth, pHeight);
}

bool clsMngImage::Store(const std::string& ImageName, clsHDCImage image, int32_t pWidth, int32_t pHeight) {
    // The repeated name is caught here, so the collection's Add, which would throw DuplicateKey,
    // is never reached.
    if (images_.Contains(ImageName)) return false;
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
