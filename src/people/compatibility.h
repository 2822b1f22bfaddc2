#pragma once
// How well a person of one occupation goes with persons of occupations 1 to 14 (1 to 5, higher is
// better): search and recruiting get harder the worse two occupations go together.

#include <array>
#include <cstdint>
#include <string_view>

namespace ruvo {

class clsCompatibility {
public:
    // Difficulty 6 - Prop k for occupation k in 1..14; 6 for any other occupation.
    int16_t GetCompatibility(int16_t TargetOcc) const;

    int16_t PropID() const { return id_; }
    // Prop1 ... Prop14 by occupation number; 0 outside 1..14.
    int16_t Prop(int16_t occupation) const;

    // One line of table 20: the occupation and 14 values.
    void SetData(std::string_view line, int line_number);

private:
    int16_t id_ = 0;
    std::array<int16_t, 14> values_{};
};

}  // namespace ruvo
