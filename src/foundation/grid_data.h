#pragma once
// One row of a list: a numbered run of text cells and a parallel run of number cells. The
// managers' list procedures return their rows as such records and the grids and list dialogs read
// them cell by cell; a row knows nothing about what its columns mean.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

class clsGetGridData {
public:
    // Every text from column 0 to Cols joined with strTokun between them.
    std::string OutputData(std::string_view strTokun) const;

    // Gives the row pCols + 1 empty columns (text "", number 0), discarding what it held.
    void SetCols(int16_t pCols);

    // The highest column index; 0 before SetCols.
    int16_t Cols() const { return cols_; }

    // Cells outside 0..Cols (and every cell before SetCols) read "" or 0 and ignore writes.
    int32_t Value(int16_t pIndex) const;
    void Value(int16_t pIndex, int32_t pData);
    std::string Data(int16_t pIndex) const;
    void Data(int16_t pIndex, std::string pData);

private:
    bool Holds(int16_t index) const { return index >= 0 && static_cast<std::size_t>(index) < texts_.size(); }

    int16_t cols_ = 0;
    std::vector<std::string> texts_;
    std::vector<int32_t> values_;
};

}  // namespace ruvo
