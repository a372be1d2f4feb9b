/*
 * These tests build small trees of CUIWindow objects and check how a parent keeps its child slots,
 * passes events on, finds windows by id, accepts rectangles and draws. Probe overrides the event
 * handlers to append "name:event" to a log shared by reference, so one comparison of the log
 * checks who was called, in what order and who was left out. Parents hold plain pointers to
 * children they do not own. Parent and child may therefore be destroyed in either order, and the
 * tests cover both.
 */
#include "core/widgets/ui_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "widget_fakes.h"

namespace {

using Log = std::vector<std::string>;

// Logs each event it receives under its name.
class Probe : public CUIWindow {
public:
    // Keeps a reference to the log, which must outlive the probe; the tests declare the log first.
    Probe(Log& log, std::string name, int limit = 10)
        : CUIWindow(limit), m_log(log), m_name(std::move(name)) {}
    int OnMouseMove(int, int) override { return Note("move"); }
    int OnLButtonDown(int, int) override { return Note("down"); }
    int OnLButtonUp(int, int) override { return Note("up"); }
    int OnRButtonDown(int, int) override { return Note("rdown"); }
    int OnRButtonUp(int, int) override { return Note("rup"); }
    int OnLButtonDblClk(int, int) override { return Note("dbl"); }
    int OnMouseDrag(int, int) override { return Note("drag"); }
    int OnKeyDown(int key) override { return Note("key" + std::to_string(key)); }
    int OnMouseWheel(int delta) override { return Note("wheel" + std::to_string(delta)); }
    // Unlike the other handlers it returns a settable result, so a test can make one window's
    // drawing fail.
    int OnDraw(int, int) override {
        Note("draw");
        return drawResult;
    }
    int drawResult = 0;

private:
    int Note(const std::string& what) {
        m_log.push_back(m_name + ":" + what);
        return 0;
    }
    Log& m_log;
    std::string m_name;
};

TEST(CUIWindowTest, ChildSlotLimitsAndRefusals) {
    struct Case {
        int limit;
        int offered;
        int accepted;
    };
    // 500 would run past the 120 slots: it is clamped.
    const Case cases[] = {{0, 3, 1}, {-5, 3, 1}, {1, 2, 1}, {120, 121, 120}, {500, 130, 120}};
    // Limits of 0 and -5 still take one child, so the limit is raised to at least 1 as well as
    // capped at 120.
    for (const Case& c : cases) {
        CUIWindow parent(c.limit);
        // Declared after the parent, so the children are destroyed first. Each is allocated on its
        // own because the parent keeps its address, which must not change as the vector grows.
        std::vector<std::unique_ptr<CUIWindow>> children;
        int accepted = 0;
        for (int i = 0; i < c.offered; ++i) {
            children.push_back(std::make_unique<CUIWindow>(1));
            accepted += parent.AddChild(children.back().get());
        }
        EXPECT_EQ(accepted, c.accepted) << "limit " << c.limit;
        EXPECT_EQ(parent.GetChildCount(), c.accepted);
    }
    CUIWindow parent(5);
    CUIWindow child(1);
    EXPECT_EQ(parent.AddChild(nullptr), 0);
    EXPECT_EQ(parent.AddChild(&child), 1);
    // A duplicate is refused with 0, like null, and the child keeps the parent it has.
    EXPECT_EQ(parent.AddChild(&child), 0);
    EXPECT_EQ(child.GetParent(), &parent);
    EXPECT_EQ(parent.RemoveChild(nullptr), 0);
}

TEST(CUIWindowTest, RemovingAndDeletingChildrenKeepsTheOrder) {
    CUIWindow parent(10);
    CUIWindow a(1), b(1);
    auto c = std::make_unique<CUIWindow>(1);
    auto d = std::make_unique<CUIWindow>(1);
    for (CUIWindow* w : {&a, &b, c.get(), d.get()}) parent.AddChild(w);
    EXPECT_EQ(parent.RemoveChild(&b), 1);
    EXPECT_EQ(parent.RemoveChild(&b), 0);
    c.reset();  // a deleted widget leaves its parent's slots
    // With b removed and c deleted, a and d close up into slots 0 and 1. The assertion stops the
    // test before it reads slots that may not be filled.
    ASSERT_EQ(parent.GetChildCount(), 2);
    EXPECT_EQ(parent.GetChild(0), &a);
    EXPECT_EQ(parent.GetChild(1), d.get());

    // A parent deleted first leaves its children without a dangling parent.
    auto owner = std::make_unique<CUIWindow>(3);
    // b can join a new parent because it was removed from the first one. It lives on the stack, so
    // the owner must only detach it, not delete it.
    owner->AddChild(&b);
    owner.reset();
    EXPECT_EQ(b.GetParent(), nullptr);
}

// Neither visibility nor position filters these events: at (20, 20) the hidden child and the
// distant one are still called, in the order they were added. The grandchild must stay silent,
// since only direct children are asked.
TEST(CUIWindowTest, EventsReachEveryDirectChildThenTheWindow) {
    Log log;
    Probe root(log, "root", 10);
    root.SetRect(0, 0, 1024, 768);
    Probe shown(log, "shown"), hidden(log, "hidden"), far(log, "far");
    shown.SetRect(10, 10, 50, 50);
    shown.SetVisible(true);
    far.SetRect(900, 700, 950, 750);
    root.AddChild(&shown);
    root.AddChild(&hidden);
    root.AddChild(&far);
    Probe grandchild(log, "grandchild");
    shown.AddChild(&grandchild);

    struct Case {
        int (CUIWindow::*dispatch)(int, int);
        std::string event;
    };
    const Case cases[] = {
        {&CUIWindow::DispatchMouseMove, "move"}, {&CUIWindow::DispatchLButtonDown, "down"},
        {&CUIWindow::DispatchLButtonUp, "up"},   {&CUIWindow::DispatchRButtonDown, "rdown"},
        {&CUIWindow::DispatchRButtonUp, "rup"},  {&CUIWindow::DispatchLButtonDblClk, "dbl"},
        {&CUIWindow::DispatchMouseDrag, "drag"}};
    for (const Case& c : cases) {
        log.clear();
        (root.*c.dispatch)(20, 20);
        EXPECT_EQ(log, (Log{"shown:" + c.event, "hidden:" + c.event, "far:" + c.event,
                            "root:" + c.event}));
    }
    log.clear();
    // With no focus child set, keys and the wheel reach the window alone.
    root.DispatchKeyDown(13);
    EXPECT_EQ(log, Log{"root:key13"});
    log.clear();
    // 0x10000 - 120 is 65416, or 0xFF88, which reads as -120 in 16 signed bits.
    root.DispatchMouseWheel(0x10000 - 120);  // a signed 16-bit delta
    EXPECT_EQ(log, Log{"root:wheel-120"});
    log.clear();
    // The focus child gets the wheel before the window does; its siblings get nothing.
    root.SetFocusChild(&far);
    root.DispatchMouseWheel(240);
    EXPECT_EQ(log, (Log{"far:wheel240", "root:wheel240"}));
}

// Both direct children carry id 7 and the one added last wins. Id 9 sits below the first child, so
// the search has to descend, and it can also return the window it started from.
TEST(CUIWindowTest, FindByIdAsksTheLaterChildrenFirst) {
    CUIWindow root(10);
    root.SetId(1);
    CUIWindow first(1), second(1), deep(1);
    first.SetId(7);
    second.SetId(7);
    deep.SetId(9);
    root.AddChild(&first);
    root.AddChild(&second);
    first.AddChild(&deep);
    EXPECT_EQ(root.FindById(7), &second);
    EXPECT_EQ(root.FindById(9), &deep);
    EXPECT_EQ(root.FindById(1), &root);
    EXPECT_EQ(root.FindById(2), nullptr);
}

TEST(CUIWindowTest, SetRectRules) {
    CUIWindow parent(2);
    parent.SetRect(100, 100, 300, 300);
    struct Case {
        plat::Rect rect;
        bool bySetRect;
        bool byRECT;
    };
    // SetRect takes only a rectangle strictly inside the parent, while SetRectFromRECT is content
    // with an overlap. A refused rectangle leaves the old one in place, which is why inequality
    // counts as refusal.
    const Case cases[] = {
        {{101, 101, 299, 299}, true, true},
        {{100, 150, 200, 200}, false, true},   // touches the parent's left edge
        {{250, 250, 400, 400}, false, true},   // overlaps
        {{400, 400, 500, 500}, false, false},  // outside the parent
        {{-50, 10, 0, 20}, false, false},      // wholly left of the screen
        {{10, 768, 20, 800}, false, false},    // wholly below it
    };
    for (const Case& c : cases) {
        CUIWindow probe(1);
        parent.AddChild(&probe);
        probe.SetRect(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
        EXPECT_EQ(probe.Rect() == c.rect, c.bySetRect) << c.rect.left << "," << c.rect.top;
        CUIWindow other(1);
        parent.RemoveChild(&probe);
        parent.AddChild(&other);
        other.SetRectFromRECT(c.rect);
        EXPECT_EQ(other.Rect() == c.rect, c.byRECT) << c.rect.left << "," << c.rect.top;
        parent.RemoveChild(&other);
    }
}

TEST(CUIWindowTest, DrawingOrderAndFailures) {
    WidgetGlobals globals;
    Log log;
    Probe root(log, "root");
    root.SetRect(10, 20, 100, 100);
    root.SetBackground(42);
    Probe a(log, "a"), b(log, "b");
    root.AddChild(&a);
    root.AddChild(&b);
    a.SetVisible(true);
    b.SetVisible(true);

    EXPECT_EQ(root.Draw(), 0);  // hidden: neither background nor children
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(globals.images.tiles.empty());

    root.SetVisible(true);
    root.Draw();
    // Children draw in the order they were added and the window's own OnDraw comes last. The
    // single tile is the root's background, placed at the top-left corner of its rectangle.
    EXPECT_EQ(log, (Log{"a:draw", "b:draw", "root:draw"}));
    ASSERT_EQ(globals.images.tiles.size(), 1u);
    EXPECT_EQ(globals.images.tiles[0].id, 42);
    EXPECT_EQ(globals.images.tiles[0].x, 10);
    EXPECT_EQ(globals.images.tiles[0].y, 20);

    log.clear();
    // A child's -1 ends the drawing at once: neither b nor the root's OnDraw runs, and the -1 is
    // passed up to the caller.
    a.drawResult = -1;
    EXPECT_EQ(root.Draw(), -1);
    EXPECT_EQ(log, Log{"a:draw"});
}

}  // namespace
