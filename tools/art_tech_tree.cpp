// The technology tree: the tiles and the parchment background with every line the tree's
// screen shows, routed so that no two technologies' lines can be mistaken.

#include "tools/art_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "tools/art_style.h"

namespace ruvo::art {

namespace {

// The technology tree's tiles are 120 x 25.
constexpr double kTechWidth = 120, kTechHeight = 25;
// The box the tree screen writes its hint into, kept light; no line may run under it.
constexpr double kHintLeft = 636, kHintTop = 416, kHintWidth = 148, kHintHeight = 48;

// The inks of the tree's lines, one to each technology that another needs: dark enough to read
// on the parchment, far enough apart to follow one line where it runs beside others.
const std::array<Color, 6> kTreeInks = {Rgb(104, 66, 40), Rgb(136, 34, 50),  Rgb(56, 100, 46),
                                        Rgb(44, 76, 124), Rgb(146, 96, 20), Rgb(98, 52, 110)};
constexpr double kTreeLine = 2;
constexpr double kTreeHalo = 1;  // parchment around each line, so a crossing shows as a bridge
// Lines side by side in one channel before more are sent round another way: a lane is only 10
// pixels wide.
constexpr int kTracksAtMost = 3;

// The free channels between the tiles of the tree: a lane between each two columns and a band
// between each two rows. Lines run only in them, never behind a tile, where their visible pieces
// would seem to join tiles that have nothing to do with each other. A point of the channels is
// a lane and a level: the levels are the tile rows and the bands between them, top down.
class TreeChannels {
public:
    explicit TreeChannels(const std::vector<TechTile>& tiles) {
        for (const TechTile& t : tiles) {
            columns_.push_back(t.left);
            rows_.push_back(t.top);
        }
        for (auto* edges : {&columns_, &rows_}) {
            std::sort(edges->begin(), edges->end());
            edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
        }
    }
    int Column(const TechTile& t) const { return IndexOf(columns_, t.left); }
    int Row(const TechTile& t) const { return IndexOf(rows_, t.top); }
    int Lanes() const { return static_cast<int>(columns_.size()) - 1; }
    int Levels() const { return 2 * static_cast<int>(rows_.size()) - 1; }
    double LaneLeft(int lane) const { return columns_[static_cast<std::size_t>(lane)] + kTechWidth; }
    double LaneRight(int lane) const { return columns_[static_cast<std::size_t>(lane) + 1]; }
    double LaneMiddle(int lane) const { return (LaneLeft(lane) + LaneRight(lane)) / 2; }
    double LevelY(int level) const {
        const double row = rows_[static_cast<std::size_t>(level / 2)];
        if (level % 2 == 0) return row + kTechHeight / 2;
        return (row + kTechHeight + rows_[static_cast<std::size_t>(level / 2) + 1]) / 2;
    }
    double BandHeight(int level) const { return rows_[static_cast<std::size_t>(level / 2) + 1] - rows_[static_cast<std::size_t>(level / 2)] - kTechHeight; }
    // A step along a lane from one level to the next, or along a band (odd level) into the next
    // lane, that the hint box would hide.
    bool UnderTheHint(int lane, int level, bool along_band) const {
        const double x0 = along_band ? LaneMiddle(lane) : LaneLeft(lane), x1 = along_band ? LaneMiddle(lane + 1) : LaneRight(lane);
        const double y0 = along_band ? LevelY(level) - 4 : LevelY(level), y1 = along_band ? LevelY(level) + 4 : LevelY(level + 1);
        return x0 < kHintLeft + kHintWidth && x1 > kHintLeft && y0 < kHintTop + kHintHeight && y1 > kHintTop;
    }

private:
    static int IndexOf(const std::vector<double>& edges, double at) {
        return static_cast<int>(std::lower_bound(edges.begin(), edges.end(), at) - edges.begin());
    }
    std::vector<double> columns_, rows_;
};

// One line of the tree, from the right edge of the technology needed to an arrow at the one that
// needs it: at its left edge when it stands in a later column, else at its right edge.
struct TreeEdge {
    const TechTile* from;
    const TechTile* to;
    int to_lane;
    bool into_left;
    std::vector<std::pair<int, int>> path;  // lane, level: from the source's row to the target's
};

// A straight piece of a route in one channel, for one source: along a lane (from y to y) or
// along a band (from lane to lane).
struct TreeRun {
    bool along_band;
    int channel;  // the lane, or the band's level
    int source;
    double low, high;
    int track = 0;
};

class TreeRouter {
public:
    explicit TreeRouter(const std::vector<TechTile>& tiles) : channels_(tiles), tiles_(tiles) {}

    std::vector<TreeEdge> Route() {
        std::map<int, const TechTile*> by_id;
        for (const TechTile& t : tiles_) by_id[t.id] = &t;
        std::vector<TreeEdge> edges;
        for (const auto& [id, from] : by_id) {
            for (const TechTile& to : tiles_) {
                if (to.need1 != id && to.need2 != id) continue;
                const int from_column = channels_.Column(*from), to_column = channels_.Column(to);
                if (from_column >= channels_.Lanes()) continue;  // nothing stands right of the last column
                const bool into_left = to_column > from_column;
                TreeEdge edge{from, &to, into_left ? to_column - 1 : to_column, into_left, {}};
                edge.path = Cheapest(id, {from_column, 2 * channels_.Row(*from)}, {edge.to_lane, 2 * channels_.Row(to)});
                if (edge.path.empty()) continue;
                for (std::size_t n = 1; n < edge.path.size(); ++n) used_[Step(edge.path[n - 1], edge.path[n])].insert(id);
                edges.push_back(std::move(edge));
            }
        }
        return edges;
    }

    const TreeChannels& Channels() const { return channels_; }

private:
    using Point = std::pair<int, int>;
    enum Heading { kAlongLane, kAlongBand, kStarting };
    static std::pair<Point, Point> Step(Point a, Point b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

    // The route of least cost: short, with few turns, sharing the steps its source already uses
    // and keeping off the steps of other sources, so the lanes do not crowd.
    std::vector<Point> Cheapest(int source, Point start, Point goal) {
        const int lanes = channels_.Lanes(), levels = channels_.Levels();
        const auto index = [&](Point p, int heading) { return ((p.first * levels) + p.second) * 3 + heading; };
        std::vector<double> cost(static_cast<std::size_t>(lanes * levels * 3), 1e18);
        std::vector<int> previous(cost.size(), -1);
        std::vector<bool> done(cost.size(), false);
        cost[static_cast<std::size_t>(index(start, kStarting))] = 0;
        for (;;) {
            int best = -1;
            for (std::size_t n = 0; n < cost.size(); ++n) {
                if (!done[n] && cost[n] < 1e17 && (best < 0 || cost[n] < cost[static_cast<std::size_t>(best)])) best = static_cast<int>(n);
            }
            if (best < 0) return {};
            done[static_cast<std::size_t>(best)] = true;
            const Point at{best / 3 / levels, best / 3 % levels};
            const int heading = best % 3;
            if (at == goal) {
                std::vector<Point> path;
                for (int n = best; n >= 0; n = previous[static_cast<std::size_t>(n)]) path.push_back({n / 3 / levels, n / 3 % levels});
                std::reverse(path.begin(), path.end());
                return path;
            }
            const auto relax = [&](Point next, int next_heading, double length) {
                if (next.first < 0 || next.first >= lanes || next.second < 0 || next.second >= levels) return;
                const auto found = used_.find(Step(at, next));
                const bool shared = found != used_.end() && found->second.contains(source);
                const int others = found == used_.end() ? 0 : static_cast<int>(found->second.size()) - (shared ? 1 : 0);
                const double crowding = others < kTracksAtMost ? 5.0 * others : 60.0 * (others - kTracksAtMost + 1);
                const double step = (shared ? 0.05 * length : length + crowding) + (heading != kStarting && heading != next_heading ? 40 : 0);
                const auto n = static_cast<std::size_t>(index(next, next_heading));
                if (cost[static_cast<std::size_t>(best)] + step < cost[n]) {
                    cost[n] = cost[static_cast<std::size_t>(best)] + step;
                    previous[n] = best;
                }
            };
            for (const int d : {-1, 1}) {
                const int level = std::min(at.second, at.second + d);
                if (level >= 0 && level + 1 < levels && !channels_.UnderTheHint(at.first, level, false)) {
                    relax({at.first, at.second + d}, kAlongLane, channels_.LevelY(level + 1) - channels_.LevelY(level));
                }
                const int lane = std::min(at.first, at.first + d);
                if (at.second % 2 == 1 && lane >= 0 && lane + 1 < lanes && !channels_.UnderTheHint(lane, at.second, true)) {
                    // A line that turns back across a column reads as a loop: only round the hint box.
                    const bool back = std::abs(at.first + d - goal.first) > std::abs(at.first - goal.first);
                    relax({at.first + d, at.second}, kAlongBand, channels_.LaneMiddle(lane + 1) - channels_.LaneMiddle(lane) + (back ? 400 : 0));
                }
            }
        }
    }

    TreeChannels channels_;
    const std::vector<TechTile>& tiles_;
    std::map<std::pair<Point, Point>, std::set<int>> used_;
};

// The tree's lines, each traceable from the technology needed to the one that needs it: every
// source has its own track through each lane and band it uses, its own ink among the lines near
// it, and a dot where it leaves; where lines cross, the one drawn later bridges the other.
void DrawTechLines(Layer& layer, const std::vector<TechTile>& tiles, const Paint& parchment) {
    TreeRouter router(tiles);
    const std::vector<TreeEdge> edges = router.Route();
    const TreeChannels& channels = router.Channels();
    using Point = std::pair<int, int>;

    // The straight pieces of each route, then one run per source and channel where its pieces
    // overlap: a source's lines leave it along one trunk.
    std::vector<std::vector<TreeRun>> pieces;
    std::vector<TreeRun> runs;
    for (const TreeEdge& edge : edges) {
        std::vector<TreeRun> own;
        for (std::size_t n = 1; n < edge.path.size(); ++n) {
            const Point a = edge.path[n - 1], b = edge.path[n];
            const bool along_band = a.first != b.first;
            const double from = along_band ? channels.LaneMiddle(a.first) : channels.LevelY(a.second);
            const double to = along_band ? channels.LaneMiddle(b.first) : channels.LevelY(b.second);
            const int channel = along_band ? a.second : a.first;
            if (!own.empty() && own.back().along_band == along_band && own.back().channel == channel) {
                own.back().low = std::min(own.back().low, std::min(from, to));
                own.back().high = std::max(own.back().high, std::max(from, to));
            } else {
                own.push_back({along_band, channel, edge.from->id, std::min(from, to), std::max(from, to)});
            }
        }
        for (const TreeRun& piece : own) runs.push_back(piece);
        pieces.push_back(std::move(own));
    }
    const auto same_channel = [](const TreeRun& a, const TreeRun& b) { return a.along_band == b.along_band && a.channel == b.channel; };
    std::sort(runs.begin(), runs.end(), [](const TreeRun& a, const TreeRun& b) {
        return std::tie(a.along_band, a.channel, a.source, a.low) < std::tie(b.along_band, b.channel, b.source, b.low);
    });
    std::vector<TreeRun> merged;
    for (const TreeRun& run : runs) {
        if (!merged.empty() && same_channel(merged.back(), run) && merged.back().source == run.source && run.low <= merged.back().high + 0.5) {
            merged.back().high = std::max(merged.back().high, run.high);
        } else {
            merged.push_back(run);
        }
    }
    // Tracks across each channel: runs that come within a few pixels of each other lie side by side.
    std::map<std::pair<bool, int>, int> track_count;
    {
        std::vector<TreeRun*> order;
        for (TreeRun& run : merged) order.push_back(&run);
        std::sort(order.begin(), order.end(), [](const TreeRun* a, const TreeRun* b) {
            return std::tie(a->along_band, a->channel, a->low, a->source) < std::tie(b->along_band, b->channel, b->low, b->source);
        });
        std::map<std::pair<bool, int>, std::vector<double>> ends;
        for (TreeRun* run : order) {
            std::vector<double>& end = ends[{run->along_band, run->channel}];
            std::size_t track = 0;
            while (track < end.size() && end[track] + 6 > run->low) ++track;
            if (track == end.size()) end.push_back(0);
            end[track] = run->high;
            run->track = static_cast<int>(track);
        }
        for (const auto& [channel, end] : ends) track_count[channel] = static_cast<int>(end.size());
    }
    const auto track_of = [&](const TreeRun& piece) {
        const auto run = std::find_if(merged.begin(), merged.end(), [&](const TreeRun& r) {
            return same_channel(r, piece) && r.source == piece.source && r.low <= piece.low && piece.high <= r.high;
        });
        const int count = track_count[{piece.along_band, piece.channel}];
        // Lane tracks sit half a pixel right of the middle: the left edge of the lane stays light
        // beside a technology that nothing needs.
        const double middle = piece.along_band ? channels.LevelY(piece.channel) : channels.LaneMiddle(piece.channel) + 0.5;
        const double pitch = count < 2 ? 0 : piece.along_band ? std::min(4.0, (channels.BandHeight(piece.channel) - 10) / (count - 1))
                                                              : std::min(3.0, 6.0 / (count - 1));
        return middle + (run->track - (count - 1) / 2.0) * pitch;
    };

    // An ink to each source, unlike the inks of the sources whose runs come near its own or that
    // lead to the same technology.
    std::map<int, std::map<int, int>> clash;  // how much two sources sharing an ink would confuse
    for (const TreeRun& a : merged) {
        for (const TreeRun& b : merged) {
            if (a.source != b.source && same_channel(a, b) && a.low < b.high + 30 && b.low < a.high + 30) clash[a.source][b.source] = 1;
        }
    }
    for (const TechTile& t : tiles) {
        if (t.need1 == 0 || t.need2 == 0) continue;
        clash[t.need1][t.need2] = 10;
        clash[t.need2][t.need1] = 10;
    }
    std::map<int, std::size_t> ink_index;
    for (const TreeEdge& edge : edges) {
        const int source = edge.from->id;
        if (ink_index.contains(source)) continue;
        std::array<int, kTreeInks.size()> clashes{};
        for (const auto& [other, weight] : clash[source]) {
            if (ink_index.contains(other)) clashes[ink_index[other]] += weight;
        }
        ink_index[source] = static_cast<std::size_t>(std::min_element(clashes.begin(), clashes.end()) - clashes.begin());
    }
    std::map<int, Color> ink_of;
    for (const auto& [source, index] : ink_index) ink_of[source] = kTreeInks[index];

    // The polyline of each line: out of the source along its tracks to the base of its arrow.
    std::map<int, std::vector<Shape>> strokes, halos;
    std::map<int, const TechTile*> sources;
    struct Arrival {
        double direction;
        std::vector<int> sources;
    };
    std::map<std::pair<double, double>, Arrival> arrivals;  // by the arrow's tip
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const TreeEdge& edge = edges[e];
        const double dir = edge.into_left ? 1 : -1;
        const double tip = edge.into_left ? edge.to->left : edge.to->left + kTechWidth;
        const double target_y = edge.to->top + kTechHeight / 2;
        std::vector<std::pair<double, double>> points{{edge.from->left + kTechWidth, edge.from->top + kTechHeight / 2}};
        for (const TreeRun& piece : pieces[e]) {
            const double at = track_of(piece);
            points.emplace_back(piece.along_band ? points.back().first : at, piece.along_band ? at : points.back().second);
        }
        points.emplace_back(points.back().first, target_y);
        points.emplace_back(tip - 5 * dir, target_y);
        for (std::size_t n = 1; n < points.size(); ++n) {
            const auto [x0, y0] = points[n - 1];
            const auto [x1, y1] = points[n];
            strokes[edge.from->id].push_back(Stroke(x0, y0, x1, y1, kTreeLine));
            halos[edge.from->id].push_back(Stroke(x0, y0, x1, y1, kTreeLine + 2 * kTreeHalo));
        }
        sources[edge.from->id] = edge.from;
        Arrival& arrival = arrivals[{tip, target_y}];
        arrival.direction = dir;
        arrival.sources.push_back(edge.from->id);
    }
    for (const auto& [source, shapes] : strokes) {
        layer.Fill(Union(halos[source]), parchment);
        layer.Fill(Union(shapes), ink_of[source]);
    }
    // Arrows and dots on top, each bridging whatever else passes there; within its reach the
    // lines of its own source are drawn again, so they still meet it.
    const auto on_top = [&](const Shape& mark, const Shape& halo, const std::vector<int>& own, Color color) {
        layer.Clip(static_cast<int>(std::floor(halo.left)), static_cast<int>(std::floor(halo.top)),
                   static_cast<int>(std::ceil(halo.right - halo.left)) + 1, static_cast<int>(std::ceil(halo.bottom - halo.top)) + 1);
        layer.Fill(halo, parchment);
        for (const int source : own) layer.Fill(Union(strokes[source]), ink_of[source]);
        layer.Fill(mark, color);
        layer.Unclip();
    };
    for (const auto& [tip_at, arrival] : arrivals) {
        // Plain copies: clang before 16 (the fuzz build's) cannot capture structured bindings.
        const double tip = tip_at.first;
        const double y = tip_at.second;
        const double dir = arrival.direction;
        const auto head = [&](double grow) {
            return Polygon({{tip - (6 + grow) * dir, y - 3.5 - grow}, {tip + grow * dir, y}, {tip - (6 + grow) * dir, y + 3.5 + grow}});
        };
        const std::vector<int>& own = arrival.sources;
        on_top(head(0), head(kTreeHalo + 0.6), own, own.size() == 1 ? ink_of[own.front()] : kInk);
    }
    for (const auto& [id, from] : sources) {
        const double x = from->left + kTechWidth + 0.5, y = from->top + kTechHeight / 2;
        on_top(Ellipse(x, y, 2.2, 2.2), Ellipse(x, y, 2.2 + kTreeHalo, 2.2 + kTreeHalo), {id}, ink_of[id]);
    }
}

}  // namespace

Surface ArtPainter::TechTiles() {
    Layer layer(120, 100);
    layer.FillRect(0, 0, 120, 100, kParchment);  // the corners sit on the tree's parchment
    const std::array<std::pair<Color, Color>, 4> looks = {{{Rgb(110, 76, 52), Rgb(62, 40, 30)},      // plain
                                                            {Rgb(84, 72, 150), Rgb(44, 36, 96)},      // queued
                                                            {Rgb(255, 240, 190), Rgb(226, 190, 110)}, // under the mouse
                                                            {Rgb(62, 132, 78), Rgb(30, 80, 44)}}};    // acquired
    for (std::size_t n = 0; n < looks.size(); ++n) {
        const double y = n * 25.0;
        Plate(layer, 0.5, y + 0.5, 119, 24, 5, looks[n].first, looks[n].second, 1.5);
    }
    return Flatten(layer, Finish::Opaque);
}

Surface ArtPainter::TechBackground() {
    Layer layer(800, 600);
    // Parchment, smooth so the picture stays within its budget: a broad stain and a warm rim.
    const Paint parchment = [noise = Noise(55)](double x, double y) {
        const double n = noise.Fractal(x * 0.004, y * 0.004, 2);
        const double ex = (x - 400) / 420, ey = (y - 300) / 330;
        const double vignette = std::clamp(ex * ex + ey * ey, 0.0, 1.0);
        Color c = Mix(Rgb(240, 228, 194), Rgb(222, 202, 158), n);
        c = Mix(c, Rgb(176, 134, 84), vignette * vignette * 0.7);
        return Color{std::round(c.r / 2) * 2, std::round(c.g / 2) * 2, std::round(c.b / 2) * 2};
    };
    layer.Shade(0, 0, 800, 600, parchment);
    // A ruled border.
    layer.Fill(Minus(Box(8, 8, 784, 584, 6), Box(11, 11, 778, 578, 4)), kGoldDark);
    layer.Fill(Minus(Box(14, 14, 772, 572, 4), Box(15, 15, 770, 570, 3)), kGoldDark, 0.7);
    // The lines from each prerequisite to the technology that needs it.
    DrawTechLines(layer, tables_.technologies, parchment);
    // Fleurs-de-lis in the corners.
    for (const auto& [x, y] : {std::pair{20, 14}, {762, 14}, {20, 522}, {762, 522}}) {
        layer.Stamp(icons_.Symbol("⚜", 18, kGoldDark), x, y);
    }
    // Room for the hint and the queue line, written in dark ink: kept light.
    layer.Fill(Box(kHintLeft, kHintTop, kHintWidth, kHintHeight, 6), Rgb(248, 240, 214));
    layer.Fill(Minus(Box(kHintLeft, kHintTop, kHintWidth, kHintHeight, 6), Box(kHintLeft + 1, kHintTop + 1, kHintWidth - 2, kHintHeight - 2, 5)), kGoldDark);
    layer.Fill(Box(16, 556, 768, 40, 4), Rgb(248, 240, 214));
    layer.Fill(Stroke(24, 555, 776, 555, 1.2), kGoldDark);
    return Flatten(layer, Finish::Opaque);
}

}  // namespace ruvo::art
