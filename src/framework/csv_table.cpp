/*
 * Reads CSV text resources into tables whose rows are found by the trimmed text of their first
 * cell. A table is built in one pass: the text is cleaned, split into lines, the first line names
 * the columns, the second is skipped, and each further line becomes a row. Typed getters convert a
 * cell only when asked, and log and return 0 when that fails. Problems in single rows are logged
 * with table and line, and loading goes on.
 */
#include "framework/csv_table.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/platform_services.h"
#include "framework/run_scope.h"

namespace GameFrameWork {
namespace {

constexpr std::string_view kCsvRoot = "CsvConfig/";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Gives a view into the same text, so it is valid only as long as that text: " 12 " has its first
// kept character at 1 and its last at 2, hence a length of 2. Text of nothing but white space
// gives an empty view.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\v\f\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

using engine::SplitText;

std::string Where(const std::string& table, int line) {
  return " (table " + table + ", line " + std::to_string(line) + ")";
}

// Static so that GetValue can return a reference even when there is no cell.
const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}

}  // namespace

const std::string* CSVDataObject::Find(std::string_view key) const {
  const auto found = _atrributesDic.find(key);
  return found == _atrributesDic.end() ? nullptr : &found->second;
}

const std::string& CSVDataObject::GetValue(std::string_view key) const {
  if (const std::string* cell = Find(key)) return *cell;
  engine::LogError("The data not include value of this key.");
  return EmptyText();
}

void CSVDataObject::ReportNotANumber(std::string_view key, const std::string& cell) const {
  engine::LogError("The cell " + std::string(key) + " of row " + _major + " is not a number: \"" +
                   cell + "\"" + Where(_tableName, _line));
}

int CSVDataObject::getIntForKey(std::string_view key) const {
  const std::string& cell = GetValue(key);
  int value = 0;
  if (engine::ParseInt(cell, value)) return value;
  // GetValue has already logged a missing key, so only a cell that exists is reported as not a
  // number; each problem is logged once.
  if (Find(key) != nullptr) ReportNotANumber(key, cell);
  return 0;
}

double CSVDataObject::getDoubleForKey(std::string_view key) const {
  const std::string& cell = GetValue(key);
  double value = 0;
  if (engine::ParseDouble(cell, value)) return value;
  if (Find(key) != nullptr) ReportNotANumber(key, cell);
  return 0;
}

std::optional<CSVTable> CSVTable::CreateTable(std::string_view tableName,
                                              std::string_view tableContent) {
  if (tableContent.starts_with(kByteOrderMark)) tableContent.remove_prefix(kByteOrderMark.size());
  // The lines and cells split below are views into this string, so it must stay alive and
  // unchanged until the last row is built.
  std::string text;
  text.reserve(tableContent.size());
  for (char c : tableContent) {
    if (c != '\r') text += c;
  }
  const std::vector<std::string_view> lines = SplitText(text, '\n');
  if (lines.size() < 2) {
    engine::LogError("The csv file is not csv table format. (table " + std::string(tableName) +
                     ")");
    return std::nullopt;
  }

  CSVTable table;
  table._name = std::string(tableName);
  std::vector<std::string> columns;
  for (std::string_view name : SplitText(lines[0], ',')) {
    // The header names are kept as written, while the trimmed copies serve as the keys for cells:
    // " price" is listed with its space but its cells are stored under "price".
    table._atrributeKeys.emplace_back(name);
    columns.emplace_back(Trim(name));
  }

  // Shared by the rows: a copy in each would make a wide table with many lines quadratic.
  const auto header = std::make_shared<const std::vector<std::string>>(table._atrributeKeys);
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const std::vector<std::string_view> cells = SplitText(lines[i], ',');
    const std::string key(Trim(cells[0]));
    if (table._rowByKey.contains(key)) {
      engine::LogError("表中已经存在主键为 '" + key + "' 的对象！设置失败！" +
                       Where(table._name, line));
      // The first row with a key wins; later ones are logged and dropped.
      continue;
    }
    if (cells.size() > columns.size()) {
      engine::LogError("The row " + key + " has " + std::to_string(cells.size()) +
                       " cells but the header only " + std::to_string(columns.size()) +
                       "; the extra cells are ignored" + Where(table._name, line));
    }
    CSVDataObject row(table._name, line, key, header);
    // Starts at 1 because cell 0 went in as the row's key. It stops at the shorter of row and
    // header, so with 5 columns and 3 cells only columns 1 and 2 are set.
    for (std::size_t j = 1; j < cells.size() && j < columns.size(); ++j) {
      row.SetValue(columns[j], std::string(Trim(cells[j])));
    }
    // The size before the push is the index the row is about to get, so these two lines must keep
    // this order.
    table._rowByKey.emplace(key, table._dataObjDic.size());
    table._dataObjDic.push_back(std::move(row));
  }
  return table;
}

// The pointer leads into the table's own row storage, so the table must outlive its use.
const CSVDataObject* CSVTable::GetDataObject(std::string_view dataMajorKey) const {
  const auto found = _rowByKey.find(dataMajorKey);
  if (found == _rowByKey.end()) {
    engine::LogError("The table not include data of this key.");
    return nullptr;
  }
  return &_dataObjDic[found->second];
}

CSVDataManager& CSVDataManager::GetInstance() { return RunInstance<CSVDataManager>(); }

std::optional<CSVTable> CSVDataManager::LoadFromRes(std::string_view path,
                                                    std::string_view fileName) const {
  std::string resource(kCsvRoot);
  // The parts are joined without a separator, so a folder has to bring its own slash: "ui/" and
  // "shop" give "CsvConfig/ui/shop".
  resource += path;
  resource += fileName;
  const std::optional<std::string> text = LoadTextResource(resource);
  if (!text) {
    engine::LogError("The csv table " + resource + " is missing from the package");
    return std::nullopt;
  }
  return CSVTable::CreateTable(fileName, *text);
}

}  // namespace GameFrameWork
