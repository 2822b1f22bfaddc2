#pragma once
// Every picture of the game, kept under its name as a surface with its width and height. The
// archive loader fills the store once at start-up; from then on screens and controls copy from
// the stored surfaces by name. The store owns the surfaces.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/keyed_collection.h"
#include "platform/surface.h"

namespace ruvo {

// One stored picture.
class clsHDCImage {
public:
    int32_t Width() const { return width_; }
    void Width(int32_t value) { width_ = value; }
    int32_t Height() const { return height_; }
    void Height(int32_t value) { height_ = value; }
    const std::string& Name() const { return name_; }
    void Name(const std::string& value) { name_ = value; }
    // A mask stored by its key pixels is made here when first asked for.
    platform::Surface& HDC() { return const_cast<platform::Surface&>(std::as_const(*this).HDC()); }
    const platform::Surface& HDC() const;
    void HDC(std::unique_ptr<platform::Surface> value) { hdc_ = std::move(value); }
    // The picture is the mask of Width() x Height() these key pixels make (MaskFromKeyPixels).
    void MaskKeyPixels(std::vector<bool> key_pixels) { mask_key_pixels_ = std::move(key_pixels); }

private:
    mutable std::unique_ptr<platform::Surface> hdc_;
    mutable std::vector<bool> mask_key_pixels_;  // until the mask is made
    std::string name_;
    int32_t height_ = 0;
    int32_t width_ = 0;
};

class clsMngImage {
public:
    // Copies the top-left 800 x 600 of the named picture onto the top-left of destination,
    // whatever the picture's own size. Throws KeyNotFound for a name not stored.
    void SetImage(platform::Surface& destination, const std::string& ImageName) const;
    // Stores the picture under its name (letter case aside) and returns true; returns false and
    // keeps the first picture when the name is already stored.
    bool AddImage(const std::string& ImageName, std::unique_ptr<platform::Surface> ImageHDC, int32_t pWidth,
                  int32_t pHeight);
    // As AddImage for the mask of pWidth x pHeight that the key pixels make (TakeKeyPixels). Of the
    // archive's masks, several serve only screens a game opens later: each is made when first
    // asked for, and until then holds a bit a pixel rather than a whole picture.
    bool AddMask(const std::string& MaskName, std::vector<bool> key_pixels, int32_t pWidth, int32_t pHeight);
    // These throw KeyNotFound for a name not stored.
    int32_t GetImageHeight(const std::string& ImageName) const;
    int32_t GetImageWidth(const std::string& ImageName) const;
    platform::Surface& GetImageHDC(const std::string& ImageName);
    const platform::Surface& GetImageHDC(const std::string& ImageName) const;

    std::size_t Count() const { return images_.Count(); }
    bool Contains(const std::string& ImageName) const { return images_.Contains(ImageName); }

private:
    bool Store(const std::string& ImageName, clsHDCImage image, int32_t pWidth, int32_t pHeight);

    KeyedCollection<clsHDCImage> images_;
};

}  // namespace ruvo
