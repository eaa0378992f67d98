#include "workers/collect_path.h"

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

PathFragmentType MarkerOf(const engine::Node& path, const engine::Node& node) {
  const auto* marker = node.GetComponent<CollectPathFragmentMono>();
  if (marker == nullptr) Fail(path, "has no fragment marker on \"" + node.name() + "\"");
  return marker->mType;
}

}  // namespace

CollectPathFragment::CollectPathFragment(PathFragmentType type, engine::Vec3 begin,
                                         engine::Vec3 end)
    : mType(type), mBeginNode(begin), mEndNode(end), mDistance(glm::length(end - begin)) {}

engine::Vec3 CollectPathFragment::GetDirIgnoreY() const {
  engine::Vec3 dir = mEndNode - mBeginNode;
  dir.y = 0;
  return dir;
}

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

  for (int k = 0; k + 1 < forward.child_count(); ++k) {
    const engine::Node& from = *forward.child(k);
    mPathFragementList.emplace_back(MarkerOf(path, from), from.position(),
                                    forward.child(k + 1)->position());
    _Distance += mPathFragementList.back().mDistance;
  }

  std::vector<const engine::Node*> backNodes{&handcartPoint};
  for (const engine::Node* node : back.children()) backNodes.push_back(node);
  for (std::size_t k = 0; k + 1 < backNodes.size(); ++k) {
    mBackFragmentList.emplace_back(MarkerOf(path, *backNodes[k]), backNodes[k]->position(),
                                   backNodes[k + 1]->position());
    _BackDistance += mBackFragmentList.back().mDistance;
  }
  // The closing fragment home; it does not count in BackDistance.
  mBackFragmentList.emplace_back(PathFragmentType::MoveEnd, backNodes.back()->position(),
                                 FirstPoint());
  NormalBackFirstFragment = CollectPathFragment(
      PathFragmentType::NormalFirstBack, GetLastFragment().mBeginNode, back.child(0)->position());

  const float levelOneMoveTime =
      GameFrameWork::Single<CollectGlobalData>::m_Instance().GetWorkerInfo(1).mMoveTime;
  defaultSpeed = _Distance / levelOneMoveTime;
}

const CollectPathFragment& CollectPath::GetFragment(int index) const {
  return mPathFragementList.at(static_cast<std::size_t>(index));
}

const CollectPathFragment& CollectPath::GetBackFragment(int index) const {
  return mBackFragmentList.at(static_cast<std::size_t>(index));
}

}  // namespace CollectLogic
