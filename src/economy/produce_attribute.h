#pragma once
// The demand attributes of a goods kind: which demand terms (bits 1 to 12) make up its weekly
// demand. One line of the goods-attribute table, with the goods kind's ID.

#include <cstdint>
#include <string_view>

namespace ruvo {

class clsProduceAttribute {
public:
    // Fills the record from one line of the goods-attribute table; TableError when the line does
    // not read or selects none of the demand terms 1 to 12.
    void SetData(std::string_view strData, int line_number);

    int16_t PropID() const { return id_; }
    int32_t PropAttribute() const { return attribute_; }

private:
    int16_t id_ = 0;
    int32_t attribute_ = 0;
};

}  // namespace ruvo
