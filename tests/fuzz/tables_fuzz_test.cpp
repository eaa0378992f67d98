// The tuning tables, mutated from the shipped ones, read by the table reader and by the loaders
// of the merge scene and of the workers, and every cell asked for as a number.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/csv_table.h"
#include "fuzz/fuzz_round.h"
#include "merge/state/merge_tables.h"
#include "workers/collect_global_data.h"

namespace {

class WorkerTable : public CollectLogic::CollectGlobalData {};

std::vector<std::string> ShippedTables() {
  std::vector<std::string> tables;
  const std::filesystem::path folder =
      std::filesystem::path(OREBRIGHT_CONTENT_DIR) / "resources" / "CsvConfig";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".csv") tables.push_back(fuzz::ReadFileBytes(entry.path()));
  }
  std::sort(tables.begin(), tables.end());
  return tables;
}

void ReadTable(const std::string& text) {
  const std::optional<GameFrameWork::CSVTable> table =
      GameFrameWork::CSVTable::CreateTable("fuzz", text);
  if (!table) return;
  for (const GameFrameWork::CSVDataObject& row : table->DataObjDic()) {
    ASSERT_EQ(table->GetDataObject(row.Major()), &row) << "a row not found by its own key";
    // The game asks for a few named columns; the first ones of a header stand for them.
    const std::vector<std::string>& columns = table->AtrributeKeys();
    for (std::size_t i = 0; i < columns.size() && i < 32; ++i) {
      row.getIntForKey(columns[i]);
      row.getDoubleForKey(columns[i]);
    }
  }
  GameProject::MergeTables::ReadPlayerLevels(*table);
  GameProject::MergeTables::ReadItems(*table);
  GameProject::MergeTables::ReadBonuses(*table);
  WorkerTable workers;
  workers.LoadTable(*table);
  for (const auto& [id, info] : workers.mWorkerInfoMap) ASSERT_EQ(id, info.mId);
}

TEST(FuzzTables, EveryShippedTableMutatedReadsWithoutFault) {
  fuzz::Grammar grammar;
  grammar.tokens = {",", "\n", "\r\n", "\r", "\xEF\xBB\xBF", " ", "\t", ",,", "-", ".", "e"};
  grammar.nesting = {",", "\n"};
  grammar.max_size = 2u << 20;
  fuzz::RunRound("tables", ShippedTables(), grammar, 300, ReadTable);
}

}  // namespace
