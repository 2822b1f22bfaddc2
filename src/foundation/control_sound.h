#pragma once
// The number a control's Sound event carries to its host, which hands it to the sound manager.
// The sound manager plays "click", "mousemove", "scroll" and "sort" for the four named kinds and
// nothing for any other number; controls may raise other numbers (the label button's right click
// raises 5), so a value outside the names is valid and simply silent.

#include <cstdint>

namespace ruvo {

enum class ControlSoundKind : int32_t { Click = 0, MouseMove = 1, Scroll = 2, Sort = 4 };

}  // namespace ruvo
