/*
 * Checks clsMngImage, which keeps named pictures under names compared without letter case; the
 * first picture added under a name stays. Width and height are stored as given, apart from the
 * surface's own size. A mask is stored as its key pixels and built only when first asked for, then
 * kept. Unknown names throw KeyNotFound. SetImage copies at most the top-left 800 x 600 of a
 * picture onto a screen.
 */
#include "foundation/image_store.h"

#include <gtest/gtest.h>

#include "foundation/dc_drawing.h"

namespace ruvo {
namespace {

using platform::Surface;

std::unique_ptr<Surface> Plain(int width, int height, platform::Pixel color) {
    return std::make_unique<Surface>(width, height, color);
}

TEST(ImageStore, KeepsTheFirstPictureOfANameInAnyLetterCase) {
    clsMngImage images;
    EXPECT_TRUE(images.AddImage("メニュBase", Plain(490, 30, 0x112233), 490, 30));
    // Only the Latin letters differ in case here; both calls return false and the first picture
    // stays.
    EXPECT_FALSE(images.AddImage("メニュbase", Plain(10, 10, 0x445566), 10, 10));
    EXPECT_FALSE(images.AddImage("メニュBASE", Plain(10, 10, 0x445566), 10, 10));
    EXPECT_EQ(images.Count(), 1u);
    EXPECT_EQ(images.GetImageWidth("メニュBase"), 490);
    EXPECT_EQ(images.GetImageHeight("メニュBASE"), 30);
    EXPECT_EQ(images.GetImageHDC("メニュBase").Get(0, 0), 0x112233u);
}

TEST(ImageStore, StoresTheSizeItIsGivenNotTheSurfaces) {
    clsMngImage images;
    // The surface is 800 x 600, but the getters report the given 640 x 480.
    images.AddImage("背景", Plain(800, 600, 0), 640, 480);
    EXPECT_EQ(images.GetImageWidth("背景"), 640);
    EXPECT_EQ(images.GetImageHeight("背景"), 480);
}

// A mask stored by its key pixels is, when first asked for, the mask CreateMaskDC makes, and its
// picture's key pixels were black from the moment they were taken. A mask larger than its picture
// is black beyond it.
TEST(ImageStore, AMaskStoredByItsKeyPixelsIsMadeAsCreateMaskDCMakesIt) {
    Surface picture(5, 3, 0x123456);
    picture.Set(0, 0, 0xFFFFFF);
    picture.Set(4, 2, 0xFFFFFF);
    picture.Set(2, 1, 0x01FFFFFF);  // the unused byte aside, white too
    Surface reference = picture;
    // Run on the copy, so the stored picture can later be compared with the copy as CreateMaskDC
    // left it. The 6 x 4 mask is one pixel wider and taller than the 5 x 3 picture.
    const auto expected = CreateMaskDC(reference, 6, 4, 0xFFFFFF);

    clsMngImage images;
    images.AddImage("建物一覧", std::make_unique<Surface>(picture), 5, 3);
    // The key pixels are read from the stored picture, with the mask size and white as the key.
    EXPECT_TRUE(images.AddMask("建物一覧mask", TakeKeyPixels(images.GetImageHDC("建物一覧"), 6, 4, 0xFFFFFF), 6, 4));
    // Another letter case of a mask name already in use is refused too.
    EXPECT_FALSE(images.AddMask("建物一覧MASK", {}, 1, 1));
    EXPECT_EQ(images.GetImageHDC("建物一覧").Pixels(), reference.Pixels());
    const Surface& mask = images.GetImageHDC("建物一覧mask");
    EXPECT_EQ(mask.Width(), 6);
    EXPECT_EQ(mask.Pixels(), expected->Pixels());
    EXPECT_EQ(&images.GetImageHDC("建物一覧mask"), &mask);  // made once
}

TEST(ImageStore, AMissingNameIsAnError) {
    clsMngImage images;
    Surface screen(800, 600);
    EXPECT_THROW(images.GetImageWidth("背景"), KeyNotFound);
    EXPECT_THROW(images.GetImageHeight("背景"), KeyNotFound);
    EXPECT_THROW(images.GetImageHDC("背景"), KeyNotFound);
    EXPECT_THROW(images.SetImage(screen, "背景"), KeyNotFound);
}

TEST(ImageStore, SetImageCopiesTheTopLeftScreenOfThePicture) {
    clsMngImage images;
    auto big = Plain(900, 700, 0x0000FF);
    // Covers x 799 to 899 and y 599 to 699, so (799, 599) is the only green pixel inside 800 x
    // 600.
    big->Fill({799, 599, 101, 101}, 0x00FF00);
    images.AddImage("big", std::move(big), 900, 700);
    images.AddImage("small", Plain(100, 50, 0xFF0000), 100, 50);

    Surface screen(820, 620, 0x777777);
    images.SetImage(screen, "big");
    EXPECT_EQ(screen.Get(0, 0), 0x0000FFu);
    EXPECT_EQ(screen.Get(799, 599), 0x00FF00u);
    // The 800 x 600 limit is exclusive: column 800 and row 600 keep the screen's own colour.
    EXPECT_EQ(screen.Get(800, 599), 0x777777u) << "nothing beyond 800 x 600";
    EXPECT_EQ(screen.Get(799, 600), 0x777777u);

    images.SetImage(screen, "small");
    EXPECT_EQ(screen.Get(99, 49), 0xFF0000u);
    // The small picture covers only 100 x 50, so pixel (100, 49) keeps the blue that big left
    // there.
    EXPECT_EQ(screen.Get(100, 49), 0x0000FFu) << "a smaller picture leaves the rest";
}

}  // namespace
}  // namespace ruvo
