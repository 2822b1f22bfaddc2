// The bar graph in each of its states over the game's background: the start-up loading bar with
// its percentage, the research bars of the main and area screens, a translucent and a tinted
// track, the hover layer under the pointer, the selection ring, a value caption, an empty range
// and a range that starts above 0.

#include <string>

#include "controls/bar_graph.h"
#include "tools/control_gallery/gallery_pages.h"

namespace ruvo::gallery {

namespace {

using Graph = controls::GraphicalGraph;

constexpr int kWhite = 3, kBlue = 5, kGold = 1;

struct BarState {
    const char* caption;
    int width;
    int height;
    void (*setup)(Graph& graph);
};

// The loading bar's stored design: percentage caption at 14 points, tinted track.
void LoadingBar(Graph& graph) {
    graph.DrawPercent(true);
    graph.FontSize(14);
    graph.FontColor(kWhite);
    graph.Translucent(false);
}

// The research bars as the main screen configures them.
void ResearchBar(Graph& graph) {
    graph.FrameSize(0);
    graph.Translucent(false);
    graph.TransColor(kBlue);
    graph.ProgressColor(kGold);
    graph.ProgressTR(25);
}

}  // namespace

void FillBarGraphPage(GalleryPage& page) {
    page.Background("背景", 120, 200);
    const BarState states[] = {
        {"loading, 0", 200, 20, [](Graph& g) { LoadingBar(g); g.Max(100); g.Value(0); }},
        {"loading, 37 of 100", 200, 20, [](Graph& g) { LoadingBar(g); g.Max(100); g.Value(37); }},
        {"loading, 5 of 6 (83%)", 200, 20, [](Graph& g) { LoadingBar(g); g.Max(6); g.Value(5); }},
        {"research 1250 of 2500", 100, 5, [](Graph& g) { ResearchBar(g); g.Max(2500); g.Value(1250); }},
        {"area research, 150 wide", 150, 5, [](Graph& g) { ResearchBar(g); g.Max(100); g.Value(70); }},
        {"translucent track", 200, 20, [](Graph& g) { g.Value(40); }},
        {"tinted track (black 50)", 200, 20, [](Graph& g) { g.Translucent(false); g.Value(40); }},
        {"hover layer, orange", 200, 20, [](Graph& g) { g.EnableMouseOver(true); g.Value(60); }},
        {"hover, layer off", 200, 20, [](Graph& g) { g.Value(60); }},
        {"selected, ring 2", 200, 20, [](Graph& g) { g.SelectedSize(2); g.Selected(true); g.Value(60); }},
        {"value caption, left", 200, 20,
         [](Graph& g) {
             g.FontSize(12);
             g.FontColor(kWhite);
             g.TextAlign(1);
             g.DrawValue(true);
             g.Text("兵力");
             g.Value(75);
         }},
        {"Max = Min: empty, 0%", 200, 20, [](Graph& g) { LoadingBar(g); g.Max(0); g.Value(0); }},
        {"Min 50, Max 150, 100", 200, 20, [](Graph& g) { LoadingBar(g); g.Min(50); g.Max(150); g.Value(100); }},
        {"frame 3, green bar", 200, 20, [](Graph& g) { g.FrameSize(3); g.ProgressColor(6); g.ProgressTR(20); g.Value(90); }},
    };
    constexpr int kColumns = 3;
    constexpr int kColumnWidth = 220;
    constexpr int kRowHeight = 52;
    const auto place_of = [&](int i) { return platform::Point{10 + (i % kColumns) * kColumnWidth, 26 + (i / kColumns) * kRowHeight}; };
    int index = 0;
    for (const BarState& state : states) {
        const platform::Point at = place_of(index++);
        page.Caption(state.caption, at.x, at.y - 20, 10);
    }
    index = 0;
    for (const BarState& state : states) {
        const platform::Point at = place_of(index++);
        // As the screens set their bars up: the design, the background, then the place and size,
        // whose resize tints the layers in the design's colours and draws the bar.
        auto& graph = controls::PlaceControl<Graph>(page.Host(), page.Services(), state.caption,
                                                    platform::Rect{at.x, at.y, 200, 20});
        graph.InitProperties();
        state.setup(graph);
        graph.SetImage(page.Host().Picture(), static_cast<int16_t>(at.x), static_cast<int16_t>(at.y));
        graph.SetLeft(at.x);
        graph.SetTop(at.y);
        graph.SetHeight(state.height);
        graph.SetWidth(state.width);
        if (std::string(state.caption).starts_with("hover")) {
            // The pointer over the bar; the capture is taken away so the next bar can show its look too.
            page.Tree().MouseMove({at.x + 20, at.y + 5});
            page.Tree().ReleaseCapture();
        }
    }
}

}  // namespace ruvo::gallery
