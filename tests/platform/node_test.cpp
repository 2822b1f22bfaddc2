#include "platform/node.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace ruvo::platform {
namespace {

constexpr Pixel kRed = 0xFF0000;
constexpr Pixel kBlue = 0x0000FF;
constexpr Pixel kGreen = 0x00FF00;

// A tree with a scene filling the window, as the game builds it.
class NodeTreeTest : public ::testing::Test {
protected:
    Node& AddFilled(Node& container, std::string name, Rect bounds, Pixel pixel) {
        Node& node = container.AddChild(std::move(name), bounds);
        node.Picture().Fill(pixel);
        return node;
    }

    // Records every mouse message a node's handlers receive, as "name:kind:x,y".
    void Record(Node& node) {
        const std::string name = node.Name();
        node.OnMouseDown = [this, name](const MouseEvent& e) { Log(name, "down", e); };
        node.OnMouseUp = [this, name](const MouseEvent& e) { Log(name, "up", e); };
        node.OnMouseMove = [this, name](const MouseEvent& e) { Log(name, "move", e); };
        node.OnClick = [this, name] { log.push_back(name + ":click"); };
    }
    void Log(const std::string& name, const char* kind, const MouseEvent& e) {
        log.push_back(name + ":" + kind + ":" + std::to_string(e.x) + "," + std::to_string(e.y));
    }

    VirtualClock clock;
    NodeTree tree{clock};
    Node& scene = AddFilled(tree.Root(), "picMain", {0, 0, 800, 600}, kWhitePixel);
    Surface framebuffer{800, 600};
    std::vector<std::string> log;
};

TEST_F(NodeTreeTest, ComposesInZOrderAndClipsChildrenToTheirContainer) {
    Node& a = AddFilled(scene, "a", {10, 10, 50, 50}, kRed);
    AddFilled(scene, "b", {40, 40, 50, 50}, kBlue);
    // A child reaching out of its container shows only inside it.
    AddFilled(a, "inner", {40, 0, 30, 10}, kGreen);
    Node& hidden = AddFilled(scene, "hidden", {0, 0, 5, 5}, kBlue);
    hidden.Visible(false);

    tree.Compose(framebuffer);
    EXPECT_EQ(framebuffer.Get(45, 45), kBlue);   // b was added last, so it is in front
    EXPECT_EQ(framebuffer.Get(55, 12), kGreen);  // inner, at (50..59, 10..19) of the window
    EXPECT_EQ(framebuffer.Get(65, 12), kWhitePixel);  // inner beyond a's right edge is clipped
    EXPECT_EQ(framebuffer.Get(2, 2), kWhitePixel);
    EXPECT_FALSE(tree.Dirty());

    a.BringToFront();
    EXPECT_TRUE(tree.Dirty());
    tree.Compose(framebuffer);
    EXPECT_EQ(framebuffer.Get(45, 45), kRed);
    a.SendToBack();
    tree.Compose(framebuffer);
    EXPECT_EQ(framebuffer.Get(45, 45), kBlue);
}

TEST_F(NodeTreeTest, WhatAShownNodeCoversIsNeverSeenWhatItLeavesIs) {
    // Scenes stacked as the game stacks them: only the front one reaches the window.
    AddFilled(tree.Root(), "picTitle", {0, 0, 800, 600}, kRed);
    Node& front = AddFilled(tree.Root(), "picTurn", {0, 0, 800, 600}, kBlue);
    // A node nobody has drawn on shows white, at the size it was last given.
    Node& blank = front.AddChild("blank", {5, 5, 10, 10});
    blank.Move({5, 5, 20, 4});
    // A picture smaller than its node's place leaves the rest to what lies below.
    Node& small = AddFilled(front, "small", {100, 100, 50, 50}, kGreen);
    small.Picture() = Surface(10, 10, kRed);
    tree.Compose(framebuffer);
    EXPECT_EQ(framebuffer.Get(400, 300), kBlue);
    EXPECT_EQ(framebuffer.Get(24, 8), kWhitePixel);
    EXPECT_EQ(framebuffer.Get(24, 9), kBlue);
    EXPECT_EQ(framebuffer.Get(105, 105), kRed);
    EXPECT_EQ(framebuffer.Get(120, 120), kBlue);
    front.Visible(false);
    tree.Compose(framebuffer);
    EXPECT_EQ(framebuffer.Get(400, 300), kRed);
}

TEST_F(NodeTreeTest, ScenesShowByBringingToFront) {
    Node& title = AddFilled(tree.Root(), "picTitle", {0, 0, 800, 600}, kRed);
    tree.Compose(framebuffer);
    EXPECT_EQ(framebuffer.Get(400, 300), kRed);
    scene.BringToFront();
    tree.Compose(framebuffer);
    EXPECT_EQ(framebuffer.Get(400, 300), kWhitePixel);
    EXPECT_EQ(tree.Root().Children().back().get(), &scene);
    EXPECT_EQ(tree.Root().Children().front().get(), &title);
}

TEST_F(NodeTreeTest, TopMostNodesStayInFront) {
    Node& battle = AddFilled(tree.Root(), "BattleDisp", {200, 100, 100, 100}, kRed);
    Node& dialog = AddFilled(tree.Root(), "picMSG", {200, 150, 400, 300}, kBlue);
    battle.TopMost(true);
    dialog.BringToFront();
    scene.BringToFront();
    EXPECT_EQ(tree.Root().Children().back().get(), &battle);
    // A node added later still goes below the top-most one.
    Node& later = tree.Root().AddChild("later", {0, 0, 10, 10});
    EXPECT_EQ(tree.Root().Children().back().get(), &battle);
    // No longer top-most: in front of every other node, and now like the others.
    battle.TopMost(false);
    EXPECT_EQ(tree.Root().Children().back().get(), &battle);
    later.BringToFront();
    EXPECT_EQ(tree.Root().Children().back().get(), &later);
}

TEST_F(NodeTreeTest, EnabledCountsOnlyWhenEveryAncestorIsEnabled) {
    Node& panel = scene.AddChild("panel", {0, 0, 100, 100});
    Node& button = panel.AddChild("button", {10, 10, 20, 20});
    EXPECT_TRUE(button.EffectivelyEnabled());
    scene.Enabled(false);
    EXPECT_TRUE(button.Enabled());
    EXPECT_FALSE(button.EffectivelyEnabled());
    scene.Enabled(true);
    EXPECT_TRUE(button.EffectivelyEnabled());
}

TEST_F(NodeTreeTest, MouseInputReachesTheTopmostShownNodeInItsOwnPixels) {
    Node& below = scene.AddChild("below", {100, 100, 50, 50});
    Node& above = scene.AddChild("above", {120, 120, 50, 50});
    Node& hidden = scene.AddChild("hidden", {100, 100, 10, 10});
    hidden.Visible(false);
    Record(scene);
    Record(below);
    Record(above);
    Record(hidden);

    tree.MouseMove({130, 130});  // both overlap here; above is in front
    tree.MouseMove({105, 105});  // hidden is skipped
    tree.MouseMove({5, 5});      // nothing there but the scene
    EXPECT_EQ(log, (std::vector<std::string>{"above:move:10,10", "below:move:5,5", "picMain:move:5,5"}));
    EXPECT_EQ(tree.CursorPosition(), (Point{5, 5}));
    EXPECT_EQ(tree.HitTest({900, 5}), nullptr);
}

TEST_F(NodeTreeTest, OverADisabledNodeItsContainerTakesTheInput) {
    Node& button = scene.AddChild("button", {10, 10, 20, 20});
    Record(scene);
    Record(button);
    button.Enabled(false);
    tree.MouseMove({15, 15});
    EXPECT_EQ(tree.HitTest({15, 15}), &scene);
    // A disabled scene passes nothing to its controls, nor to the scenes behind it.
    scene.Enabled(false);
    button.Enabled(true);
    Node& title = tree.Root().AddChild("picTitle", {0, 0, 800, 600});
    title.SendToBack();
    EXPECT_EQ(tree.HitTest({15, 15}), &tree.Root());
    EXPECT_EQ(log, (std::vector<std::string>{"picMain:move:15,15"}));
}

TEST_F(NodeTreeTest, CaptureSendsMovesOutsideToTheCapturingNode) {
    Node& button = scene.AddChild("button", {100, 100, 40, 20});
    Node& other = scene.AddChild("other", {0, 0, 50, 50});
    Record(button);
    Record(other);
    // The label buttons capture on every move inside, so they see the move that leaves them.
    button.OnMouseMove = [&](const MouseEvent& e) {
        Log("button", "move", e);
        if (e.x >= 0 && e.y >= 0 && e.x <= 40 && e.y <= 20) {
            button.SetCapture();
        } else {
            button.ReleaseCapture();
        }
    };
    tree.MouseMove({110, 110});
    EXPECT_TRUE(button.HasCapture());
    tree.MouseMove({10, 10});   // over other, but the button holds the mouse
    EXPECT_FALSE(button.HasCapture());
    tree.MouseMove({11, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"button:move:10,10", "button:move:-90,-90", "other:move:11,10"}));
}

TEST_F(NodeTreeTest, APressedNodeReceivesItsReleaseAndClicksOnlyWhenReleasedOverIt) {
    Node& button = scene.AddChild("button", {100, 100, 40, 20});
    Record(scene);
    Record(button);
    tree.ButtonDown(kLeftButton, {110, 110});
    tree.ButtonUp(kLeftButton, {115, 112});
    tree.ButtonDown(kLeftButton, {110, 110});
    tree.ButtonUp(kLeftButton, {300, 300});  // dragged off: the release still comes, no click
    tree.ButtonUp(kLeftButton, {310, 300});  // nothing held any more: the scene gets it
    EXPECT_EQ(log, (std::vector<std::string>{"button:down:10,10", "button:up:15,12", "button:click",
                                             "button:down:10,10", "button:up:200,200", "picMain:up:310,300"}));
    EXPECT_EQ(tree.Capture(), nullptr);
}

TEST_F(NodeTreeTest, MouseMessagesCarryTheButtonsHeldAndTheModifiers) {
    std::vector<MouseEvent> events;
    scene.OnMouseMove = [&](const MouseEvent& e) { events.push_back(e); };
    scene.OnMouseDown = [&](const MouseEvent& e) { events.push_back(e); };
    tree.ButtonDown(kRightButton, {1, 2}, kShiftMask);
    tree.MouseMove({3, 4}, kCtrlMask);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].button, kRightButton);
    EXPECT_EQ(events[0].shift, kShiftMask);
    EXPECT_EQ(events[1].button, kRightButton);
    EXPECT_EQ(events[1].shift, kCtrlMask);
    EXPECT_EQ(events[1].x, 3);
}

TEST_F(NodeTreeTest, DisablingTheCapturingNodeReleasesTheCapture) {
    Node& button = scene.AddChild("button", {100, 100, 40, 20});
    button.SetCapture();
    scene.Enabled(false);
    EXPECT_EQ(tree.Capture(), nullptr);
    // So does a hidden one.
    scene.Enabled(true);
    button.SetCapture();
    button.Visible(false);
    Record(scene);
    tree.MouseMove({110, 110});
    EXPECT_EQ(log, (std::vector<std::string>{"picMain:move:110,110"}));
    EXPECT_FALSE(button.HasCapture());
}

TEST_F(NodeTreeTest, WheelArrivesAsMessage522WithTheTurnInTheHighWord) {
    Node& grid = scene.AddChild("grid", {100, 100, 200, 200});
    std::vector<std::pair<uint32_t, uint32_t>> messages;
    grid.SetWindowProcedure([&](Node&, uint32_t msg, uint32_t wparam, int32_t) {
        messages.emplace_back(msg, wparam);
        return 0;
    });
    tree.MouseMove({150, 150});
    tree.MouseWheel(-2);
    tree.MouseWheel(1, kShiftMask);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[1].first, 522u);
    EXPECT_EQ(HighWord(messages[1].second), -240);
    EXPECT_EQ(HighWord(messages[2].second), 120);
    EXPECT_EQ(messages[2].second & 0xFFFF, kMkShift);
}

TEST_F(NodeTreeTest, KeysAndCharactersGoToTheFocusedNodeWhileItTakesInput) {
    Node& name_box = scene.AddChild("txtName", {10, 10, 100, 20});
    std::vector<std::string> keys;
    name_box.OnKeyDown = [&](uint32_t code, int shift) { keys.push_back("down " + std::to_string(code) + "/" + std::to_string(shift)); };
    name_box.OnKeyPress = [&](uint32_t c) { keys.push_back("press " + std::to_string(c)); };
    name_box.OnComposition = [&](const std::string& text) { keys.push_back("ime " + text); };
    tree.KeyDown('A', kShiftMask);  // nothing focused yet
    name_box.SetFocus();
    EXPECT_TRUE(name_box.HasFocus());
    tree.KeyDown(kKeyReturn);
    tree.Character(0x30EB);  // ル
    tree.Composition("るう");
    scene.Enabled(false);
    tree.Character('x');
    EXPECT_EQ(keys, (std::vector<std::string>{"down 13/0", "press 12523", "ime るう"}));
}

TEST_F(NodeTreeTest, AShownOverlayIsModalAndClosesByItsTag) {
    Node& command = scene.AddChild("command", {0, 0, 100, 100});
    Node& settings = tree.Root().AddChild("frmSetting", {100, 100, 200, 200});
    settings.MakeOverlay("setting");
    Node& list = tree.Root().AddChild("frmList", {50, 20, 700, 560});
    list.MakeOverlay("list");
    Node& execute = list.AddChild("execute", {10, 10, 50, 20});
    Record(command);
    Record(execute);

    EXPECT_EQ(tree.ModalOverlay(), &list);
    tree.ButtonDown(kLeftButton, {5, 5});  // outside the front dialog: nobody
    tree.ButtonUp(kLeftButton, {5, 5});
    tree.MouseMove({65, 35});
    command.SetFocus();
    tree.Character('a');

    tree.CloseOverlays("list");
    EXPECT_FALSE(list.Visible());
    EXPECT_TRUE(settings.Visible());
    EXPECT_EQ(tree.ModalOverlay(), &settings);
    tree.MouseMove({5, 5});
    settings.Visible(false);
    tree.MouseMove({6, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"execute:move:5,5", "command:move:6,5"}));
}

TEST_F(NodeTreeTest, AHandlerMayDestroyItsOwnNode) {
    Node& dialog = scene.AddChild("dialog", {0, 0, 100, 100});
    bool clicked = false;
    dialog.OnMouseUp = [&](const MouseEvent&) { scene.RemoveChild(dialog); };
    dialog.OnClick = [&] { clicked = true; };
    tree.ButtonDown(kLeftButton, {10, 10});
    tree.ButtonUp(kLeftButton, {10, 10});
    EXPECT_FALSE(clicked);
    EXPECT_TRUE(scene.Children().empty());
    EXPECT_EQ(tree.Capture(), nullptr);
}

TEST_F(NodeTreeTest, ResizingKeepsThePictureAndWhitensTheNewPart) {
    Node& box = AddFilled(scene, "box", {0, 0, 4, 4}, kRed);
    box.Move({10, 10, 6, 3});
    EXPECT_EQ(box.Picture().Width(), 6);
    EXPECT_EQ(box.Picture().Height(), 3);
    EXPECT_EQ(box.Picture().Get(3, 2), kRed);
    EXPECT_EQ(box.Picture().Get(4, 0), kWhitePixel);
    EXPECT_EQ(box.WindowOrigin(), (Point{10, 10}));
    EXPECT_EQ(box.ToClient({12, 11}), (Point{2, 1}));
}

TEST_F(NodeTreeTest, FindsNodesByName) {
    Node& grid = scene.AddChild("GGMSG", {0, 0, 10, 10});
    EXPECT_EQ(tree.Root().Find("GGMSG"), &grid);
    EXPECT_EQ(scene.FindChild("GGMSG"), &grid);
    EXPECT_EQ(tree.Root().FindChild("GGMSG"), nullptr);
    EXPECT_TRUE(grid.IsWithin(tree.Root()));
    EXPECT_FALSE(scene.IsWithin(grid));
}

TEST_F(NodeTreeTest, TheFocusMovesWithTheLosingNodeToldFirst) {
    Node& name_box = scene.AddChild("txtStart", {50, 50, 200, 25});
    Node& label = scene.AddChild("GLStartGame", {660, 550, 120, 25});
    for (Node* node : {&name_box, &label}) {
        const std::string name = node->Name();
        node->OnGotFocus = [this, name] { log.push_back(name + ":got"); };
        node->OnLostFocus = [this, name] { log.push_back(name + ":lost"); };
    }
    name_box.SetFocus();
    name_box.SetFocus();  // already there: nothing is told again
    label.SetFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"txtStart:got", "txtStart:lost", "GLStartGame:got"}));
}

TEST_F(NodeTreeTest, TextInputKeepsItsAreaAndStoppingDropsTheComposition) {
    std::vector<std::string> told;
    tree.OnTextInput = [&](bool active, const Rect& area) {
        told.push_back((active ? "on " : "off ") + std::to_string(area.x) + "," + std::to_string(area.y));
    };
    EXPECT_FALSE(tree.TextInputActive());
    tree.StartTextInput({50, 50, 200, 25});
    EXPECT_TRUE(tree.TextInputActive());
    EXPECT_EQ(tree.TextInputArea(), (Rect{50, 50, 200, 25}));
    tree.Composition("あれ");
    tree.StopTextInput();
    tree.StopTextInput();  // already off: the window is not told twice
    EXPECT_FALSE(tree.TextInputActive());
    EXPECT_EQ(tree.CompositionText(), "");
    EXPECT_EQ(told, (std::vector<std::string>{"on 50,50", "off 50,50"}));
}

// What lies under a resting pointer changes without a move of the hand; the node now under it
// hears a move at the pointer's place before the next mouse input, so a click right after the
// change reaches a control that saw the pointer.
struct UnderThePointer {
    NodeTree& tree;
    Node& scene;
    Node& target;  // where the pointer rests, unless something covers it
    Node& cover;   // in front of the target, hidden to start with
    Node& dialog;  // a modal overlay over both, hidden to start with
};

struct ChangeUnderThePointer {
    const char* name;
    void (*before)(UnderThePointer&);  // how things stand when the pointer comes to rest
    void (*change)(UnderThePointer&);
};

void PrintTo(const ChangeUnderThePointer& change, std::ostream* out) { *out << change.name; }

class PointerAtRestTest : public NodeTreeTest, public ::testing::WithParamInterface<ChangeUnderThePointer> {
protected:
    PointerAtRestTest() {
        Record(target);
        cover.Visible(false);
        dialog.MakeOverlay("list");
        dialog.Visible(false);
    }

    Node& target = scene.AddChild("target", {100, 100, 40, 20});
    Node& cover = scene.AddChild("cover", {90, 90, 60, 40});
    Node& dialog = tree.Root().AddChild("frmList", {50, 50, 400, 300});
    UnderThePointer nodes{tree, scene, target, cover, dialog};
};

TEST_P(PointerAtRestTest, TheNodeNowUnderThePointerHearsAMoveBeforeTheNextPress) {
    GetParam().before(nodes);
    tree.MouseMove({110, 110});
    log.clear();
    GetParam().change(nodes);
    tree.ButtonDown(kLeftButton, {110, 110});
    EXPECT_EQ(log, (std::vector<std::string>{"target:move:10,10", "target:down:10,10"}));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PointerAtRestTest,
    ::testing::Values(
        ChangeUnderThePointer{"Shown", [](UnderThePointer& n) { n.target.Visible(false); },
                              [](UnderThePointer& n) { n.target.Visible(true); }},
        ChangeUnderThePointer{"Enabled", [](UnderThePointer& n) { n.target.Enabled(false); },
                              [](UnderThePointer& n) { n.target.Enabled(true); }},
        ChangeUnderThePointer{"MovedUnderIt", [](UnderThePointer& n) { n.target.Move({300, 300, 40, 20}); },
                              [](UnderThePointer& n) { n.target.Move({100, 100, 40, 20}); }},
        ChangeUnderThePointer{"BroughtInFrontOfACover", [](UnderThePointer& n) { n.cover.Visible(true); },
                              [](UnderThePointer& n) { n.target.BringToFront(); }},
        ChangeUnderThePointer{"CoverHidden", [](UnderThePointer& n) { n.cover.Visible(true); },
                              [](UnderThePointer& n) { n.cover.Visible(false); }},
        ChangeUnderThePointer{"CoverRemoved", [](UnderThePointer& n) { n.cover.Visible(true); },
                              [](UnderThePointer& n) { n.scene.RemoveChild(n.cover); }},
        ChangeUnderThePointer{"OverlayClosed", [](UnderThePointer& n) { n.dialog.Visible(true); },
                              [](UnderThePointer& n) { n.tree.CloseOverlays("list"); }}),
    [](const ::testing::TestParamInfo<ChangeUnderThePointer>& info) { return std::string(info.param.name); });

// A capture taken on hover (the controls hold the mouse while the pointer rests on them, to hear
// it leave) is let go the moment its node leaves the front. At the next pump the holder hears the
// pointer leave it and the node now under the resting pointer hears the pointer: the next move
// and click are its own, though they lie inside the holder too. The pointer rests at (110, 110): over the report in the turn scene, which is in
// front; the main scene's menu and a dialog's button lie under it too.
struct LeavingTheFront {
    NodeTree& tree;
    Node& main_scene;
    Node& turn_scene;
    Node& report;
    Node& dialog;
};

struct FrontChange {
    const char* name;
    void (*before)(LeavingTheFront&);  // how things stand when the pointer comes to rest
    void (*change)(LeavingTheFront&);
    const char* holder;  // empty when it is gone
    const char* now_under_the_pointer;
};

void PrintTo(const FrontChange& change, std::ostream* out) { *out << change.name; }

class CaptureLeavingTheFrontTest : public NodeTreeTest, public ::testing::WithParamInterface<FrontChange> {
protected:
    CaptureLeavingTheFrontTest() {
        for (Node* node : {&menu, &report, &dialog_button}) CaptureOnHover(*node);
        Record(tree.Root());
        Record(turn_scene);
        dialog.MakeOverlay("list");
        dialog.Visible(false);
    }

    // Holds the mouse while a move lies inside the node and lets go on the move that leaves it.
    void CaptureOnHover(Node& node) {
        node.OnMouseMove = [this, &node](const MouseEvent& e) {
            Log(node.Name(), "move", e);
            if (node.InShape({e.x, e.y})) {
                node.SetCapture();
            } else {
                node.ReleaseCapture();
            }
        };
        node.OnMouseDown = [this, &node](const MouseEvent& e) { Log(node.Name(), "down", e); };
        node.OnMouseUp = [this, &node](const MouseEvent& e) { Log(node.Name(), "up", e); };
        node.OnClick = [this, &node] { log.push_back(node.Name() + ":click"); };
    }

    Node& menu = scene.AddChild("menu", {100, 100, 40, 20});
    Node& turn_scene = tree.Root().AddChild("picTurn", {0, 0, 800, 600});
    Node& report = turn_scene.AddChild("report", {50, 50, 500, 300});
    Node& dialog = tree.Root().AddChild("frmList", {50, 50, 400, 300});
    Node& dialog_button = dialog.AddChild("button", {50, 50, 40, 20});
    LeavingTheFront nodes{tree, scene, turn_scene, report, dialog};
};

TEST_P(CaptureLeavingTheFrontTest, TheNodeNowUnderThePointerTakesTheNextMoveAndClick) {
    GetParam().before(nodes);
    tree.MouseMove({110, 110});
    ASSERT_NE(tree.Capture(), nullptr);
    log.clear();
    GetParam().change(nodes);
    EXPECT_EQ(tree.Capture(), nullptr);
    tree.SendPendingPointerMove();
    tree.MouseMove({112, 111});
    tree.ButtonDown(kLeftButton, {112, 111});
    tree.ButtonUp(kLeftButton, {112, 111});
    const Node* now = tree.Root().Find(GetParam().now_under_the_pointer);
    ASSERT_NE(now, nullptr);
    const auto at = [&](const char* kind, Point window_point) {
        const Point local = now->ToClient(window_point);
        return now->Name() + ":" + kind + ":" + std::to_string(local.x) + "," + std::to_string(local.y);
    };
    std::vector<std::string> expected{at("move", {110, 110}), at("move", {112, 111}), at("down", {112, 111}),
                                      at("up", {112, 111}), now->Name() + ":click"};
    if (*GetParam().holder != '\0') expected.insert(expected.begin(), std::string(GetParam().holder) + ":move:-1,-1");
    EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CaptureLeavingTheFrontTest,
    ::testing::Values(
        FrontChange{"ItsSceneBroughtBehindAnother", [](LeavingTheFront&) {},
                    [](LeavingTheFront& n) { n.main_scene.BringToFront(); }, "report", "menu"},
        FrontChange{"ItsSceneSentToTheBack", [](LeavingTheFront&) {},
                    [](LeavingTheFront& n) { n.turn_scene.SendToBack(); }, "report", "menu"},
        FrontChange{"ItsSceneHidden", [](LeavingTheFront&) {},
                    [](LeavingTheFront& n) { n.turn_scene.Visible(false); }, "report", "menu"},
        FrontChange{"ItsSceneDisabled", [](LeavingTheFront&) {},
                    [](LeavingTheFront& n) { n.turn_scene.Enabled(false); }, "report", "root"},
        FrontChange{"ItRemoved", [](LeavingTheFront&) {},
                    [](LeavingTheFront& n) { n.turn_scene.RemoveChild(n.report); }, "", "picTurn"},
        FrontChange{"ADialogOpenedOverIt", [](LeavingTheFront&) {},
                    [](LeavingTheFront& n) { n.dialog.Visible(true); }, "report", "button"},
        FrontChange{"ItsDialogClosed", [](LeavingTheFront& n) { n.dialog.Visible(true); },
                    [](LeavingTheFront& n) { n.tree.CloseOverlays("list"); }, "button", "report"}),
    [](const ::testing::TestParamInfo<FrontChange>& info) { return std::string(info.param.name); });

TEST_F(NodeTreeTest, ACaptureStaysWithANodeThatStaysInFrontAndNoneIsTakenBehind) {
    Node& report = scene.AddChild("report", {50, 50, 500, 300});
    Node& badge = scene.AddChild("badge", {600, 500, 40, 20});
    Node& back_scene = tree.Root().AddChild("picTurn", {0, 0, 800, 600});
    Node& hidden = back_scene.AddChild("hidden", {100, 100, 40, 20});
    back_scene.SendToBack();
    Record(report);
    report.SetCapture();
    // Changes that leave the report in front: its own scene brought to the front again, a
    // sibling beside it shown, moved and brought in front, a scene behind restacked.
    scene.BringToFront();
    badge.Visible(false);
    badge.Visible(true);
    badge.BringToFront();
    badge.Move({10, 10, 40, 20});
    back_scene.SendToBack();
    EXPECT_TRUE(report.HasCapture());
    // It still hears the pointer leave.
    tree.MouseMove({700, 550});
    EXPECT_EQ(log, (std::vector<std::string>{"report:move:650,500"}));
    // A node in a scene behind cannot take the mouse.
    report.ReleaseCapture();
    hidden.SetCapture();
    EXPECT_EQ(tree.Capture(), nullptr);
}

TEST_F(NodeTreeTest, ACaptureLetGoSendsTheNodeUnderThePointerAMove) {
    // A strip that captures while the pointer is over it and lets go on the move that leaves it,
    // as the menu strips do, with another strip just below it.
    Node& strip = scene.AddChild("strip", {100, 100, 40, 20});
    Node& below = scene.AddChild("below", {100, 130, 40, 20});
    Record(below);
    strip.OnMouseMove = [&](const MouseEvent& e) {
        if (e.y < 20) {
            strip.SetCapture();
        } else {
            strip.ReleaseCapture();
        }
    };
    tree.MouseMove({110, 110});
    tree.MouseMove({110, 140});  // the strip hears it and lets go; below hears nothing yet
    EXPECT_TRUE(log.empty());
    tree.ButtonDown(kLeftButton, {110, 140});
    tree.ButtonUp(kLeftButton, {110, 140});
    EXPECT_EQ(log, (std::vector<std::string>{"below:move:10,10", "below:down:10,10", "below:up:10,10", "below:click"}));
}

TEST_F(NodeTreeTest, TheOwedMoveIsSentOnceWhenTheWindowIsPumped) {
    Node& button = scene.AddChild("button", {100, 100, 40, 20});
    Record(button);
    button.Visible(false);
    tree.MouseMove({110, 110});
    button.Visible(true);
    tree.SendPendingPointerMove();
    tree.SendPendingPointerMove();
    // A click on the button releases the capture its press took: the button, still under the
    // pointer, hears of it at the next pump.
    tree.ButtonDown(kLeftButton, {110, 110});
    tree.ButtonUp(kLeftButton, {110, 110});
    tree.SendPendingPointerMove();
    EXPECT_EQ(log, (std::vector<std::string>{"button:move:10,10", "button:down:10,10", "button:up:10,10",
                                             "button:click", "button:move:10,10"}));
}

TEST_F(NodeTreeTest, NoMoveIsOwedWhenNothingUnderThePointerChanged) {
    Node& button = scene.AddChild("button", {100, 100, 40, 20});
    Node& elsewhere = scene.AddChild("elsewhere", {300, 300, 40, 20});
    Node& hidden_panel = scene.AddChild("panel", {0, 0, 400, 400});
    Node& inside_hidden = hidden_panel.AddChild("inside", {100, 100, 40, 20});
    hidden_panel.Visible(false);
    button.BringToFront();
    Record(scene);
    Record(button);
    tree.MouseMove({110, 110});
    log.clear();
    tree.SendPendingPointerMove();
    // Changes away from the pointer, changes to what they already were, changes inside a hidden
    // panel and a node brought to the front where it already is.
    elsewhere.Visible(false);
    elsewhere.Move({500, 300, 40, 20});
    button.Visible(true);
    button.Enabled(true);
    button.Move({100, 100, 40, 20});
    button.BringToFront();
    inside_hidden.Visible(false);
    inside_hidden.Enabled(false);
    hidden_panel.RemoveChild(inside_hidden);
    tree.SendPendingPointerMove();
    tree.MouseWheel(1);
    tree.ButtonDown(kLeftButton, {110, 110});
    EXPECT_EQ(log, (std::vector<std::string>{"button:down:10,10"}));
}

TEST_F(NodeTreeTest, NoMoveIsSentWhileANodeHoldsTheCaptureOrThePointerIsOutsideTheWindow) {
    Node& button = scene.AddChild("button", {100, 100, 40, 20});
    Node& holder = scene.AddChild("holder", {0, 0, 50, 50});
    Record(scene);
    Record(button);
    Record(holder);
    // Before any mouse input the pointer is nowhere the tree knows of.
    holder.Visible(false);
    holder.Visible(true);
    tree.SendPendingPointerMove();
    EXPECT_FALSE(tree.PointerInWindow());
    tree.MouseMove({110, 110});
    EXPECT_TRUE(tree.PointerInWindow());
    holder.SetCapture();
    button.Visible(false);
    tree.SendPendingPointerMove();
    holder.ReleaseCapture();
    tree.PointerLeftWindow();
    button.Visible(true);
    tree.SendPendingPointerMove();
    // Dragged out of the window by a node holding the mouse, which then lets go.
    holder.SetCapture();
    tree.MouseMove({900, 110});
    holder.ReleaseCapture();
    tree.SendPendingPointerMove();
    EXPECT_EQ(log, (std::vector<std::string>{"button:move:10,10", "holder:move:900,110"}));
    EXPECT_FALSE(tree.PointerInWindow());
}

TEST_F(NodeTreeTest, AMoveHandlerThatChangesWhatLiesUnderThePointerGetsOneMoveAPump) {
    // A tip that shows over the pointer on a move and hides on its own move: each change owes a
    // move, but each pump sends one.
    Node& anchor = scene.AddChild("anchor", {100, 100, 40, 20});
    Node& tip = scene.AddChild("tip", {100, 100, 40, 20});
    tip.Visible(false);
    anchor.OnMouseMove = [&](const MouseEvent&) {
        log.push_back("anchor:move");
        tip.Visible(true);
    };
    tip.OnMouseMove = [&](const MouseEvent&) {
        log.push_back("tip:move");
        tip.Visible(false);
    };
    tree.MouseMove({110, 110});
    tree.SendPendingPointerMove();
    tree.SendPendingPointerMove();
    EXPECT_EQ(log, (std::vector<std::string>{"anchor:move", "tip:move", "anchor:move"}));
}

TEST_F(NodeTreeTest, TheOwedMoveCarriesTheButtonsAndModifiersHeld) {
    Node& dialog = tree.Root().AddChild("frmMSG", {200, 150, 400, 300});
    dialog.MakeOverlay("msg");
    std::vector<MouseEvent> moves;
    scene.OnMouseMove = [&](const MouseEvent& e) { moves.push_back(e); };
    // A right press outside the modal dialog reaches nobody and captures nothing; the dialog
    // closes while the button is still down.
    tree.ButtonDown(kRightButton, {10, 20}, kShiftMask);
    tree.CloseOverlays("msg");
    tree.SendPendingPointerMove();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].button, kRightButton);
    EXPECT_EQ(moves[0].shift, kShiftMask);
    EXPECT_EQ(moves[0].x, 10);
    EXPECT_EQ(moves[0].y, 20);
}

TEST_F(NodeTreeTest, ANodePlacedUnderThePointerHearsAMove) {
    tree.MouseMove({110, 110});
    Node& added = scene.AddChild("added", {100, 100, 40, 20});
    Record(added);
    tree.SendPendingPointerMove();
    EXPECT_EQ(log, (std::vector<std::string>{"added:move:10,10"}));
}

TEST(NodeRef, ForgetsADestroyedNode) {
    auto node = std::make_unique<Node>("n", Rect{0, 0, 1, 1});
    const NodeRef ref = node->Ref();
    EXPECT_EQ(ref.Get(), node.get());
    node.reset();
    EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
}  // namespace ruvo::platform
