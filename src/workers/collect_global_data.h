#pragma once
// The worker table: one row of timings and gold per worker level, read from "Collect/worker"
// when the scene starts and kept for the whole run.
#include <map>
#include <string>

#include "framework/single.h"

namespace GameFrameWork {
class CSVTable;
}

namespace CollectLogic {

// One row of the table. Level, Transport, Value and Effectiveness are kept with the row; no
// rule of the game reads them further.
struct WorkerInfoPacket {
  int mId = 0;              // the worker id, equal to the item level 1..20
  int mLevel = 0;           // "Level"
  float mMoveTime = 0;      // "Move": seconds of the whole way out, and again home
  float mProductTime = 0;   // "Production": seconds of work at the mine before buffs
  float mTransport = 0;     // "Transport"
  float mValue = 0;         // "Value"
  float mEffectivness = 0;  // "Effectiveness"
  double mBasePro = 0;      // "BasePro": gold of one round trip before buffs
  float mWorkRate = 0;      // "WorkRate": the work spot, as a rate along the last fragment
};

class CollectGlobalData : public GameFrameWork::BaseManager<CollectGlobalData> {
 public:
  static constexpr int kFirstWorkerId = 1;
  static constexpr int kLastWorkerId = 20;

  // Loads the table; each missing, repeated or malformed row is logged as an error naming it.
  bool Init() override;
  // The same as Init, from a table already read (tests, tools).
  void LoadTable(const GameFrameWork::CSVTable& table);

  // The row of that id, the same object on every call. An id without a row throws
  // std::out_of_range naming it.
  const WorkerInfoPacket& GetWorkerInfo(int workId) const;
  bool HasWorkerInfo(int workId) const { return mWorkerInfoMap.contains(workId); }

  std::map<int, WorkerInfoPacket> mWorkerInfoMap;
};

}  // namespace CollectLogic
