#pragma once
// Tuning tables: comma-separated text with a header line of column names, a second line that is
// skipped, and one row per further line, keyed by its first cell. There is no quoting: every
// comma separates two cells. Names and cells are trimmed; rows are kept in file order.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameFrameWork {

// One row: its cells by column name. Bad lookups are logged and answered with a neutral value.
class CSVDataObject {
 public:
  // `allKeys` is the table's header, shared by all its rows.
  CSVDataObject(std::string tableName, int line, std::string major,
                std::shared_ptr<const std::vector<std::string>> allKeys)
      : _tableName(std::move(tableName)),
        _line(line),
        _major(std::move(major)),
        _allKeys(std::move(allKeys)) {}

  // The row key: the row's first cell.
  const std::string& Major() const { return _major; }
  // The table's column names as written in its header.
  const std::vector<std::string>& AllKeys() const { return *_allKeys; }

  // The cell of the column named `key`, or the empty text.
  const std::string& GetValue(std::string_view key) const;
  const std::string& operator[](std::string_view key) const { return GetValue(key); }
  // The cell as a number; 0 when it is missing or does not read as one.
  int getIntForKey(std::string_view key) const;
  double getDoubleForKey(std::string_view key) const;

  void SetValue(std::string column, std::string cell) {
    _atrributesDic.emplace(std::move(column), std::move(cell));
  }

 private:
  const std::string* Find(std::string_view key) const;
  void ReportNotANumber(std::string_view key, const std::string& cell) const;

  std::string _tableName;
  int _line;  // 1-based line of the file, for messages
  std::string _major;
  std::shared_ptr<const std::vector<std::string>> _allKeys;
  std::map<std::string, std::string, std::less<>> _atrributesDic;
};

class CSVTable {
 public:
  // The table parsed from a text; nothing (with an error) when it has fewer than two lines.
  static std::optional<CSVTable> CreateTable(std::string_view tableName,
                                             std::string_view tableContent);

  const std::string& Name() const { return _name; }
  // The column names as written in the header, spaces included.
  const std::vector<std::string>& AtrributeKeys() const { return _atrributeKeys; }
  // The row with that key, or nullptr (with an error).
  const CSVDataObject* GetDataObject(std::string_view dataMajorKey) const;
  const CSVDataObject* operator[](std::string_view dataMajorKey) const {
    return GetDataObject(dataMajorKey);
  }
  // Every row, in file order.
  const std::vector<CSVDataObject>& DataObjDic() const { return _dataObjDic; }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>()(key);
    }
  };

  std::string _name;
  std::vector<std::string> _atrributeKeys;
  std::vector<CSVDataObject> _dataObjDic;
  std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> _rowByKey;
};

// Reads tables from the package's text resources under "CsvConfig/".
class CSVDataManager {
 public:
  static CSVDataManager& GetInstance();

  // The table "CsvConfig/" + path + fileName (path such as "Merge/"), read and parsed anew on
  // every call; nothing (with an error) when the resource is missing.
  std::optional<CSVTable> LoadFromRes(std::string_view path, std::string_view fileName) const;
};

}  // namespace GameFrameWork
