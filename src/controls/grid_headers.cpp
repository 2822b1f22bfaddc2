/*
 * Builds and reads the column registry. Each column record is filled once by clsGGVer2Header::Add
 * and stored under the key "Header" plus the registry's running count. Add takes the caller's
 * index, while Add2 numbers the column after those already under the list's name. Add2 also gives
 * a check column without a picture the registry's check strip, so SetCheckImage must run before
 * such columns are added. Every lookup scans all entries linearly by list name and index.
 */
#include "controls/grid_headers.h"

#include <limits>
#include <stdexcept>

namespace ruvo::controls {

void clsGGVer2Header::Add(std::string pGGName, std::string pName, int32_t pTA, int16_t pIndex, int16_t pWidth,
                          std::string pFieldName, int16_t pMinORImageWidth, int16_t pMaxORImageHeight,
                          const platform::Surface* pImageHDC, const platform::Surface* pImageMaskHDC) {
    gg_name_ = std::move(pGGName);
    name_ = std::move(pName);
    text_align_ = pTA;
    index_ = pIndex;
    width_ = pWidth;
    field_name_ = std::move(pFieldName);
    min_or_image_width_ = pMinORImageWidth;
    max_or_image_height_ = pMaxORImageHeight;
    image_ = pImageHDC;
    image_mask_ = pImageMaskHDC;
}

void clsGGVer2Headers::SetCheckImage(const platform::Surface* Image, const platform::Surface* Mask, int16_t pWidth,
                                     int16_t pHeight) {
    check_image_ = Image;
    check_mask_ = Mask;
    check_width_ = pWidth;
    check_height_ = pHeight;
}

void clsGGVer2Headers::Register(std::shared_ptr<clsGGVer2Header> header) {
    // The check comes before the increment, so count_ never passes the int16 maximum.
    if (count_ == std::numeric_limits<int16_t>::max()) {
        throw std::overflow_error("the grid column registry holds 32,767 columns already");
    }
    ++count_;
    entries_.Add("Header" + std::to_string(count_), std::move(header));
}

void clsGGVer2Headers::Add(std::string pGGName, std::string pName, int32_t pTA, int16_t pIndex, int16_t pWidth,
                           std::string pFieldName, int16_t pMinORImageWidth, int16_t pMaxORImageHeight,
                           const platform::Surface* pImageHDC, const platform::Surface* pImageMaskHDC) {
    auto header = std::make_shared<clsGGVer2Header>();
    header->Add(std::move(pGGName), std::move(pName), pTA, pIndex, pWidth, std::move(pFieldName), pMinORImageWidth,
                pMaxORImageHeight, pImageHDC, pImageMaskHDC);
    Register(std::move(header));
}

void clsGGVer2Headers::Add2(std::string GGName, std::string pColName, int32_t pTA, int16_t pWidth,
                            int16_t pMinORImageWidth, int16_t pMaxORImageHeight, const platform::Surface* pImageHDC,
                            const platform::Surface* pImageMaskHDC) {
    // The index is the number of records under the name plus one, so two earlier columns under a
    // list give a third column index 3. It counts records, not distinct indexes.
    const auto index = static_cast<int16_t>(GetHeaderCols(GGName) + 1);
    // A check column without a picture of its own shows the registry's check strip.
    if (pTA == kCellCheck && pImageHDC == nullptr) {
        pImageHDC = check_image_;
        pImageMaskHDC = check_mask_;
        pMinORImageWidth = check_width_;
        pMaxORImageHeight = check_height_;
    }
    // Add2 always stores an empty field name.
    Add(std::move(GGName), std::move(pColName), pTA, index, pWidth, "", pMinORImageWidth, pMaxORImageHeight,
        pImageHDC, pImageMaskHDC);
}

int16_t clsGGVer2Headers::GetHeaderCols(std::string_view pGGName) const {
    int16_t count = 0;
    for (const auto& header : entries_) {
        if (header->GGName() == pGGName) ++count;
    }
    return count;
}

// Returns the first match in registration order, or null when there is none.
const clsGGVer2Header* clsGGVer2Headers::FindColumn(std::string_view gg_name, int16_t index) const {
    for (const auto& header : entries_) {
        if (header->GGName() == gg_name && header->Index() == index) return header.get();
    }
    return nullptr;
}

GGVer2HeaderCollection clsGGVer2Headers::GetHeaders(std::string_view pGGName) const {
    GGVer2HeaderCollection headers;
    const int16_t columns = GetHeaderCols(pGGName);
    // Indexes above the record count are never looked at. For example, indexes 1 and 3 under a
    // name give a count of 2, so only "header1" is produced. Each index stops at its first match,
    // so later duplicates are left out.
    for (int16_t j = 1; j <= columns; ++j) {
        for (const auto& header : entries_) {
            if (header->GGName() == pGGName && header->Index() == j) {
                headers.Add("header" + std::to_string(j), header);
                break;
            }
        }
    }
    return headers;
}

bool clsGGVer2Headers::GetGraphicType(std::string_view GGName, int16_t Col) const {
    const clsGGVer2Header* header = FindColumn(GGName, Col);
    // An unknown list or column reads as not a bar.
    return header != nullptr && header->TextAlign() == kCellBar;
}

}  // namespace ruvo::controls
