/*
 * Implements a tree of rectangular nodes, each owning its children, and the NodeTree that turns
 * pointer and key input into messages for them. A message goes through SendMessage to the node's
 * procedure; the default procedure raises the node's On* handlers. NodeTree holds the shared input
 * state: capture, focus, the left-pressed node, the pointer's position and the held buttons.
 * Changes to a node that is shown (moving, restacking, hiding, enabling, removing) mark the area
 * under a resting pointer. A move is then owed, and the pump delivers it through
 * SendPendingPointerMove. Compose paints the tree into a framebuffer and skips whatever an opaque
 * child fully covers.
 */
#include "platform/node.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ruvo::platform {

namespace {

// An empty overlap clamps its width or height to zero instead of going negative: {0,0,10,10} and
// {20,0,5,5} give {20,0,0,5}.
Rect Intersect(const Rect& a, const Rect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.Right(), b.Right());
    const int bottom = std::min(a.Bottom(), b.Bottom());
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// Handlers run from a copy: a handler may replace itself or destroy its node.
template <typename Handler, typename... Args>
void Raise(const Handler& handler, Args&&... args) {
    if (!handler) return;
    const Handler copy = handler;
    copy(std::forward<Args>(args)...);
}

// x and y come from lparam's low and high words. For a press or release, button names the one
// button that changed; for a move (the default branch) it gathers every held button from wparam's
// flags.
MouseEvent DecodeMouse(uint32_t msg, uint32_t wparam, int32_t lparam) {
    MouseEvent event;
    event.x = LowWord(static_cast<uint32_t>(lparam));
    event.y = HighWord(static_cast<uint32_t>(lparam));
    if (wparam & kMkShift) event.shift |= kShiftMask;
    if (wparam & kMkControl) event.shift |= kCtrlMask;
    switch (msg) {
    case kMsgLeftButtonDown:
    case kMsgLeftButtonUp: event.button = kLeftButton; break;
    case kMsgRightButtonDown:
    case kMsgRightButtonUp: event.button = kRightButton; break;
    case kMsgMiddleButtonDown:
    case kMsgMiddleButtonUp: event.button = kMiddleButton; break;
    default:
        if (wparam & kMkLeftButton) event.button |= kLeftButton;
        if (wparam & kMkRightButton) event.button |= kRightButton;
        if (wparam & kMkMiddleButton) event.button |= kMiddleButton;
    }
    return event;
}

uint32_t DownMessage(MouseButton button) {
    switch (button) {
    case kLeftButton: return kMsgLeftButtonDown;
    case kRightButton: return kMsgRightButtonDown;
    case kMiddleButton: return kMsgMiddleButtonDown;
    }
    return 0;
}

uint32_t UpMessage(MouseButton button) {
    switch (button) {
    case kLeftButton: return kMsgLeftButtonUp;
    case kRightButton: return kMsgRightButtonUp;
    case kMiddleButton: return kMsgMiddleButtonUp;
    }
    return 0;
}

}  // namespace

// A weak pointer to the node's shared self slot. Once the node's destructor has nulled that slot,
// or the slot is gone, Get returns nullptr rather than a dangling node.
NodeRef::NodeRef(const Node& node) : node_(node.self_) {}

Node* NodeRef::Get() const {
    const auto node = node_.lock();
    return node ? *node : nullptr;
}

// A free function around DefaultWindowProc, so it fits WindowProcedure. It is the procedure every
// new node starts with, and the one SetWindowProcedure falls back to when given an empty one.
int32_t CallDefaultWindowProc(Node& node, uint32_t msg, uint32_t wparam, int32_t lparam) {
    return node.DefaultWindowProc(msg, wparam, lparam);
}

Node::Node(std::string name, Rect bounds)
    : name_(std::move(name)),
      bounds_(bounds),
      procedure_(CallDefaultWindowProc),
      self_(std::make_shared<Node*>(this)) {}

// The slot is nulled in the body, before the members go. Every NodeRef to this node therefore
// reads nullptr while its own children are being destroyed.
Node::~Node() {
    *self_ = nullptr;
    if (tree_ != nullptr) tree_->MarkDirty();
}

// Goes through the const overload, so both overloads share the lazy creation at the node's current
// size.
Surface& Node::Picture() { return const_cast<Surface&>(std::as_const(*this).Picture()); }

const Surface& Node::Picture() const {
    if (!picture_) picture_ = std::make_unique<Surface>(bounds_.w, bounds_.h);
    return *picture_;
}

// The child joins this node's tree before it is inserted, at the end of its own band. Example:
// with children [a, b, T] and only T top-most, a plain child goes in at index 2 and a top-most one
// at index 3.
Node& Node::AddChild(std::unique_ptr<Node> child) {
    Node& added = *child;
    child->container_ = this;
    child->Attach(tree_);
    const size_t at = child->top_most_ ? children_.size() : FirstTopMostIndex();
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
    if (added.visible_) added.NoteChangeUnderPointer();
    Invalidate();
    return added;
}

Node& Node::AddChild(std::string name, Rect bounds) {
    return AddChild(std::make_unique<Node>(std::move(name), bounds));
}

// A node that is not a direct child is ignored. The pointer note comes before removal because it
// needs the child's container chain to find its window origin.
void Node::RemoveChild(Node& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return;
    if (child.visible_) child.NoteChangeUnderPointer();
    // Out of the list first, so the tree is whole while the child and its descendants go.
    std::unique_ptr<Node> removed = std::move(*it);
    children_.erase(it);
    removed.reset();
    Invalidate();
}

// Direct children only; the first one with the name wins.
Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

// Depth-first, this node first, so a matching ancestor shadows any matching descendant.
Node* Node::Find(std::string_view name) {
    if (name_ == name) return this;
    for (const auto& child : children_) {
        if (Node* found = child->Find(name)) return found;
    }
    return nullptr;
}

// A node counts as within itself.
bool Node::IsWithin(const Node& ancestor) const {
    for (const Node* node = this; node != nullptr; node = node->container_) {
        if (node == &ancestor) return true;
    }
    return false;
}

// A subtree added under a node that belongs to no tree gets a null tree and stays silent, with no
// dirty marks and no pointer notes, until it is attached.
void Node::Attach(NodeTree* tree) {
    tree_ = tree;
    for (const auto& child : children_) child->Attach(tree);
}

// Any capture holder that is no longer in front loses the capture first. Then the node's rectangle
// in window coordinates is noted, so a pointer resting there is owed a fresh move.
void Node::NoteChangeUnderPointer() const {
    // Inside a hidden container nothing the pointer could reach has changed.
    if (tree_ == nullptr || (container_ != nullptr && !container_->Shown())) return;
    tree_->LetGoOfACaptureOutOfFront();
    // A modal overlay decides what the whole window takes, wherever it lies.
    if (overlay_) {
        tree_->NoteChangeAt(tree_->Root().Bounds());
        return;
    }
    const Point origin = WindowOrigin();
    tree_->NoteChangeAt({origin.x, origin.y, bounds_.w, bounds_.h});
}

// The change is noted both before and after the bounds change, so both rectangles count. Moving
// {0,0,50,50} to {100,0,50,50} owes a move to a pointer at (10,10) or at (120,10). A resized
// picture is recreated and the old one is copied in at its origin.
void Node::Move(const Rect& bounds) {
    const bool moved = bounds != bounds_;
    // The pointer may be where the node was or where it goes.
    if (moved && visible_) NoteChangeUnderPointer();
    if (picture_ && (bounds.w != bounds_.w || bounds.h != bounds_.h)) {
        auto resized = std::make_unique<Surface>(bounds.w, bounds.h);
        BitBlt(*resized, 0, 0, picture_->Width(), picture_->Height(), *picture_, 0, 0);
        picture_ = std::move(resized);
    }
    bounds_ = bounds;
    if (moved && visible_) NoteChangeUnderPointer();
    Invalidate();
}

// Adds the offsets up to the root, root included. A root at (0,0), a scene at (10,20) and a button
// at (5,5) give (15,25).
Point Node::WindowOrigin() const {
    Point origin;
    for (const Node* node = this; node != nullptr; node = node->container_) {
        origin.x += node->bounds_.x;
        origin.y += node->bounds_.y;
    }
    return origin;
}

Point Node::ToClient(Point window_point) const {
    const Point origin = WindowOrigin();
    return {window_point.x - origin.x, window_point.y - origin.y};
}

// Returns children_.size() when no child is top-most. AddChild and Restack keep the top-most
// children together at the end.
size_t Node::FirstTopMostIndex() const {
    const auto it = std::find_if(children_.begin(), children_.end(), [](const auto& c) { return c->top_most_; });
    return static_cast<size_t>(it - children_.begin());
}

// Does nothing for the root. The band start is counted after this node is taken out. Example: in
// [a, b, T1, T2], b to the front leaves [a, T1, T2], band start 1; b goes back in at 1, its old
// index, so no pointer note is made.
void Node::Restack(bool to_front) {
    if (container_ == nullptr) return;
    auto& siblings = container_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    const auto was_at = static_cast<size_t>(it - siblings.begin());
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    // Top-most nodes form a band above the others; each node moves within its own band.
    const size_t band_start = container_->FirstTopMostIndex();
    size_t at = 0;
    if (to_front) {
        at = top_most_ ? siblings.size() : band_start;
    } else {
        at = top_most_ ? band_start : 0;
    }
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    if (at != was_at && visible_) NoteChangeUnderPointer();
    Invalidate();
}

void Node::BringToFront() { Restack(true); }

void Node::SendToBack() { Restack(false); }

// Turning the flag on puts the node last; turning it off puts it just below the remaining top-most
// siblings.
void Node::TopMost(bool on) {
    top_most_ = on;
    Restack(true);
}

// NoteChangeUnderPointer checks only the container's visibility, not this node's, so both showing
// and hiding note the node's rectangle.
void Node::Visible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    NoteChangeUnderPointer();
    Invalidate();
}

// True only when this node and every ancestor are visible.
bool Node::Shown() const {
    for (const Node* node = this; node != nullptr; node = node->container_) {
        if (!node->visible_) return false;
    }
    return true;
}

// No redraw: DrawTo paints enabled and disabled nodes alike.
void Node::Enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Over a disabled node its container takes the input: what the pointer reaches changes.
    if (visible_) NoteChangeUnderPointer();
}

bool Node::EffectivelyEnabled() const {
    for (const Node* node = this; node != nullptr; node = node->container_) {
        if (!node->enabled_) return false;
    }
    return true;
}

void Node::Refresh() { Invalidate(); }

void Node::Invalidate() {
    if (tree_ != nullptr) tree_->MarkDirty();
}

// Negative sizes become zero. Zero in either direction means no shape, since DrawTo, InShape and
// InFront need both to be positive.
void Node::RoundCorners(int ellipse_width, int ellipse_height) {
    corner_ellipse_ = {std::max(ellipse_width, 0), std::max(ellipse_height, 0)};
    Invalidate();
}

// ex and ey clamp the pixel's centre into the inner rectangle, so pixels away from the corners get
// distance zero. For a 20x20 node with a 10x10 ellipse, rx = ry = 5. Pixel (0,0) has centre
// (0.5,0.5) against (5,5), so nx = ny = -0.9; 1.62 > 1, outside. Pixel (10,0): ex = 10.5, nx 0, ny
// -0.9; 0.81, inside.
bool Node::InShape(Point local) const {
    if (local.x < 0 || local.y < 0 || local.x >= bounds_.w || local.y >= bounds_.h) return false;
    const double rx = std::min(corner_ellipse_.x, bounds_.w) / 2.0;
    const double ry = std::min(corner_ellipse_.y, bounds_.h) / 2.0;
    if (rx <= 0 || ry <= 0) return true;
    // The pixel's centre against the corner ellipse whose quarter it lies in, if any.
    const double cx = local.x + 0.5;
    const double cy = local.y + 0.5;
    const double ex = cx < rx ? rx : (cx > bounds_.w - rx ? bounds_.w - rx : cx);
    const double ey = cy < ry ? ry : (cy > bounds_.h - ry ? bounds_.h - ry : cy);
    const double nx = (cx - ex) / rx;
    const double ny = (cy - ey) / ry;
    return nx * nx + ny * ny <= 1.0;
}

// dx and dy are this node's top-left on dst. Each child is clipped to this node's area, so it
// never paints outside its container. Corner pixels are saved before anything is drawn and put
// back last, after the children.
void Node::DrawTo(Surface& dst, int dx, int dy, const Rect& clip) const {
    const Rect area = Intersect(clip, {dx, dy, bounds_.w, bounds_.h});
    if (area.w == 0 || area.h == 0) return;
    // A shaped node keeps what lies under its cut corners: those pixels are put back afterwards.
    std::vector<std::pair<Point, Pixel>> outside;
    if (corner_ellipse_.x > 0 && corner_ellipse_.y > 0) {
        const int corner_w = std::min(corner_ellipse_.x, bounds_.w);
        const int corner_h = std::min(corner_ellipse_.y, bounds_.h);
        for (const int top : {0, bounds_.h - corner_h}) {
            for (const int left : {0, bounds_.w - corner_w}) {
                for (int y = top; y < top + corner_h; ++y) {
                    for (int x = left; x < left + corner_w; ++x) {
                        if (area.Contains(dx + x, dy + y) && !InShape({x, y})) {
                            outside.push_back({{dx + x, dy + y}, dst.Get(dx + x, dy + y)});
                        }
                    }
                }
            }
        }
    }
    // Every picture is opaque: whatever lies under the topmost shown child that covers the whole
    // area never reaches the window. The scenes are stacked screens, so most frames draw one.
    auto first = children_.begin();
    bool covered = false;
    for (auto child = children_.end(); child != children_.begin() && !covered;) {
        --child;
        const Node& node = **child;
        // A shaped child leaves its cut corners to what lies below it.
        if (!node.visible_ || (node.corner_ellipse_.x > 0 && node.corner_ellipse_.y > 0)) continue;
        // What the child paints: its rectangle, as far as its picture reaches.
        const Rect at{dx + node.bounds_.x, dy + node.bounds_.y,
                      node.picture_ ? std::min(node.bounds_.w, node.picture_->Width()) : node.bounds_.w,
                      node.picture_ ? std::min(node.bounds_.h, node.picture_->Height()) : node.bounds_.h};
        // The overlap equals area only when the child's rectangle holds all of it. Invisible or
        // shaped children never set covered, so the scan goes on below them.
        covered = Intersect(area, at) == area;
        if (covered) first = child;
    }
    // When covered, this node's own picture and every child below first are skipped.
    if (!covered) {
        // A picture never asked for is white.
        if (picture_) {
            BitBlt(dst, area.x, area.y, area.w, area.h, *picture_, area.x - dx, area.y - dy);
        } else {
            dst.Fill(area, kWhitePixel);
        }
    }
    // Drawn bottom to top, so a later (higher) child paints over an earlier one.
    for (auto child = first; child != children_.end(); ++child) {
        if ((*child)->visible_) (*child)->DrawTo(dst, dx + (*child)->bounds_.x, dy + (*child)->bounds_.y, area);
    }
    for (const auto& [at, pixel] : outside) dst.Set(at.x, at.y, pixel);
}

// Only a node in front can take the capture. A capture taken this way survives the buttons going
// up: only ReleaseCapture or losing the front ends it.
void Node::SetCapture() {
    if (tree_ == nullptr || !tree_->InFront(*this)) return;
    tree_->capture_ = Ref();
    tree_->capture_by_press_ = false;
}

// A node that does not hold the capture leaves another holder's capture alone.
void Node::ReleaseCapture() {
    if (HasCapture()) tree_->ReleaseCapture();
}

bool Node::HasCapture() const { return tree_ != nullptr && tree_->Capture() == this; }

// Focus is moved before either message goes out, so handlers see the new holder. The set-focus
// message is sent only if this node survived the kill-focus handler and still has the focus
// afterwards. Focus is taken whether or not the node takes input.
void Node::SetFocus() {
    if (tree_ == nullptr) return;
    Node* previous = tree_->focus_.Get();
    if (previous == this) return;
    tree_->focus_ = Ref();
    // The node losing the focus hears of it first, so a text box can end its input before the
    // next one starts.
    const NodeRef alive = Ref();
    if (previous != nullptr) previous->SendMessage(kMsgKillFocus, 0, 0);
    if (alive.Get() != nullptr && HasFocus()) SendMessage(kMsgSetFocus, 0, 0);
}

bool Node::HasFocus() const { return tree_ != nullptr && tree_->Focus() == this; }

int32_t Node::SendMessage(uint32_t msg, uint32_t wparam, int32_t lparam) {
    // A copy, since the procedure may be replaced (hooked or unhooked) while it runs.
    const WindowProcedure procedure = procedure_;
    return procedure(*this, msg, wparam, lparam);
}

// Returns the replaced procedure so it can be put back.
WindowProcedure Node::SetWindowProcedure(WindowProcedure procedure) {
    WindowProcedure previous = std::move(procedure_);
    procedure_ = procedure ? std::move(procedure) : WindowProcedure(CallDefaultWindowProc);
    return previous;
}

// Always returns 0. A message with no case here, the wheel included, reaches no handler.
int32_t Node::DefaultWindowProc(uint32_t msg, uint32_t wparam, int32_t lparam) {
    switch (msg) {
    case kMsgMouseMove:
        Raise(OnMouseMove, DecodeMouse(msg, wparam, lparam));
        break;
    case kMsgLeftButtonDown:
    case kMsgRightButtonDown:
    case kMsgMiddleButtonDown:
        Raise(OnMouseDown, DecodeMouse(msg, wparam, lparam));
        break;
    case kMsgLeftButtonUp:
    case kMsgRightButtonUp:
    case kMsgMiddleButtonUp: {
        const MouseEvent event = DecodeMouse(msg, wparam, lparam);
        // A click is a left press and release on the same node, released over it.
        const bool click = msg == kMsgLeftButtonUp && tree_ != nullptr && tree_->pressed_.Get() == this &&
                           event.x >= 0 && event.y >= 0 && event.x < bounds_.w && event.y < bounds_.h;
        // pressed_ still names this node here, since ButtonUp clears it only after delivery. alive
        // skips OnClick when OnMouseUp destroyed the node.
        const NodeRef alive = Ref();
        Raise(OnMouseUp, event);
        if (click && alive.Get() != nullptr) Raise(OnClick);
        break;
    }
    case kMsgKeyDown:
        Raise(OnKeyDown, wparam, static_cast<int>(lparam));
        break;
    case kMsgKeyUp:
        Raise(OnKeyUp, wparam, static_cast<int>(lparam));
        break;
    case kMsgChar:
        Raise(OnKeyPress, wparam);
        break;
    case kMsgImeComposition:
        // A node outside any tree gets an empty text.
        Raise(OnComposition, tree_ != nullptr ? tree_->CompositionText() : std::string());
        break;
    case kMsgSetFocus:
        Raise(OnGotFocus);
        break;
    case kMsgKillFocus:
        Raise(OnLostFocus);
        break;
    default:
        break;
    }
    return 0;
}

// Only a direct child of the root acts as modal, since ModalOverlay scans the root's children. The
// tag lets CloseOverlays hide a group of overlays at once.
void Node::MakeOverlay(std::string tag) {
    overlay_ = true;
    overlay_tag_ = std::move(tag);
    if (visible_) NoteChangeUnderPointer();
}

// The root covers width x height at the origin and is attached at once, so every node added under
// it reports here.
NodeTree::NodeTree(Clock& clock, int width, int height)
    : timers_(clock), root_(std::make_unique<Node>("root", Rect{0, 0, width, height})) {
    root_->Attach(this);
}

NodeTree::~NodeTree() {
    // The nodes go while the tree they report to is still whole.
    root_.reset();
}

// The node must belong to this tree, be shown, be enabled up its chain, and lie inside the topmost
// visible modal overlay when there is one.
bool NodeTree::TakesInput(const Node& node) const {
    if (node.tree_ != this || !node.Shown() || !node.EffectivelyEnabled()) return false;
    const Node* modal = ModalOverlay();
    return modal == nullptr || node.IsWithin(*modal);
}

// Walks up from the node. At each level, any later sibling that is visible, unshaped and fully
// covers the current node hides it; a partial overlap does not. A button at {10,10,20,20} under a
// sibling panel at {0,0,100,100} is not in front.
bool NodeTree::InFront(const Node& node) const {
    if (!TakesInput(node)) return false;
    for (const Node* inner = &node; inner->container_ != nullptr; inner = inner->container_) {
        const auto& siblings = inner->container_->children_;
        auto above = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == inner; });
        for (++above; above != siblings.end(); ++above) {
            const Node& sibling = **above;
            // A shaped sibling leaves its cut corners to what lies below it.
            const bool shaped = sibling.corner_ellipse_.x > 0 && sibling.corner_ellipse_.y > 0;
            if (sibling.visible_ && !shaped && Intersect(sibling.bounds_, inner->bounds_) == inner->bounds_) return false;
        }
    }
    return true;
}

// The old holder is kept in left_front_ so that the pump sends it a leave.
void NodeTree::LetGoOfACaptureOutOfFront() {
    const Node* capture = capture_.Get();
    if (capture == nullptr || InFront(*capture)) return;
    left_front_ = capture->Ref();
    ReleaseCapture();
}

// left_front_ is cleared before sending, so the leave goes out at most once: a move to (-1,-1)
// with the held buttons and modifiers.
void NodeTree::SendPendingLeave() {
    Node* node = left_front_.Get();
    left_front_ = NodeRef();
    if (node != nullptr) node->SendMessage(kMsgMouseMove, MouseFlags(pointer_shift_), MakeLParam(-1, -1));
}

// Scans the root's children from the top; the first visible overlay wins.
Node* NodeTree::ModalOverlay() const {
    const auto& scenes = root_->children_;
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        if ((*it)->overlay_ && (*it)->visible_) return it->get();
    }
    return nullptr;
}

// Descends from the root, taking at each level the topmost visible child whose shape holds the
// point, so a cut corner lets the point fall to what lies below. Returns nullptr outside the root,
// or outside the modal overlay. A pointer over a disabled button in a panel gives the panel.
Node* NodeTree::HitTest(Point at) {
    Node* node = root_.get();
    if (!node->Shown() || !node->EffectivelyEnabled() || !node->bounds_.Contains(at.x, at.y)) return nullptr;
    Point local{at.x - node->bounds_.x, at.y - node->bounds_.y};
    for (;;) {
        Node* next = nullptr;
        for (auto it = node->children_.rbegin(); it != node->children_.rend(); ++it) {
            Node& child = **it;
            if (child.visible_ && child.InShape({local.x - child.bounds_.x, local.y - child.bounds_.y})) {
                next = &child;
                break;
            }
        }
        // Over a disabled node the input stops at its container, as over a disabled window.
        if (next == nullptr || !next->enabled_) break;
        local = {local.x - next->bounds_.x, local.y - next->bounds_.y};
        node = next;
    }
    const Node* modal = ModalOverlay();
    if (modal != nullptr && !node->IsWithin(*modal)) return nullptr;
    return node;
}

// A capture holder gets every mouse message, wherever the pointer is.
Node* NodeTree::MouseTarget(Point at) {
    if (Node* capture = capture_.Get()) return capture;
    return HitTest(at);
}

// Button flags come from the tree's held buttons, not from the event being sent.
uint32_t NodeTree::MouseFlags(int shift) const {
    uint32_t flags = 0;
    if (buttons_held_ & kLeftButton) flags |= kMkLeftButton;
    if (buttons_held_ & kRightButton) flags |= kMkRightButton;
    if (buttons_held_ & kMiddleButton) flags |= kMkMiddleButton;
    if (shift & kShiftMask) flags |= kMkShift;
    if (shift & kCtrlMask) flags |= kMkControl;
    return flags;
}

void NodeTree::SendMouse(Node& target, uint32_t msg, uint32_t flags, Point at) {
    const Point local = target.ToClient(at);
    target.SendMessage(msg, flags, MakeLParam(local.x, local.y));
}

void NodeTree::PlacePointer(Point at, int shift) {
    // A press or release somewhere else than the pointer rested (only a script skips the move
    // there) finds no resting pointer to owe a move to.
    if (at != cursor_) pointer_move_owed_ = false;
    cursor_ = at;
    pointer_shift_ = shift;
    pointer_in_window_ = root_->bounds_.Contains(at.x, at.y);
}

void NodeTree::PointerLeftWindow() {
    pointer_in_window_ = false;
    pointer_move_owed_ = false;
}

// Only marks the move as owed; SendPendingPointerMove sends it.
void NodeTree::NoteChangeAt(const Rect& area) {
    if (pointer_in_window_ && area.Contains(cursor_.x, cursor_.y)) pointer_move_owed_ = true;
}

// The leave goes first. The owed flag is cleared even when nothing is sent: when the pointer is
// outside, or a capture holder already gets every real move.
void NodeTree::SendPendingPointerMove() {
    SendPendingLeave();
    if (!pointer_move_owed_) return;
    pointer_move_owed_ = false;
    if (!pointer_in_window_ || capture_.Get() != nullptr) return;
    if (Node* target = HitTest(cursor_)) SendMouse(*target, kMsgMouseMove, MouseFlags(pointer_shift_), cursor_);
}

void NodeTree::MouseMove(Point at, int shift) {
    PlacePointer(at, shift);
    SendPendingLeave();
    // This move itself reaches what lies under the pointer now.
    pointer_move_owed_ = false;
    if (Node* target = MouseTarget(at)) SendMouse(*target, kMsgMouseMove, MouseFlags(shift), at);
}

// The pending leave and move go out before the press, so they reach nodes in the order the changes
// happened.
void NodeTree::ButtonDown(MouseButton button, Point at, int shift) {
    PlacePointer(at, shift);
    SendPendingPointerMove();
    buttons_held_ |= button;
    Node* target = MouseTarget(at);
    if (target == nullptr) return;
    // The pressed node keeps the mouse until the buttons are up, so it sees its own release.
    if (capture_.Get() == nullptr) {
        capture_ = target->Ref();
        capture_by_press_ = true;
    }
    // Only a left press can become a click.
    if (button == kLeftButton) pressed_ = target->Ref();
    SendMouse(*target, DownMessage(button), MouseFlags(shift), at);
}

// A capture taken by a press ends once no button is held; one taken by SetCapture stays.
void NodeTree::ButtonUp(MouseButton button, Point at, int shift) {
    PlacePointer(at, shift);
    SendPendingPointerMove();
    buttons_held_ &= ~button;
    if (Node* target = MouseTarget(at)) SendMouse(*target, UpMessage(button), MouseFlags(shift), at);
    if (button == kLeftButton) pressed_ = NodeRef();
    if (buttons_held_ == 0 && capture_by_press_) ReleaseCapture();
}

// wparam carries the signed turn in its high 16 bits and the button and modifier flags in its low
// bits. The clamp keeps any notch count in 16 bits. The wheel goes to the last known pointer
// position, which it does not update.
void NodeTree::MouseWheel(int notches, int shift) {
    SendPendingPointerMove();
    const int turn = std::clamp(notches * kWheelDelta, -32768, 32767);
    const uint32_t wparam = (static_cast<uint32_t>(static_cast<uint16_t>(turn)) << 16) | MouseFlags(shift);
    if (Node* target = MouseTarget(cursor_)) SendMouse(*target, kMsgMouseWheel, wparam, cursor_);
}

// Dropped when the focus node is gone or no longer takes input (hidden, disabled, or outside the
// modal overlay).
void NodeTree::SendToFocus(uint32_t msg, uint32_t wparam, int32_t lparam) {
    Node* focus = focus_.Get();
    if (focus != nullptr && TakesInput(*focus)) focus->SendMessage(msg, wparam, lparam);
}

void NodeTree::KeyDown(uint32_t key_code, int shift) { SendToFocus(kMsgKeyDown, key_code, shift); }

void NodeTree::KeyUp(uint32_t key_code, int shift) { SendToFocus(kMsgKeyUp, key_code, shift); }

void NodeTree::Character(uint32_t code_point) { SendToFocus(kMsgChar, code_point, 0); }

// The text is stored before sending, so the handler reads it through CompositionText.
void NodeTree::Composition(std::string text) {
    composition_ = std::move(text);
    SendToFocus(kMsgImeComposition, 0, 0);
}

// A second call replaces the area, and OnTextInput hears true again.
void NodeTree::StartTextInput(const Rect& area) {
    text_input_ = true;
    text_input_area_ = area;
    if (OnTextInput) OnTextInput(true, area);
}

// Reports the last area it was given and clears any composition.
void NodeTree::StopTextInput() {
    if (!text_input_) return;
    text_input_ = false;
    composition_.clear();
    if (OnTextInput) OnTextInput(false, text_input_area_);
}

void NodeTree::ReleaseCapture() {
    // The node under the pointer hears of it, as the capture holder heard every move until now.
    if (capture_.Get() != nullptr && pointer_in_window_) pointer_move_owed_ = true;
    capture_ = NodeRef();
    capture_by_press_ = false;
}

// Hides matching overlays among the root's children and destroys none of them.
void NodeTree::CloseOverlays(std::string_view tag) {
    for (const auto& node : root_->children_) {
        if (node->overlay_ && node->overlay_tag_ == tag) node->Visible(false);
    }
}

// The whole framebuffer is the clip. The dirty flag is cleared even when the root is hidden, and
// the framebuffer is then left as it was.
void NodeTree::Compose(Surface& framebuffer) {
    if (root_->visible_) {
        root_->DrawTo(framebuffer, root_->bounds_.x, root_->bounds_.y,
                      {0, 0, framebuffer.Width(), framebuffer.Height()});
    }
    dirty_ = false;
}

}  // namespace ruvo::platform
