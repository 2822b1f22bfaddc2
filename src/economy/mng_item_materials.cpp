// Materials on the map tiles: hidden until research reveals them, named after their goods kind.

#include "economy/mng_item.h"

namespace ruvo {

// Throughout these methods, material index 0 stands for a tile with no material.
void clsMngItem::OpenMaterial(int16_t Material) { material_records_.Item(IdKey(Material)).OpenMaterial(); }

bool clsMngItem::CheckMaterialOpen(int16_t MaterialIndex) const {
    // Index 0 returns false before any record lookup.
    if (MaterialIndex == 0) return false;
    return material_records_.Item(IdKey(MaterialIndex)).PropOpenFLG();
}

int16_t clsMngItem::GetMaterialImageLeft(int16_t MaterialIndex) const {
    if (MaterialIndex == 0) return 0;
    for (const clsMaterial& material : material_records_) {
        if (material.PropID() == MaterialIndex) return material.PropImageCol();
    }
    return 0;
}

// The name comes from the goods record with the same ID as the material. It is empty when either
// record is missing.
std::string clsMngItem::GetMaterialName(int16_t MaterialIndex) const {
    if (MaterialIndex == 0) return "";
    for (const clsMaterial& material : material_records_) {
        if (material.PropID() != MaterialIndex) continue;
        const clsProduce* goods = produce_records_.Find(IdKey(MaterialIndex));
        return goods == nullptr ? "" : goods->PropName();
    }
    return "";
}

}  // namespace ruvo
