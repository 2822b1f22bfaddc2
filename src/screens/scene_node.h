#pragma once
// The node a scene draws in: the whole window, disabled until its screen shows it.

#include "platform/node.h"

namespace ruvo {

// Placed behind the scenes already placed, so the title stays in front while the start-up builds
// the scenes; showing the scene brings it forward.
platform::Node& PlaceSceneBehind(platform::Node& root, const char* name);

}  // namespace ruvo
