#pragma once
// The settings a worker model carries in its template, and the ore-pile hook on every model.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"

namespace CollectLogic {

class CollectWorkerBase;

class WorkerConfig : public engine::Component {
 public:
  float BornEffectScale = 1;
  engine::Vec3 pos{0};  // local position of the birth effect on the model
  float CancelEffectScale = 1;
  float runEffectScale = 1;
  engine::Vec3 workEffectPos{0};
  float HeroModelScaleSize = 2.7f;
  // The range of a flying worker's height above its route, drawn anew for every trip.
  float FlyHeight = 0;
  float FlyMaxHeight = 0;
  // Set by the worker that owns the model.
  CollectWorkerBase* Worker = nullptr;

  static void Describe(engine::TypeBuilder<WorkerConfig>& t) {
    t.Field("BornEffectScale", &WorkerConfig::BornEffectScale)
        .Field("pos", &WorkerConfig::pos)
        .Field("CancelEffectScale", &WorkerConfig::CancelEffectScale)
        .Field("runEffectScale", &WorkerConfig::runEffectScale)
        .Field("workEffectPos", &WorkerConfig::workEffectPos)
        .Field("HeroModelScaleSize", &WorkerConfig::HeroModelScaleSize)
        .Field("FlyHeight", &WorkerConfig::FlyHeight)
        .Field("FlyMaxHeight", &WorkerConfig::FlyMaxHeight);
  }

  // The "WorkRate" of the worker's row: where on the last forward fragment it stops to work.
  float WorkPosRate() const;
  // The rise of a flying worker above its route.
  engine::Vec3 FlyHeightVector() const { return {0, FlyHeight, 0}; }

 private:
  engine::Vec3 _FlyHeightVector{-100001, 0, 0};
};

// The ore-pile hook. The workers show it at each ore level and hide it on recall and delivery;
// in this game the piles have no look of their own, so both calls leave the model as it is.
class HandCartAttachStone : public engine::Component {
 public:
  engine::Ref<engine::Node> stone1;
  engine::Ref<engine::Node> stone2;
  engine::Ref<engine::Node> stone3;
  engine::Ref<engine::Node> effectRoot;
  engine::Vec3 effectPosition{0};
  float scale = 1;

  static void Describe(engine::TypeBuilder<HandCartAttachStone>& t) {
    t.Field("stone1", &HandCartAttachStone::stone1)
        .Field("stone2", &HandCartAttachStone::stone2)
        .Field("stone3", &HandCartAttachStone::stone3)
        .Field("effectRoot", &HandCartAttachStone::effectRoot)
        .Field("effectPosition", &HandCartAttachStone::effectPosition)
        .Field("scale", &HandCartAttachStone::scale);
  }

  void Show(int id) {}
  void Hide() {}
};

}  // namespace CollectLogic
