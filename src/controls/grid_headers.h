#pragma once
// The column registry every list grid takes its columns from. The column table of the list
// windows fills it once at start-up (the check image first, then each list's columns under the
// list's name); from then on hosts only read it: GetHeaders and GetHeaderCols for SetGrid, and
// GetGraphicType to learn whether a column holds bars.
//
// A column's kind (TextAlign): 0 text left, 1 text centred, 2 text right, 3 bar with its text
// centred over it, 4 hidden (this column and every later one are not shown: identifier columns
// the host reads back), 5 check box ("0" unchecked, "1" checked), 6 image (the cell text is the
// number of the picture in a vertical strip).
//
// Pictures are borrowed from the image store, which outlives the registry; null means none.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/keyed_collection.h"
#include "platform/surface.h"

namespace ruvo::controls {

enum GridCellKind : int32_t {
    kCellTextLeft = 0,
    kCellTextCentre = 1,
    kCellTextRight = 2,
    kCellBar = 3,
    kCellHidden = 4,
    kCellCheck = 5,
    kCellImage = 6,
};

// One column definition; every field is set at once by Add and never changed afterwards.
class clsGGVer2Header {
public:
    void Add(std::string pGGName, std::string pName, int32_t pTA, int16_t pIndex, int16_t pWidth,
             std::string pFieldName, int16_t pMinORImageWidth, int16_t pMaxORImageHeight,
             const platform::Surface* pImageHDC, const platform::Surface* pImageMaskHDC);

    const std::string& GGName() const { return gg_name_; }
    const std::string& Name() const { return name_; }
    int32_t TextAlign() const { return text_align_; }
    int16_t Index() const { return index_; }
    const std::string& FieldName() const { return field_name_; }
    int16_t Width() const { return width_; }
    // Bars: the lower end of the scale; check boxes and images: the width of one picture.
    int16_t MinorImageWidth() const { return min_or_image_width_; }
    // Bars: the upper end of the scale; images: the height of one picture; check boxes: the
    // height of the whole two-picture strip.
    int16_t MaxorImageHeight() const { return max_or_image_height_; }
    const platform::Surface* ImageHDC() const { return image_; }
    // Black where the picture is drawn, white elsewhere.
    const platform::Surface* ImageMaskHDC() const { return image_mask_; }

private:
    std::string gg_name_;
    std::string name_;
    int32_t text_align_ = 0;
    int16_t index_ = 0;
    int16_t width_ = 0;
    std::string field_name_;
    int16_t min_or_image_width_ = 0;
    int16_t max_or_image_height_ = 0;
    const platform::Surface* image_ = nullptr;
    const platform::Surface* image_mask_ = nullptr;
};

// The columns of one list as a grid takes them: "header1", "header2", ... in index order. The
// records are shared with the registry.
using GGVer2HeaderCollection = KeyedCollection<std::shared_ptr<const clsGGVer2Header>>;

class clsGGVer2Headers {
public:
    // The check strip (unchecked picture above, checked below), its mask, its width and the
    // height of the whole strip; check columns added without a picture of their own take it.
    void SetCheckImage(const platform::Surface* Image, const platform::Surface* Mask, int16_t pWidth, int16_t pHeight);

    // Registers a column with the index the caller chooses, under "Header" and the running count
    // of the whole registry. The count is 16-bit: a 32,768th column is a std::overflow_error.
    void Add(std::string pGGName, std::string pName, int32_t pTA, int16_t pIndex, int16_t pWidth,
             std::string pFieldName, int16_t pMinORImageWidth, int16_t pMaxORImageHeight,
             const platform::Surface* pImageHDC, const platform::Surface* pImageMaskHDC);
    // Registers a column whose index follows the columns already registered under the list's
    // name (by either Add), with an empty field name.
    void Add2(std::string GGName, std::string pColName, int32_t pTA, int16_t pWidth, int16_t pMinORImageWidth,
              int16_t pMaxORImageHeight, const platform::Surface* pImageHDC, const platform::Surface* pImageMaskHDC);

    // Every column registered under the name (exact comparison), duplicates of an index included.
    int16_t GetHeaderCols(std::string_view pGGName) const;
    // A new collection "header1" ... "headerN" for N = GetHeaderCols: for each j the first column
    // registered with index j; an index nobody registered leaves its key out.
    GGVer2HeaderCollection GetHeaders(std::string_view pGGName) const;
    // True when the first column registered under the name with that index (from 1) is a bar.
    bool GetGraphicType(std::string_view GGName, int16_t Col) const;

    int16_t Count() const { return count_; }

private:
    void Register(std::shared_ptr<clsGGVer2Header> header);
    const clsGGVer2Header* FindColumn(std::string_view gg_name, int16_t index) const;

    KeyedCollection<std::shared_ptr<const clsGGVer2Header>> entries_;
    int16_t count_ = 0;
    const platform::Surface* check_image_ = nullptr;
    const platform::Surface* check_mask_ = nullptr;
    int16_t check_width_ = 0;
    int16_t check_height_ = 0;
};

}  // namespace ruvo::controls
