#pragma once
// The run's single instance of a manager class, and the base of the managers that the start-up
// and the main loop drive. Main thread only; no locks.
#include <string>

#include "framework/run_scope.h"

namespace GameFrameWork {

// Made with T's parameterless constructor on the first request, never initialised by it; lives
// until the run ends (ResetForNewRun).
template <class T>
class Single {
 public:
  static T& m_Instance() { return RunInstance<T>(); }

 protected:
  Single() = default;
  ~Single() = default;
};

// Managers derived from this are reached as Single<T>::m_Instance(); their owner calls Init
// exactly once, before the first Update.
template <class T>
class BaseManager : public Single<T> {
 public:
  virtual ~BaseManager() = default;
  BaseManager(const BaseManager&) = delete;
  BaseManager& operator=(const BaseManager&) = delete;

  virtual bool Init() { return true; }
  // SecTime: the frame's time step in seconds, or a scaled copy where the caller says so.
  virtual void Update(float SecTime) {}
  virtual bool Exit() { return true; }
  virtual void ParseText(const std::string& textName) {}

 protected:
  BaseManager() = default;
};

}  // namespace GameFrameWork
