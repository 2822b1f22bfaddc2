#pragma once
// Where a building type's picture lies in the building sheet "建物一覧" (table 19): cells of
// 80 x 80 pixels by row and column.

#include <cstdint>
#include <string_view>

namespace ruvo {

class clsConstructImage {
public:
    static constexpr int kTable = 19;

    void SetData(std::string_view strData, int line_number);

    int16_t PropID() const { return id_; }
    int16_t PropImageRow() const { return image_row_; }
    int16_t PropImageCol() const { return image_col_; }

private:
    int16_t id_ = 0;
    int16_t image_row_ = 0;
    int16_t image_col_ = 0;
};

}  // namespace ruvo
