#pragma once
// The node tree the game window is made of. Every picture box, control surface, scene and dialog
// is a Node: a picture of its own size, a rectangle in its container, a place in the z-order of its
// siblings, Visible and Enabled flags, a window procedure for raw input messages and handlers that
// the default procedure raises. The tree (NodeTree) holds what the whole window shares: mouse
// capture, keyboard focus, the timers, the dirty flag and the composition into one framebuffer.
//
// Rules of the window system that the game relies on:
// - A node is shown when it and every ancestor are Visible; it takes input only when it and every
//   ancestor are Enabled. Children are clipped to their container.
// - Mouse input goes to the node holding the capture, else to the topmost shown node under the
//   pointer; over a disabled node, its container gets the input. Pressing a button captures the
//   mouse for the pressed node until every button is up again, unless a node took the capture
//   itself meanwhile. Keys go to the focused node.
// - What lies under a resting pointer can change without a move of the hand: a capture let go, a
//   node shown, hidden, enabled, disabled, moved, restacked, added or removed there (an overlay
//   shown or closed anywhere, as it decides what the whole window takes). The tree then owes the
//   node now under the pointer a move at the pointer's place, so hover looks follow and a click
//   that comes next reaches a control that saw the pointer. The move is sent at a safe point,
//   never inside the change itself: when the window is pumped (SendPendingPointerMove) and
//   before the next press, release or wheel turn at the pointer's place (a real move is that move
//   itself); at most one each time, so a move handler that changes what lies under the pointer
//   cannot loop. None is sent while a node holds the capture (it gets the moves anyway) or while
//   the pointer is outside the window.
// - A capture never outlives its node being in front: the moment the node or an ancestor is
//   hidden, disabled or removed, wholly covered by a sibling shown or brought in front of it (a
//   scene brought behind another), or put outside the input of a modal overlay, the capture is let
//   go and the node now under the resting pointer is owed its move, as a desktop does for a
//   hidden or covered window. The node that held it is owed the news that the pointer left it: a
//   move outside it, at (-1, -1) of its pixels, which every hover look reads as the pointer
//   leaving; it is sent at the same safe points, before the owed move. A node that is not in
//   front cannot take the capture.
// - Text input (typed text through the system's input method, which composes Japanese) is on only
//   while a text box asks for it; meanwhile plain keys reach the focused node as characters
//   from the window's key presses, so no input method catches the label buttons' keys.
// - Overlays are dialogs inside the window, children of the root tagged like a window caption
//   ("list"). While an overlay is shown, only it and its descendants take input (it is modal).
// - Scenes are 800 x 600 children of the root; a scene is shown by BringToFront plus Enabled.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"
#include "platform/timer.h"
#include "platform/window_message.h"

namespace ruvo::platform {

class Node;
class NodeTree;

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// A reference to a node that notices the node's destruction: Get() is null from then on.
class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(const Node& node);
    Node* Get() const;

private:
    std::weak_ptr<Node*> node_;
};

// A window procedure receives every raw message sent to a node (window_message.h) and answers a
// 32-bit result. Nodes start with CallDefaultWindowProc, which raises the node's handlers.
using WindowProcedure = std::function<int32_t(Node& node, uint32_t msg, uint32_t wparam, int32_t lparam)>;
int32_t CallDefaultWindowProc(Node& node, uint32_t msg, uint32_t wparam, int32_t lparam);

class Node {
public:
    // A detached node with a white picture of the rectangle's size; AddChild attaches it.
    Node(std::string name, Rect bounds);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Virtual: the owner-drawn controls are nodes of their own kind, owned by their container.
    virtual ~Node();

    const std::string& Name() const { return name_; }
    Node* Container() const { return container_; }
    NodeTree* Tree() const { return tree_; }
    NodeRef Ref() const { return NodeRef(*this); }

    // Children in z-order, bottom first. A new child goes on top of its siblings (below the
    // top-most ones). RemoveChild destroys the child and everything in it.
    Node& AddChild(std::unique_ptr<Node> child);
    Node& AddChild(std::string name, Rect bounds);
    void RemoveChild(Node& child);
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    Node* FindChild(std::string_view name) const;
    // This node or the first descendant of that name, depth first.
    Node* Find(std::string_view name);
    // True when this node is `ancestor` or lies inside it.
    bool IsWithin(const Node& ancestor) const;

    // The rectangle in the container's pixels. Resizing keeps the picture's top-left part and
    // paints the new part white.
    const Rect& Bounds() const { return bounds_; }
    void Move(const Rect& bounds);
    // The top-left corner in window pixels, and a window point in this node's pixels.
    Point WindowOrigin() const;
    Point ToClient(Point window_point) const;

    // Z-order among the siblings. Top-most nodes stay above all others: bringing another node to
    // the front places it just below them.
    void BringToFront();
    void SendToBack();
    bool TopMost() const { return top_most_; }
    // On: top-most and in front of everything; off: in front of every node that is not top-most.
    void TopMost(bool on);

    bool Visible() const { return visible_; }
    void Visible(bool visible);
    bool Shown() const;
    bool Enabled() const { return enabled_; }
    void Enabled(bool enabled);
    bool EffectivelyEnabled() const;

    // The node's own picture: what the game draws on (the control's device context). It is
    // replaced when the size changes, so hold no reference across a resize. A node's picture is
    // made, white, the first time it is asked for: a node nobody draws on (the root under its
    // scenes) shows white and holds no pixels.
    Surface& Picture();
    const Surface& Picture() const;
    // Asks the window to show the changed picture at the next pump; call it after drawing. A
    // control that keeps a copy of its host's background takes it again and redraws first.
    virtual void Refresh();
    // Only the first half: the window shows the node's picture as it is at the next pump.
    void Invalidate();
    // Gives the node a rounded-rectangle shape, corner ellipses of the given size, as a window
    // region does: the corners outside it are neither drawn nor hit by the mouse.
    void RoundCorners(int ellipse_width, int ellipse_height);
    // True when the point, in this node's pixels, lies inside its rectangle and its shape.
    bool InShape(Point local) const;

    // Draws the node and its visible descendants with its top-left corner at (dx, dy) of dst,
    // touching only pixels inside clip (and inside the node's shape).
    void DrawTo(Surface& dst, int dx, int dy, const Rect& clip) const;

    // Mouse capture and keyboard focus; they do nothing while the node is detached.
    void SetCapture();
    void ReleaseCapture();
    bool HasCapture() const;
    void SetFocus();
    bool HasFocus() const;

    // Sends a raw message through the node's current window procedure.
    int32_t SendMessage(uint32_t msg, uint32_t wparam, int32_t lparam);
    // Replaces the window procedure and returns the previous one; an empty one restores the default.
    WindowProcedure SetWindowProcedure(WindowProcedure procedure);
    // What the default procedure does: decodes the message and raises the handler below. A left
    // release over the node that also received the left press raises OnClick after OnMouseUp.
    // The mouse wheel raises nothing: controls see it through the subclassing service.
    int32_t DefaultWindowProc(uint32_t msg, uint32_t wparam, int32_t lparam);

    std::function<void(const MouseEvent&)> OnMouseDown;
    std::function<void(const MouseEvent&)> OnMouseUp;
    std::function<void(const MouseEvent&)> OnMouseMove;
    std::function<void()> OnClick;
    std::function<void(uint32_t key_code, int shift)> OnKeyDown;
    std::function<void(uint32_t key_code, int shift)> OnKeyUp;
    // A typed character (Unicode code point).
    std::function<void(uint32_t character)> OnKeyPress;
    // An input method's unfinished text.
    std::function<void(const std::string& composition)> OnComposition;
    // The keyboard focus arrived at the node or left it for another node.
    std::function<void()> OnGotFocus;
    std::function<void()> OnLostFocus;

    // Marks the node as a dialog inside the window with its caption-like tag. It must be a child
    // of the root; it is modal while shown.
    void MakeOverlay(std::string tag);
    bool IsOverlay() const { return overlay_; }
    const std::string& OverlayTag() const { return overlay_tag_; }

private:
    friend class NodeTree;
    friend class NodeRef;
    void Attach(NodeTree* tree);
    // Tells the tree that what the pointer reaches may have changed where this node lies.
    void NoteChangeUnderPointer() const;
    // Moves the node to the front or the back of its band (top-most or not) among its siblings.
    void Restack(bool to_front);
    size_t FirstTopMostIndex() const;

    std::string name_;
    Rect bounds_;
    mutable std::unique_ptr<Surface> picture_;
    Node* container_ = nullptr;
    NodeTree* tree_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    bool top_most_ = false;
    bool overlay_ = false;
    std::string overlay_tag_;
    Point corner_ellipse_;  // 0 x 0: a plain rectangle
    WindowProcedure procedure_;
    std::shared_ptr<Node*> self_;
    std::vector<std::unique_ptr<Node>> children_;
};

class NodeTree {
public:
    // The root covers the window's client area; timers run on the clock.
    NodeTree(Clock& clock, int width = 800, int height = 600);
    NodeTree(const NodeTree&) = delete;
    NodeTree& operator=(const NodeTree&) = delete;
    ~NodeTree();

    Node& Root() { return *root_; }
    const Node& Root() const { return *root_; }
    TimerQueue& Timers() { return timers_; }

    // Input as the window receives it, in window pixels; shift is a kShiftMask | kCtrlMask |
    // kAltMask mask. The game window feeds these from the system's events; tests call them.
    void MouseMove(Point at, int shift = 0);
    void ButtonDown(MouseButton button, Point at, int shift = 0);
    void ButtonUp(MouseButton button, Point at, int shift = 0);
    void MouseWheel(int notches, int shift = 0);
    void KeyDown(uint32_t key_code, int shift = 0);
    void KeyUp(uint32_t key_code, int shift = 0);
    void Character(uint32_t code_point);
    void Composition(std::string text);
    const std::string& CompositionText() const { return composition_; }

    // Text input through the input method, asked for by a text box while it holds the focus;
    // area is the box in window pixels, where the input method shows its candidates. Stopping
    // drops any unfinished composition. The window turns the system's text input on and off
    // through OnTextInput (active, area); the tree only keeps the state.
    void StartTextInput(const Rect& area);
    void StopTextInput();
    bool TextInputActive() const { return text_input_; }
    const Rect& TextInputArea() const { return text_input_area_; }
    std::function<void(bool active, const Rect& area)> OnTextInput;

    // The last pointer position in window pixels, and whether the pointer is in the window: it
    // comes in with mouse input inside the client area and goes out with input outside it or
    // when the window tells the tree it left (PointerLeftWindow).
    Point CursorPosition() const { return cursor_; }
    bool PointerInWindow() const { return pointer_in_window_; }
    void PointerLeftWindow();
    // Sends the node under a resting pointer the move a change there owes it, if any (see the
    // rules above). The window's pump calls it once after its input and timers.
    void SendPendingPointerMove();
    Node* Capture() const { return capture_.Get(); }
    Node* Focus() const { return focus_.Get(); }
    void ReleaseCapture();
    // The node that mouse input at this window point reaches when nothing holds the capture, or
    // null when it reaches none (outside the window, or outside the modal overlay).
    Node* HitTest(Point at);
    // The front-most shown overlay, or null.
    Node* ModalOverlay() const;
    // Hides every overlay with this tag: the modal waits on them end.
    void CloseOverlays(std::string_view tag);

    bool Dirty() const { return dirty_; }
    void MarkDirty() { dirty_ = true; }
    // Draws every shown node into the framebuffer and clears the dirty flag.
    void Compose(Surface& framebuffer);

private:
    friend class Node;
    bool TakesInput(const Node& node) const;
    // True while the node takes input and no shown sibling of it or of an ancestor lies wholly
    // over it: what a capture needs to stay.
    bool InFront(const Node& node) const;
    // Lets go of a capture whose node is no longer in front; every change to what is shown,
    // enabled or stacked ends with it.
    void LetGoOfACaptureOutOfFront();
    // Tells the node whose capture was let go for leaving the front that the pointer left it.
    void SendPendingLeave();
    Node* MouseTarget(Point at);
    void SendMouse(Node& target, uint32_t msg, uint32_t flags, Point at);
    uint32_t MouseFlags(int shift) const;
    void SendToFocus(uint32_t msg, uint32_t wparam, int32_t lparam);
    // Mouse input places the pointer before anything is sent.
    void PlacePointer(Point at, int shift);
    // Something in this window rectangle was shown, hidden, enabled, moved or removed.
    void NoteChangeAt(const Rect& area);

    TimerQueue timers_;
    std::unique_ptr<Node> root_;
    NodeRef capture_;
    NodeRef left_front_;  // the holder of a capture let go for leaving the front, owed its leave
    NodeRef focus_;
    NodeRef pressed_;  // the node that received the last left press, until its release
    bool capture_by_press_ = false;
    int buttons_held_ = 0;
    Point cursor_;
    int pointer_shift_ = 0;  // the modifiers held at the last mouse input
    bool pointer_in_window_ = false;
    bool pointer_move_owed_ = false;
    std::string composition_;
    bool text_input_ = false;
    Rect text_input_area_;
    bool dirty_ = true;
};

}  // namespace ruvo::platform
