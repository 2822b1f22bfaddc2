#pragma once
// A timed product factor that an accepted proposal leaves with the economy: which kind it
// concerns, whether it raises or lowers it, and for how many weeks.

#include <cstdint>
#include <string>

namespace ruvo {

class clsProductFactor {
public:
    int32_t PropID() const { return id_; }
    void PropID(int32_t value) { id_ = value; }
    int32_t PropProductType() const { return product_type_; }
    void PropProductType(int32_t value) { product_type_ = value; }
    // 1 raises the kind; any other value lowers it.
    int32_t PropFactor() const { return factor_; }
    void PropFactor(int32_t value) { factor_ = value; }
    int16_t PropCount() const { return count_; }
    void PropCount(int16_t value) { count_ = value; }

    // ID;Count;Factor;ProductType
    std::string GetSaveData() const {
        return std::to_string(id_) + ";" + std::to_string(count_) + ";" + std::to_string(factor_) + ";" +
               std::to_string(product_type_);
    }

private:
    int32_t id_ = 0;
    int32_t product_type_ = 0;
    int32_t factor_ = 0;
    int16_t count_ = 0;
};

}  // namespace ruvo
