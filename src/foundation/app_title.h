#pragma once
#include <string_view>

namespace ruvo {

// The application title: the window caption's first words, the caption of system message boxes,
// the name of the single-instance lock and the key text of the managers' protected value stores.
inline constexpr std::string_view kApplicationTitle = "ルヴォ　体験版";

}  // namespace ruvo
