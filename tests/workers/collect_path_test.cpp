// Routes built from their marker nodes: fragments, lengths, the extra first leg home, the
// reference speed, and clear errors for routes the content got wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/scene/node.h"
#include "workers/workers_fixture.h"

namespace workers_test {
namespace {

using CollectLogic::CollectPath;
using CollectLogic::CollectPathFragment;
using CollectLogic::PathFragmentType;

// Checks how a tree of marker nodes becomes the fragments that workers walk. A RouteShape holds
// the marker points. AddRoute turns it into a finished path, while BuildRouteNode gives the bare
// node, which a test can alter before it constructs a CollectPath from it. The tests compare
// fragment ends, lengths, angles and rates with the numbers in the shape, and the last one expects
// construction to throw.
class Routes : public WorkersTest {};

TEST_F(Routes, ThreeForwardNodesAndOneBackNodeMakeTheSmallestRoute) {
  RouteShape shape;
  // Three points give two fragments, 30 along z and 40 along x, which add up to the 70 expected
  // below.
  shape.forward = {{0, 0, 0}, {0, 0, 30}, {40, 0, 30}};
  shape.handcartPoint = {40, 0, 20};
  shape.back = {{40, 0, 0}};
  const CollectPath& path = AddRoute(shape);

  ASSERT_EQ(path.GetFragmentCount(), 2);
  EXPECT_EQ(path.FirstPoint(), Vec3(0, 0, 0));
  EXPECT_EQ(path.GetLastFragment().mBeginNode, Vec3(0, 0, 30));
  EXPECT_EQ(path.GetLastFragment().mEndNode, Vec3(40, 0, 30));
  EXPECT_FLOAT_EQ(path.Distance(), 70);

  // There is one more back fragment than back nodes: the single node gives hand-cart point to
  // node, 20 long, and then node to first point.
  ASSERT_EQ(path.GetBackFragmentCount(), 2);
  EXPECT_EQ(path.GetBackFragment(0).mBeginNode, Vec3(40, 0, 20));
  EXPECT_EQ(path.GetBackFragment(1).mType, PathFragmentType::MoveEnd);
  EXPECT_EQ(path.GetBackFragment(1).mEndNode, path.FirstPoint());
  EXPECT_FLOAT_EQ(path.BackDistance(), 20);  // the closing fragment does not count

  // This leg leaves out the hand-cart point: it joins the start of the last forward fragment
  // straight to the first back node.
  EXPECT_EQ(path.NormalBackFirstFragment.mType, PathFragmentType::NormalFirstBack);
  EXPECT_EQ(path.NormalBackFirstFragment.mBeginNode, Vec3(0, 0, 30));
  EXPECT_EQ(path.NormalBackFirstFragment.mEndNode, Vec3(40, 0, 0));
}

TEST_F(Routes, FragmentsTakeTheKindOfTheMarkerTheyStartAt) {
  RouteShape shape = SquareRoute();
  // Fragment 0 climbs from y 0 to y 4 and is still expected to be MoveNormal, so the kind comes
  // from the marker and not from the heights.
  shape.forward = {{0, 0, 0}, {0, 4, 10}, {0, 0, 20}, {5, 0, 20}};
  engine::Node& node = BuildRouteNode(shape, "hill");
  // The marker has to change before the path is constructed from the node below, because that is
  // when its type is taken over.
  node.Find("forward/f1")->GetComponent<CollectLogic::CollectPathFragmentMono>()->mType =
      PathFragmentType::MoveDown;
  const CollectPath path(node, 1);
  EXPECT_EQ(path.GetFragment(0).mType, PathFragmentType::MoveNormal);
  EXPECT_EQ(path.GetFragment(1).mType, PathFragmentType::MoveDown);
}

TEST_F(Routes, SlopesCarryTheirAngleAndTheRatesOfTheirMarker) {
  RouteShape shape = SquareRoute();
  shape.forward = {{0, 0, 0}, {0, 0, 10}, {0, 5, 20}, {0, 0, 30}, {5, 0, 30}};
  // Slope nodes count from 0, so node 1 is the second marker and its values land on fragment 1,
  // which starts there.
  shape.forwardSlopes = {
      {.node = 1, .type = PathFragmentType::MoveUp, .preRate = 0.7f, .resumeRate = 0.4f},
      {.node = 2, .type = PathFragmentType::MoveDown, .preRate = 0.8f, .resumeRate = 0.3f}};
  const CollectPath& path = AddRoute(shape);
  // A rise of 5 over a flat run of 10 is about 26.57 degrees, so fragment 1 expects -26.57 and
  // fragment 2 expects +26.57.
  const float degrees = std::atan2(5.0f, 10.0f) * engine::kRadToDeg;
  EXPECT_FLOAT_EQ(path.GetFragment(0).mAngle, 0);
  EXPECT_NEAR(path.GetFragment(1).mAngle, -degrees, 1e-4f);  // climbing is negative
  EXPECT_NEAR(path.GetFragment(2).mAngle, degrees, 1e-4f);
  EXPECT_FLOAT_EQ(path.GetFragment(1).mHandCartPreRate, 0.7f);
  EXPECT_FLOAT_EQ(path.GetFragment(2).mHandCartResumeRate, 0.3f);
}

TEST_F(Routes, TheCartAndPigLegsRunBetweenTheirPointsAndTheWorkLeg) {
  RouteShape shape = SquareRoute();
  shape.pigBornPoint = Vec3(-3, 0, -3);
  shape.pigPausePoint = Vec3(2, 0, 12);
  const CollectPath& path = AddRoute(shape);
  // The work leg is the last forward fragment. Its start is the shared joint where the cart's two
  // legs and the pig's pause leg meet.
  const Vec3 workLeg = path.GetLastFragment().mBeginNode;
  EXPECT_EQ(path.HandCartGoFragment.mBeginNode, workLeg);
  EXPECT_EQ(path.HandCartGoFragment.mEndNode, shape.handcartPoint);
  EXPECT_EQ(path.HandCartBackFragment.mBeginNode, shape.handcartPoint);
  EXPECT_EQ(path.HandCartBackFragment.mEndNode, workLeg);
  EXPECT_EQ(path.mPigFirstFragment.mBeginNode, Vec3(-3, 0, -3));
  EXPECT_EQ(path.mPigFirstFragment.mEndNode, path.FirstPoint());
  EXPECT_EQ(path.mPigPauseFragment.mBeginNode, workLeg);
  EXPECT_EQ(path.mPigPauseFragment.mEndNode, Vec3(2, 0, 12));
  EXPECT_EQ(path.mPigPauseBackBeginFragment.mEndNode, path.GetBackFragment(0).mEndNode);

  // Without the pig's points the pig is born at the first point and parks at the work leg.
  const CollectPath& plain = AddRoute(SquareRoute());
  // With both ends at the first point the fragment has no length, so code that uses it must cope
  // with a distance of 0.
  EXPECT_FLOAT_EQ(plain.mPigFirstFragment.mDistance, 0);
  EXPECT_EQ(plain.mPigPauseFragment.mEndNode, plain.GetLastFragment().mBeginNode);
}

TEST_F(Routes, FragmentsGiveFlatDirectionsAndUnclampedPoints) {
  const CollectPathFragment climb(PathFragmentType::MoveUp, {1, 0, 2}, {4, 5, 6});
  // The length keeps the height: the offset (3, 5, 4) gives the square root of 50, about 7.07,
  // while the flat direction below has length 5.
  EXPECT_FLOAT_EQ(climb.mDistance, glm::length(Vec3(3, 5, 4)));
  EXPECT_EQ(climb.GetDirIgnoreY(), Vec3(3, 0, 4));  // not a unit vector

  const CollectPathFragment flat(PathFragmentType::MoveNormal, {0, 0, 0}, {0, 0, 10});
  EXPECT_EQ(flat.GetLerpPos(0), Vec3(0, 0, 0));
  EXPECT_EQ(flat.GetLerpPos(1), Vec3(0, 0, 10));
  // A rate past either end runs on along the line: 1.5 times 10 gives z 15, and -0.5 gives z -5. A
  // caller that must stay on the fragment has to limit the rate itself.
  EXPECT_EQ(flat.GetLerpPos(1.5f), Vec3(0, 0, 15));
  EXPECT_EQ(flat.GetLerpPos(-0.5f), Vec3(0, 0, -5));
}

TEST_F(Routes, TheReferenceSpeedIsTheWayOutOverTheFirstWorkersMoveTime) {
  // The row goes in before the route is added, because the speed is read from the path straight
  // afterwards.
  SetRow(1, Row{.move = 10});
  RouteShape shape;
  shape.forward = {{0, 0, 0}, {0, 0, 20}, {30, 0, 20}};
  shape.handcartPoint = {30, 0, 10};
  shape.back = {{30, 0, 0}};
  EXPECT_FLOAT_EQ(AddRoute(shape).defaultSpeed, 5);  // 50 / 10
}

TEST_F(Routes, TheIdIsThePlaceUnderThePathNodeNotTheName) {
  // This reference is still read after the second AddRoute, so the fixture must keep earlier paths
  // in place when it adds another.
  const CollectPath& first = AddRoute(SquareRoute());
  const CollectPath& second = AddRoute(SquareRoute(30));
  EXPECT_EQ(first.ID(), 1);
  EXPECT_EQ(second.ID(), 2);
}

TEST_F(Routes, AMisshapenRouteIsAnErrorThatNamesWhatIsMissing) {
  // One way to break a sound route: spoil alters the built node, and message is the part of the
  // error text that must then appear.
  struct Case {
    const char* name;
    std::function<void(engine::Node&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {"no forward", [this](engine::Node& n) { world().Destroy(n.FindChild("forward")); },
       "has no child \"forward\""},
      {"two forward nodes", [this](engine::Node& n) { world().Destroy(n.Find("forward/f2")); },
       "at least three \"forward\" nodes"},
      {"no back node",
       [this](engine::Node& n) {
         // The children are copied into a vector first, so that the loop does not walk the node's
         // own list while Destroy is taking nodes out of the scene.
         for (engine::Node* b : std::vector<engine::Node*>(n.FindChild("back")->children().begin(),
                                                           n.FindChild("back")->children().end()))
           world().Destroy(b);
       },
       "at least one \"back\" node"},
      {"no hand-cart point",
       [this](engine::Node& n) { world().Destroy(n.FindChild("handcartPoint")); },
       "has no child \"handcartPoint\""},
      {"no marker",
       [this](engine::Node& n) {
         // The node stays and loses just its marker component, so the error has to name the node,
         // "f1", as well as the route.
         world().DestroyComponent(
             n.Find("forward/f1")->GetComponent<CollectLogic::CollectPathFragmentMono>());
       },
       "has no fragment marker on \"f1\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The route node carries the case's name, which lets the catch block check that the error says
    // which route is at fault.
    engine::Node& node = BuildRouteNode(SquareRoute(), c.name);
    c.spoil(node);
    try {
      const CollectPath path(node, 1);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.name), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace workers_test
