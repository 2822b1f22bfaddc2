#pragma once
// A land type of the map tiles (table 3): its name, the materials that can lie on it and the
// column of its picture in the terrain strip.

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvo {

class clsLand {
public:
    static constexpr int kTable = 3;

    // Fills the record from one table line; a malformed line throws TableError.
    void SetData(std::string_view strData, int line_number);

    int16_t PropID() const { return id_; }
    const std::string& PropLandName() const { return name_; }
    int32_t PropMaterial() const { return material_; }          // common materials, bit n-1 = material n
    int32_t PropRheaMaterial() const { return rare_material_; }  // rare materials, same bits
    int16_t PropImageCol() const { return image_col_; }

private:
    int16_t id_ = 0;
    std::string name_;
    int32_t material_ = 0;
    int32_t rare_material_ = 0;
    int16_t image_col_ = 0;
};

}  // namespace ruvo
