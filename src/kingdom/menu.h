#pragma once
// One sub-menu entry of the main screen (table 17): the main-menu keyword it belongs to, its
// place in the strip, its caption (also the command the main screen acts on), its tip and icon.

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvo {

class clsMenu {
public:
    static constexpr int kTable = 17;

    void SetData(std::string_view strData, int line_number);

    const std::string& PropMSGType() const { return msg_type_; }
    int16_t PropIndex() const { return index_; }
    const std::string& PropMessage() const { return message_; }
    const std::string& PropTips() const { return tips_; }
    int16_t PropImageRow() const { return image_row_; }
    int16_t PropImageCol() const { return image_col_; }

private:
    std::string msg_type_;
    int16_t index_ = 0;
    std::string message_;
    std::string tips_;
    int16_t image_row_ = 0;
    int16_t image_col_ = 0;
};

}  // namespace ruvo
