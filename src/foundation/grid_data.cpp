/*
 * Stores a row as two parallel vectors of Cols + 1 cells, one of texts and one of numbers, which
 * SetCols always resizes together so Holds can test the texts alone.
 */
#include "foundation/grid_data.h"

namespace ruvo {

// Empty before SetCols; with Cols 2, texts "a", "b", "c" and token "," the result is "a,b,c".
std::string clsGetGridData::OutputData(std::string_view strTokun) const {
    std::string out;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        if (i > 0) out += strTokun;
        out += texts_[i];
    }
    return out;
}

void clsGetGridData::SetCols(int16_t pCols) {
    cols_ = pCols;
    // A negative size leaves the row without cells.
    const std::size_t count = pCols < 0 ? 0 : static_cast<std::size_t>(pCols) + 1;
    texts_.assign(count, std::string());
    values_.assign(count, 0);
}

int32_t clsGetGridData::Value(int16_t pIndex) const {
    return Holds(pIndex) ? values_[static_cast<std::size_t>(pIndex)] : 0;
}

void clsGetGridData::Value(int16_t pIndex, int32_t pData) {
    if (Holds(pIndex)) values_[static_cast<std::size_t>(pIndex)] = pData;
}

// Returns a copy, so changing the result leaves the row as it was until the setter is called.
std::string clsGetGridData::Data(int16_t pIndex) const {
    return Holds(pIndex) ? texts_[static_cast<std::size_t>(pIndex)] : std::string();
}

void clsGetGridData::Data(int16_t pIndex, std::string pData) {
    if (Holds(pIndex)) texts_[static_cast<std::size_t>(pIndex)] = std::move(pData);
}

}  // namespace ruvo
