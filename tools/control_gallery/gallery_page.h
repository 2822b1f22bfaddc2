#pragma once
// One page of the control gallery: a host picture box showing a piece of one of the game's own
// background pictures, with a window's node tree, a virtual clock and the control services
// around it. A page function places its control in each of its states on the host, drives it
// with input (Tree().MouseMove(...)) or by its operations, and writes captions; the gallery then
// writes what the window would show as one PNG.
//
// Draw captions before placing the controls that lie under them: a control copies the host's
// picture as its background when it is set up.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/control_services.h"
#include "foundation/image_store.h"
#include "foundation/subclassing.h"
#include "platform/clock.h"
#include "platform/font_library.h"
#include "platform/node.h"

namespace ruvo::gallery {

class GalleryPage final : public platform::EventPump {
public:
    // A page width x height, its host filled with the named picture from (left, top) onwards.
    GalleryPage(clsMngImage& images, platform::FontLibrary& fonts, int width, int height);
    GalleryPage(const GalleryPage&) = delete;
    GalleryPage& operator=(const GalleryPage&) = delete;

    // Paints the host with the stored picture's area from (left, top).
    void Background(std::string_view picture, int left, int top);
    // A white caption with a dark shadow on the host's picture, left-aligned from (x, y).
    void Caption(std::string_view text, int x, int y, int size = 12);

    // Moves the pointer there, then takes the mouse capture away from the control that took it,
    // so that several controls of one page can show their look under the mouse at once.
    void PointAt(platform::Point at);
    // Keeps a picture for as long as the page lives: controls only borrow their pictures.
    platform::Surface& Keep(std::unique_ptr<platform::Surface> picture);

    platform::Node& Host() { return host_; }
    platform::NodeTree& Tree() { return tree_; }
    const controls::ControlServices& Services() const { return services_; }
    clsMngImage& Images() { return images_; }
    // Lets the virtual clock run, ticking the timers, as an idle window would.
    void RunFor(uint32_t milliseconds);
    // The running timers; the page has no other input than what the page function sends.
    void Pump() override { tree_.Timers().RunDue(); }

    // What the window shows of the page.
    platform::Surface Compose();

private:
    clsMngImage& images_;
    platform::FontLibrary& fonts_;
    platform::VirtualClock clock_;
    platform::NodeTree tree_;
    SubClassRegistry subclassing_;
    controls::ControlServices services_;
    platform::Node& host_;
    std::vector<std::unique_ptr<platform::Surface>> kept_;
};

// A page of the list: the PNG's name (without ".png") and the function that fills the page.
struct GalleryEntry {
    std::string_view file_name;
    int width;
    int height;
    void (*fill)(GalleryPage& page);
};

}  // namespace ruvo::gallery
