/*
 * Creates a window-sized scene node, disabled and placed behind every sibling already placed.
 */
#include "screens/scene_node.h"

namespace ruvo {

platform::Node& PlaceSceneBehind(platform::Node& root, const char* name) {
    platform::Node& scene = root.AddChild(name, {0, 0, 800, 600});
    scene.Enabled(false);
    scene.SendToBack();
    return scene;
}

}  // namespace ruvo
