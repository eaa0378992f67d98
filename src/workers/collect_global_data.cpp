/*
 * Reads the worker table into a map keyed by worker id and hands out its rows. Init empties the
 * map and passes the file to LoadTable, which keeps only rows whose every number parses. Bad data
 * is logged rather than stopping the load, so the failure surfaces later, when GetWorkerInfo
 * throws for an absent id.
 */
#include "workers/collect_global_data.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "framework/csv_table.h"

namespace CollectLogic {

namespace {

constexpr const char* kFolder = "Collect/";
constexpr const char* kTable = "worker";

// The whole cell as a number; nothing when it is empty or has anything else in it.
template <class T>
bool ReadNumber(const std::string& cell, T& out) {
  const char* end = cell.data() + cell.size();
  const auto [ptr, ec] = std::from_chars(cell.data(), end, out);
  // The end check rejects partly numeric cells: "12x" stops at the x, and "1.5" read into an int
  // stops at the point.
  return ec == std::errc() && ptr == end && !cell.empty();
}

}  // namespace

bool CollectGlobalData::Init() {
  mWorkerInfoMap.clear();
  if (const auto table =
          GameFrameWork::CSVDataManager::GetInstance().LoadFromRes(kFolder, kTable)) {
    LoadTable(*table);
  } else {
    engine::LogError("The worker table \"Collect/worker\" could not be read");
  }
  return BaseManager::Init();
}

void CollectGlobalData::LoadTable(const GameFrameWork::CSVTable& table) {
  for (const GameFrameWork::CSVDataObject& row : table.DataObjDic()) {
    if (row.Major().empty()) continue;  // a blank line
    const std::string where = "The worker table's row \"" + row.Major() + "\"";
    WorkerInfoPacket info;
    bool ok = ReadNumber(row.Major(), info.mId);
    // Clears ok but does not stop, so one pass logs every bad column of the row.
    const auto column = [&](const char* name, auto& field) {
      if (!ReadNumber(row.GetValue(name), field)) {
        engine::LogError(where + " has no number in column \"" + name + "\"");
        ok = false;
      }
    };
    column("Level", info.mLevel);
    column("Move", info.mMoveTime);
    column("Production", info.mProductTime);
    column("Transport", info.mTransport);
    column("Value", info.mValue);
    column("Effectiveness", info.mEffectivness);
    column("BasePro", info.mBasePro);
    column("WorkRate", info.mWorkRate);
    if (!ok) {
      engine::LogError(where + " is left out");
      continue;
    }
    // emplace leaves an existing entry alone, so the first row of a repeated id wins. LoadTable
    // does not clear the map, so this also holds across calls.
    if (!mWorkerInfoMap.emplace(info.mId, info).second) {
      engine::LogError(where + " repeats worker id " + std::to_string(info.mId));
    }
  }
  // Runs after all rows, so an id whose row was left out above is reported here as well.
  for (int id = kFirstWorkerId; id <= kLastWorkerId; ++id) {
    if (!HasWorkerInfo(id)) {
      engine::LogError("The worker table has no row for worker " + std::to_string(id));
    }
  }
}

const WorkerInfoPacket& CollectGlobalData::GetWorkerInfo(int workId) const {
  const auto it = mWorkerInfoMap.find(workId);
  if (it == mWorkerInfoMap.end()) {
    throw std::out_of_range("The worker table has no row for worker " + std::to_string(workId));
  }
  return it->second;
}

}  // namespace CollectLogic
