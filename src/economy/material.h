#pragma once
// A material that lies on map tiles: hidden until the technology that reveals it is gained. Its
// ID is that of the goods kind of the same name, which gives it its name.

#include <cstdint>
#include <string_view>

namespace ruvo {

class clsMaterial {
public:
    // New game: hidden.
    void Init() { open_ = false; }
    void OpenMaterial() { open_ = true; }

    int16_t PropID() const { return id_; }
    int16_t PropTechLeft() const { return tech_left_; }
    bool PropOpenFLG() const { return open_; }
    // Column of the icon in the material strip; the strip's cells are 80 pixels wide.
    int16_t PropImageCol() const { return image_col_; }

    // Fills the record from one line of the materials table; TableError when it does not read.
    void SetData(std::string_view strData, int line_number);

private:
    int16_t id_ = 0;
    int16_t tech_left_ = 0;
    bool open_ = false;
    int16_t image_col_ = 0;
};

}  // namespace ruvo
