#pragma once
// Makes a group of nodes grow (or shrink) in size along three curves, one per axis, and calls
// back once when the run is done. Its owner advances it each frame; it has no frame of its own.
#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "framework/cl_timer_between_value.h"

namespace engine {
class Node;
}

namespace CollectLogic {

class CurveMono;

class GrowUpContainer {
 public:
  GrowUpContainer(CurveMono* curveX, CurveMono* curveY, CurveMono* curveZ, bool isForward);

  // Forward grows from the begin scale to the end scale; backward reads the curves backward.
  void SetPlayOreder(bool isForward) { mIsForward = isForward; }
  // Called once at the next end, then forgotten.
  void SetCallBack(std::function<void()> cb) { mCallBack = std::move(cb); }
  void AddGrowObj(engine::Node& tf) { mGrowList.emplace_back(tf); }
  void Clear() { mGrowList.clear(); }
  // Each axis starts at its fraction of the run and ends with the run.
  void Begin(float beginScale, float endScale, float dutation, float xBeignNormalize,
             float yBeginNormalize, float zBeginNormalize);
  // True when done, also when never started.
  bool Update(float SecTime);
  bool IsRunning() const { return mIsRunning; }
  std::size_t Count() const { return mGrowList.size(); }

 private:
  struct Axis {
    Timer::clTimerBetweenValue lerp{0.5f, 0, 1, false};
    float beginTime = 0;
    bool isPass = false;
    float value = 0;  // the size it last took
  };
  float AxisValue(Axis& axis, CurveMono* curve, float SecTime);
  void SetScale(engine::Vec3 scale);

  std::vector<engine::Ref<engine::Node>> mGrowList;
  float mBeginScale = 0;
  float mEndScale = 0;
  engine::Ref<CurveMono> mCurveX;
  engine::Ref<CurveMono> mCurveY;
  engine::Ref<CurveMono> mCurveZ;
  Axis mX;
  Axis mY;
  Axis mZ;
  float mCurProcessTime = 0;
  float mTotalProceesTime = 0;
  bool mIsRunning = false;
  std::function<void()> mCallBack;
  bool mIsForward = true;
};

}  // namespace CollectLogic
