/*
 * Turns a route's marker nodes into the straight fragments that workers travel. The constructor
 * reads the "forward" and "back" children and "handcartPoint", builds the way out and the way
 * home, then adds the hand cart and pig variants. Positions are copied in world space, so moving
 * the nodes later does not change a built path. A route lacking a required child, node or marker
 * throws with its name, and the worker table must already be loaded.
 */
#include "workers/collect_path.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/node.h"
#include "framework/extension.h"
#include "workers/collect_global_data.h"

namespace CollectLogic {

namespace {

constexpr int kMinForwardNodes = 3;  // two forward fragments: the cycle cuts the last one short
constexpr int kMinBackNodes = 1;

[[noreturn]] void Fail(const engine::Node& path, const std::string& what) {
  throw std::runtime_error("The route \"" + path.name() + "\" " + what);
}

const engine::Node& Child(const engine::Node& path, const char* name) {
  const engine::Node* child = GameFrameWork::Extension::ExtFindChild(path, name);
  if (child == nullptr) Fail(path, std::string("has no child \"") + name + "\"");
  return *child;
}

const CollectPathFragmentMono& MarkerOf(const engine::Node& path, const engine::Node& node) {
  const auto* marker = node.GetComponent<CollectPathFragmentMono>();
  if (marker == nullptr) Fail(path, "has no fragment marker on \"" + node.name() + "\"");
  return *marker;
}

// The fragment from `from` to `to`, typed and rated by the marker on `from`.
CollectPathFragment Marked(const engine::Node& path, const engine::Node& from, engine::Vec3 to) {
  const CollectPathFragmentMono& marker = MarkerOf(path, from);
  CollectPathFragment fragment(marker.mType, from.position(), to);
  fragment.mHandCartPreRate = marker.mHandCartPreRate;
  fragment.mHandCartResumeRate = marker.mHandCartResumeRate;
  return fragment;
}

// Only the two sloping types get an angle, positive for down and negative for up. A rise of 1 over
// a horizontal distance of 1 gives -45 for MoveUp; the same slope as MoveDown gives 45.
float SlopeDegrees(PathFragmentType type, engine::Vec3 begin, engine::Vec3 end) {
  if (type != PathFragmentType::MoveUp && type != PathFragmentType::MoveDown) return 0;
  const engine::Vec3 d = end - begin;
  // The height is taken without its sign, so the marker's type alone decides the sign of the
  // result. atan2 also copes with a vertical fragment, giving 90 degrees instead of dividing by
  // zero.
  const float degrees =
      std::atan2(std::abs(d.y), std::sqrt(d.x * d.x + d.z * d.z)) * engine::kRadToDeg;
  return type == PathFragmentType::MoveDown ? degrees : -degrees;
}

}  // namespace

CollectPathFragment::CollectPathFragment(PathFragmentType type, engine::Vec3 begin,
                                         engine::Vec3 end)
    : mType(type),
      mBeginNode(begin),
      mEndNode(end),
      mDistance(glm::length(end - begin)),
      mAngle(SlopeDegrees(type, begin, end)) {}

// Not normalised: the length is the fragment's horizontal distance, and is zero for a vertical
// fragment.
engine::Vec3 CollectPathFragment::GetDirIgnoreY() const {
  engine::Vec3 dir = mEndNode - mBeginNode;
  dir.y = 0;
  return dir;
}

// The rate is not clamped: 0 is the begin, 1 the end, and values outside that range continue along
// the line.
engine::Vec3 CollectPathFragment::GetLerpPos(float rate) const {
  return mBeginNode + (mEndNode - mBeginNode) * rate;
}

CollectPath::CollectPath(const engine::Node& path, int pathID) : mID(pathID) {
  const engine::Node& forward = Child(path, "forward");
  const engine::Node& back = Child(path, "back");
  const engine::Node& handcartPoint = Child(path, "handcartPoint");
  if (forward.child_count() < kMinForwardNodes) {
    Fail(path, "needs at least three \"forward\" nodes");
  }
  if (back.child_count() < kMinBackNodes) Fail(path, "needs at least one \"back\" node");

  // Each node starts a fragment that ends at the next one, so four nodes give three fragments. The
  // last node is only an end point and needs no marker.
  for (int k = 0; k + 1 < forward.child_count(); ++k) {
    mPathFragementList.push_back(Marked(path, *forward.child(k), forward.child(k + 1)->position()));
    _Distance += mPathFragementList.back().mDistance;
  }

  // The way home starts at the hand cart point, which therefore needs a marker of its own. With a
  // single back node the loop makes one fragment and the closing one follows.
  std::vector<const engine::Node*> backNodes{&handcartPoint};
  for (const engine::Node* node : back.children()) backNodes.push_back(node);
  for (std::size_t k = 0; k + 1 < backNodes.size(); ++k) {
    mBackFragmentList.push_back(Marked(path, *backNodes[k], backNodes[k + 1]->position()));
    _BackDistance += mBackFragmentList.back().mDistance;
  }
  // The closing fragment home; it does not count in BackDistance.
  mBackFragmentList.emplace_back(PathFragmentType::MoveEnd, backNodes.back()->position(),
                                 FirstPoint());
  // Leads straight from the start of the last forward fragment to the first back node, bypassing
  // the hand cart point.
  NormalBackFirstFragment = CollectPathFragment(
      PathFragmentType::NormalFirstBack, GetLastFragment().mBeginNode, back.child(0)->position());

  const engine::Vec3 workLegBegin = GetLastFragment().mBeginNode;
  HandCartGoFragment =
      CollectPathFragment(PathFragmentType::MoveNormal, workLegBegin, handcartPoint.position());
  HandCartBackFragment =
      CollectPathFragment(PathFragmentType::MoveNormal, handcartPoint.position(), workLegBegin);
  const engine::Node* pigBorn = GameFrameWork::Extension::ExtFindChild(path, "pigBornPoint");
  const engine::Node* pigPause = GameFrameWork::Extension::ExtFindChild(path, "pigPausePoint");
  // The pig points are optional. Without them the born and pause fragments shrink to zero length,
  // and the pig's way back begins where the last forward fragment does.
  const engine::Vec3 bornAt = pigBorn ? pigBorn->position() : FirstPoint();
  const engine::Vec3 pauseAt = pigPause ? pigPause->position() : workLegBegin;
  mPigFirstFragment = CollectPathFragment(PathFragmentType::MoveNormal, bornAt, FirstPoint());
  mPigPauseFragment = CollectPathFragment(PathFragmentType::MoveNormal, workLegBegin, pauseAt);
  mPigPauseBackBeginFragment =
      CollectPathFragment(PathFragmentType::MoveNormal, pauseAt, back.child(0)->position());

  // Throws std::out_of_range when worker 1 has no row, so the path cannot be built without it.
  const float levelOneMoveTime =
      GameFrameWork::Single<CollectGlobalData>::m_Instance().GetWorkerInfo(1).mMoveTime;
  // The speed at which level one covers the whole way out in its move time: 30 units in 10 seconds
  // give 3 units per second.
  defaultSpeed = _Distance / levelOneMoveTime;
}

const CollectPathFragment& CollectPath::GetFragment(int index) const {
  // at() throws for an index past the end, and for a negative one too, since the cast turns it
  // into a huge value.
  return mPathFragementList.at(static_cast<std::size_t>(index));
}

const CollectPathFragment& CollectPath::GetBackFragment(int index) const {
  return mBackFragmentList.at(static_cast<std::size_t>(index));
}

}  // namespace CollectLogic
