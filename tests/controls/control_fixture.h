#pragma once
// The ground every control test stands on: a window's node tree on a virtual clock with scripted
// input, the fonts, a subclassing registry, and a host node whose picture is the background the
// controls copy. Pixel helpers read what a control shows.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "controls/control.h"
#include "controls/control_services.h"
#include "platform/clock.h"
#include "platform/node.h"
#include "support/scripted_pump.h"

namespace ruvo::controls::test {

using platform::Pixel;
using platform::Point;
using platform::Rect;
using platform::Surface;

class ControlTest : public ::testing::Test {
protected:
    // The host: an 800 x 600 picture box filled with one colour.
    static constexpr Pixel kBackground = 0x406080;

    ControlTest() { host_.Picture().Fill(kBackground); }

    // Every pixel of the area that equals the pixel.
    static bool AllAre(const Surface& surface, const Rect& area, Pixel pixel) {
        for (int y = area.y; y < area.Bottom(); ++y) {
            for (int x = area.x; x < area.Right(); ++x) {
                if (surface.Get(x, y) != pixel) return false;
            }
        }
        return true;
    }
    // The pixel of the background tinted: each channel the whole part of
    // (1 - percent/100) x the colour's + percent/100 x the background's.
    static Pixel Tinted(Pixel background, uint32_t rgb, int percent) {
        const Pixel color = platform::PixelFromColor(rgb);
        Pixel result = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const double c = (color >> shift) & 0xFF;
            const double b = (background >> shift) & 0xFF;
            const double p = percent / 100.0;
            result |= static_cast<Pixel>((1 - p) * c + p * b) << shift;
        }
        return result;
    }
    static Pixel Palette(int32_t number) {
        return platform::PixelFromColor(static_cast<uint32_t>(clsColor().ColorAsLong(number)));
    }
    static int Count(const Surface& surface, const Rect& area, Pixel pixel) {
        int count = 0;
        for (int y = area.y; y < area.Bottom(); ++y) {
            for (int x = area.x; x < area.Right(); ++x) count += surface.Get(x, y) == pixel ? 1 : 0;
        }
        return count;
    }

    platform::VirtualClock clock_;
    platform::NodeTree tree_{clock_};
    ruvo::test::ScriptedPump pump_{tree_, clock_};
    platform::FontLibrary fonts_{platform::FaceTable::Standard()};
    SubClassRegistry subclassing_;
    ControlServices services_{fonts_, tree_.Timers(), pump_, subclassing_};
    platform::Node& host_ = tree_.Root().AddChild("host", {0, 0, 800, 600});
};

}  // namespace ruvo::controls::test
