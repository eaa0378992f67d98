/*
 * Checks how touches turn into pointer events. Each test lays out nodes whose handlers log what
 * they hear, feeds touches in canvas coordinates, steps the world with Frame, and compares the log
 * with the expected lines in order. Touches are handled only when the world steps, and a press and
 * release fed together take two frames. Heard empties the log, so each comparison covers just what
 * came after the one before it.
 */
#include "engine/ui/pointer_system.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/sorting_order.h"
#include "pointer_fixture.h"

namespace engine::testing {
namespace {

TEST_F(PointerTest, TapGoesToTheTopmostGraphicAndUpToTheNearestHandler) {
  Touchable("behind", nullptr, {0, 0}, {400, 400}).AddComponent<Button>();
  Node& button = Touchable("button", nullptr, {0, 0}, {200, 100});
  button.AddComponent<Button>();
  Touchable("label", &button, {0, 0}, {150, 50});  // a graphic without handlers of its own

  // The label is the topmost graphic here. It has no handlers, so the search climbs to its parent,
  // the button.
  Down(0, {10, 10});
  Frame();
  EXPECT_EQ(Heard(), (Lines{"button:enter", "button:down"}));
  Up(0);
  Frame();
  // A lifted finger is over nothing any more, so the exit follows the click.
  EXPECT_EQ(Heard(), (Lines{"button:up", "button:click", "button:exit"}));

  // Outside the button the one behind takes it; outside both, nothing does.
  Down(0, {150, 150});
  Up(0);
  Frame();
  Frame();
  EXPECT_EQ(Heard(),
            (Lines{"behind:enter", "behind:down", "behind:up", "behind:click", "behind:exit"}));
  Down(0, {300, 300});
  Up(0);
  Frame();
  Frame();
  EXPECT_EQ(Heard(), Lines{});
}

TEST_F(PointerTest, GraphicsThatDoNotTakeTouchesAreSeenThrough) {
  Touchable("button", nullptr, {0, 0}, {200, 100}).AddComponent<Button>();
  struct Cover {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*apply)(Node&);
  };
  const Cover covers[] = {
      {"not a raycast target", [](Node& n) { n.GetComponent<Image>()->raycast_target = false; }},
      {"in a group that lets touches through",
       [](Node& n) { n.AddComponent<CanvasGroup>().blocks_raycasts = false; }},
      {"disabled image", [](Node& n) { n.GetComponent<Image>()->set_enabled(false); }},
      {"inactive node", [](Node& n) { n.SetActive(false); }},
      {"a spotlight's hole",
       [](Node& n) {
         Image& image = *n.GetComponent<Image>();
         image.material.shader = DrawMaterial::Spotlight;
         image.material.SetFloat("_Silder", 200);
       }},
  };
  for (const Cover& c : covers) {
    SCOPED_TRACE(c.name);
    // Made after the button, so it paints above it and would take the touch if the case did not
    // open it.
    Node& cover = Touchable("cover", nullptr, {0, 0}, {1080, 1920});
    c.apply(cover);
    Down(0, {0, 0});
    Up(0);
    Frame();
    Frame();
    EXPECT_EQ(Heard(),
              (Lines{"button:enter", "button:down", "button:up", "button:click", "button:exit"}));
    // Each case must start without the cover of the one before, which could catch or pass the
    // touch itself.
    world.Destroy(&cover);
  }
  // A plain cover catches the touch, and having no handler nothing hears it.
  Touchable("cover", nullptr, {0, 0}, {1080, 1920});
  Down(0, {0, 0});
  Up(0);
  Frame();
  Frame();
  EXPECT_EQ(Heard(), Lines{});
}

// The touch still hits the button's graphic, but a group that is not interactable rules out the
// handlers inside it. The search goes on upwards and ends at the panel, outside the group.
TEST_F(PointerTest, HandlersInAGroupThatIsNotInteractableHearNothing) {
  Node& panel = Touchable("panel", nullptr, {0, 0}, {600, 600});
  panel.AddComponent<Button>();
  Node& group = Box("group", &panel, {0, 0}, {600, 600});
  group.AddComponent<CanvasGroup>().interactable = false;
  Touchable("button", &group, {0, 0}, {200, 100}).AddComponent<Button>();
  Down(0, {0, 0});
  Up(0);
  Frame();
  Frame();
  EXPECT_EQ(Heard(), (Lines{"panel:enter", "panel:down", "panel:up", "panel:click", "panel:exit"}));
}

TEST_F(PointerTest, ClickOnlyWhenLiftedOverThePressedNodeWhileEnterAndExitFollowTheFinger) {
  Touchable("a", nullptr, {-100, 0}, {100, 100}).AddComponent<Button>();
  Touchable("b", nullptr, {100, 0}, {100, 100}).AddComponent<Button>();
  Down(0, {-100, 0});
  Frame();
  MoveTo(0, {100, 0});
  Frame();
  Up(0);
  Frame();
  // The release goes to the pressed node even though the finger is over b by then; b hears no up
  // and no click, since it was never pressed.
  EXPECT_EQ(Heard(), (Lines{"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));

  // Back over the pressed node before lifting: a click after all (no drag handler, no drag).
  Down(0, {-100, 0});
  Frame();
  MoveTo(0, {100, 0});
  Frame();
  MoveTo(0, {-100, 0});
  Frame();
  Up(0);
  Frame();
  EXPECT_EQ(Heard(), (Lines{"a:enter", "a:down", "a:exit", "b:enter", "b:exit", "a:enter", "a:up",
                            "a:click", "a:exit"}));
}

TEST_F(PointerTest, DragBeginsTenPixelsFromThePressAndIsNoClick) {
  Touchable("item", nullptr, {0, 0}, {200, 200}).AddComponent<Draggable>();
  Down(0, {0, 0});
  Frame();
  // The distance is measured straight from the press point: the root of 36 + 49 is 9.2, and the
  // root of 36 + 64 below is exactly 10, which already counts.
  MoveTo(0, {6, 7});  // 9.2 pixels
  Frame();
  EXPECT_EQ(Heard(), (Lines{"item:enter", "item:down"}));
  MoveTo(0, {6, 8});  // 10 pixels
  Frame();
  // The step that crosses the threshold sends both the begin and the first drag.
  EXPECT_EQ(Heard(), (Lines{"item:begin", "item:drag"}));
  Frame();
  EXPECT_EQ(Heard(), Lines{}) << "no drag while the finger rests";
  MoveTo(0, {20, 8});
  Frame();
  EXPECT_EQ(Heard(), Lines{"item:drag"});
  const PointerEvent* e = pointer.Finger(0);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->dragging);
  EXPECT_EQ(e->press_position, Px({0, 0}));
  EXPECT_EQ(e->position, Px({20, 8}));
  // The movement since the last step, 20 - 6, not since the press.
  EXPECT_EQ(e->delta, Vec2(14, 0));
  Up(0);
  Frame();
  // The item handles drops too and lies under the finger, so it receives its own drop, before the
  // end of the drag. No click is sent.
  EXPECT_EQ(Heard(), (Lines{"item:up", "item:drop", "item:end", "item:exit"}));
  EXPECT_EQ(pointer.Finger(0), nullptr);
}

TEST_F(PointerTest, DropGoesToTheNodeUnderTheFingerWhenItLifts) {
  Touchable("slot", nullptr, {300, 0}, {200, 200}).AddComponent<Recorder<IDrop>>();
  Node& item = Touchable("item", nullptr, {0, 0}, {100, 100});
  item.GetComponent<Image>()->raycast_target = false;  // the dragged item does not hide the slot
  // The grip is the graphic that takes the press. Nothing in this test moves it, so at (300, 0)
  // the finger has left it and is over the slot.
  Touchable("grip", &item, {0, 0}, {100, 100}).AddComponent<Draggable>();
  Down(0, {0, 0});
  Frame();
  MoveTo(0, {300, 0});
  Frame();
  Up(0);
  Frame();
  // The drop goes to the node under the finger and the up and end to the dragged one. The grip's
  // exit came when the finger left it, so none follows the end.
  EXPECT_EQ(Heard(), (Lines{"grip:enter", "grip:down", "grip:exit", "grip:begin", "grip:drag",
                            "grip:up", "slot:drop", "grip:end"}));
}

TEST_F(PointerTest, ADragThatBeginsOnAButtonInADraggableParentScrollsAndIsNoClick) {
  Node& list = Touchable("list", nullptr, {0, 0}, {600, 600});
  list.AddComponent<Recorder<IBeginDrag, IDrag, IEndDrag>>();
  Touchable("button", &list, {0, 0}, {200, 100}).AddComponent<Button>();
  Down(0, {0, 0});
  Frame();
  // Still over the button, which reaches 50 units up, so no exit is due yet. The button has no
  // drag handlers, and the drag climbs to the list.
  MoveTo(0, {0, 30});
  Frame();
  EXPECT_EQ(Heard(), (Lines{"button:enter", "button:down", "list:begin", "button:up", "list:drag"}))
      << "the button springs back as soon as the list takes the drag";
  // The finger returns to the press point and lifts over the button, yet the drag has already
  // ruled out a click.
  MoveTo(0, {0, 0});
  Frame();
  Up(0);
  Frame();
  EXPECT_EQ(Heard(), (Lines{"list:drag", "list:end", "button:exit"}));
}

TEST_F(PointerTest, DeactivatingOrDestroyingThePressedNodeFreesItsFinger) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    Node& item = Touchable("item", nullptr, {0, 0}, {100, 100});
    item.AddComponent<Draggable>();
    Touchable("other", nullptr, {300, 0}, {100, 100}).AddComponent<Draggable>();
    Down(0, {0, 0});
    Frame();
    EXPECT_EQ(Heard(), (Lines{"item:enter", "item:down"}));
    if (destroy) {
      world.Destroy(&item);
    } else {
      item.SetActive(false);
    }
    // Moves over a node that could hear an enter, to show that the finger stays cut off until it
    // lifts.
    MoveTo(0, {300, 0});
    Frame();
    Up(0);
    Frame();
    EXPECT_EQ(Heard(), Lines{}) << "the finger reaches nothing until lifted";
    // The next touch works as usual.
    Down(0, {300, 0});
    Up(0);
    Frame();
    Frame();
    EXPECT_EQ(Heard(),
              (Lines{"other:enter", "other:down", "other:up", "other:click", "other:exit"}));
    // The next pass makes nodes of the same names, so this one removes its own.
    world.Destroy(world.FindByPath("Canvas/other"));
    world.Destroy(world.FindByPath("Canvas/item"));
  }
}

TEST_F(PointerTest, AFreedFingerLeavesTheNodeItIsOverWithAnExit) {
  Node& a = Touchable("a", nullptr, {-100, 0}, {100, 100});
  a.AddComponent<Button>();
  Touchable("b", nullptr, {100, 0}, {100, 100}).AddComponent<Button>();
  Down(0, {-100, 0});
  Frame();
  MoveTo(0, {100, 0});
  Frame();
  EXPECT_EQ(Heard(), (Lines{"a:enter", "a:down", "a:exit", "b:enter"}));
  // The pressed node goes away while the finger rests over another one. That other node must still
  // get its exit, or it would stay entered with no finger to leave it.
  a.SetActive(false);
  Frame();
  EXPECT_EQ(Heard(), Lines{"b:exit"});
  // Even with the pressed node active again under the finger, the press is over; only a new touch
  // can start another.
  a.SetActive(true);
  MoveTo(0, {-100, 0});
  Frame();
  Up(0);
  Frame();
  EXPECT_EQ(Heard(), Lines{}) << "coming back does not revive the finger";
}

TEST_F(PointerTest, FingersAreIndependent) {
  Touchable("a", nullptr, {-200, 0}, {100, 100}).AddComponent<Button>();
  Touchable("b", nullptr, {200, 0}, {100, 100}).AddComponent<Draggable>();
  Down(0, {-200, 0});
  Frame();
  Down(1, {200, 0});
  Frame();
  // Passes the drag threshold for finger 1 alone but stays inside b. Finger 0 therefore still ends
  // in a click, and b receives its own drop.
  MoveTo(1, {200, 40});
  Frame();
  Up(0);
  Frame();
  Up(1);
  Frame();
  EXPECT_EQ(Heard(), (Lines{"a:enter", "a:down", "b:enter", "b:down", "b:begin", "b:drag", "a:up",
                            "a:click", "a:exit", "b:up", "b:drop", "b:end", "b:exit"}));
}

TEST_F(PointerTest, AQuickClickIsPressedInOneFrameAndReleasedInTheNext) {
  Touchable("button", nullptr, {0, 0}, {100, 100}).AddComponent<Button>();
  Down(0, {0, 0});
  // The release arrives before the press has been handled. It is held back for a step, so that the
  // button is seen pressed for one frame.
  Up(0);
  Frame();
  EXPECT_EQ(Heard(), (Lines{"button:enter", "button:down"}));
  Frame();
  EXPECT_EQ(Heard(), (Lines{"button:up", "button:click", "button:exit"}));
}

TEST_F(PointerTest, ClipRectsStopTouchesOutsideThem) {
  Node& viewport = Box("viewport", nullptr, {0, 0}, {200, 200});
  viewport.AddComponent<ClipRect>();
  Touchable("inside", &viewport, {0, 0}, {100, 100}).AddComponent<Button>();
  // Spans y 50 to 350, while the viewport ends at 100, so only the strip from 50 to 100 can be
  // touched.
  Touchable("sticking out", &viewport, {0, 200}, {100, 300}).AddComponent<Button>();
  Down(0, {0, 300});  // on the part outside the viewport
  Up(0);
  Frame();
  Frame();
  EXPECT_EQ(Heard(), Lines{});
  // Above the node called inside, which ends at y 50, and so on the visible strip alone.
  Down(0, {0, 90});  // on the part inside
  Up(0);
  Frame();
  Frame();
  EXPECT_EQ(Heard(), (Lines{"sticking out:enter", "sticking out:down", "sticking out:up",
                            "sticking out:click", "sticking out:exit"}));
}

TEST_F(PointerTest, TouchesFollowThePaintingOrder) {
  // A lifted subtree paints, and so takes touches, above later siblings.
  Node& popup = Touchable("popup", nullptr, {0, 0}, {300, 300});
  popup.AddComponent<Button>();
  // Without the order, hud would be on top as the later sibling.
  popup.AddComponent<SortingOrder>().order = 10;
  Touchable("hud", nullptr, {0, 0}, {300, 300}).AddComponent<Button>();
  Down(0, {0, 0});
  Up(0);
  Frame();
  Frame();
  // Only the first event matters here; the call also empties the log of the rest.
  EXPECT_EQ(Heard().at(0), "popup:enter");
  // Children sorted by depth: the nearest (most negative z) is on top.
  Node& board = Box("board", nullptr, {0, 300}, {600, 300});
  board.AddComponent<SortChildrenByDepth>();
  Node& near = Touchable("near", &board, {0, 0}, {100, 100});
  near.AddComponent<Button>();
  // Made first, so plain sibling order would put it below far; only the depth, -250 against -100,
  // brings it on top.
  near.set_local_position({0, 0, -250});
  Node& far = Touchable("far", &board, {0, 0}, {100, 100});
  far.AddComponent<Button>();
  far.set_local_position({0, 0, -100});
  Down(0, {0, 300});
  Up(0);
  Frame();
  Frame();
  EXPECT_EQ(Heard().at(0), "near:enter");
}

TEST_F(PointerTest, APressSelectsAndTheBackKeyCancelsTheSelection) {
  Touchable("field", nullptr, {0, 0}, {100, 100}).AddComponent<Recorder<ISelect, ICancel>>();
  // Has a graphic but no handlers: pressing it is enough to clear the selection.
  Touchable("elsewhere", nullptr, {300, 0}, {100, 100});
  Down(0, {0, 0});
  Up(0);
  Frame();
  Frame();
  // The selection outlasts the touch, which is why the back key still reaches the field after the
  // finger has lifted.
  EXPECT_EQ(Heard(), Lines{"field:select"});
  input.PressBack();
  Frame();
  EXPECT_EQ(Heard(), Lines{"field:cancel"});
  Down(0, {300, 0});
  Frame();
  EXPECT_EQ(pointer.selected(), nullptr);
}

}  // namespace
}  // namespace engine::testing
