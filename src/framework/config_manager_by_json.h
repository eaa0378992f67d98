#pragma once
// Key-value lists shipped as JSON text resources:
//   {"ConfigInfo": [{"Key": "bt_ok", "Value": "OK"}, ...]}
// read into a table of texts by key, in the order of the list.
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameFrameWork {

struct KeyValuesNode {
  std::string Key;
  std::string Value;
};

// Texts by key, in the order they were added; a key occurs once.
class KeyValueTable {
 public:
  // False (and nothing changes) when the key is there already.
  bool Add(std::string key, std::string value);
  // The value, or nullptr.
  const std::string* Find(std::string_view key) const;
  const std::vector<KeyValuesNode>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>()(key);
    }
  };
  std::vector<KeyValuesNode> entries_;
  std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

// Raised for a list that is missing or not of the shape above; it keeps the entries read before
// the fault.
class JsonAnlysisException : public std::runtime_error {
 public:
  JsonAnlysisException(const std::string& message, KeyValueTable loaded)
      : std::runtime_error(message), loaded_(std::move(loaded)) {}
  const KeyValueTable& loaded() const { return loaded_; }

 private:
  KeyValueTable loaded_;
};

class JsonLoadManager {
 public:
  virtual ~JsonLoadManager() = default;
  virtual const KeyValueTable& dataStr() const = 0;
};

// Each loader holds its own table, which later loaders leave alone.
class ConfigManagerByJson : public JsonLoadManager {
 public:
  // Loads the resource at `jsonPath` (inside the resource folder, no extension); an empty path
  // gives an empty table. Throws JsonAnlysisException.
  explicit ConfigManagerByJson(std::string_view jsonPath);

  const KeyValueTable& dataStr() const override { return _dataStr; }

 private:
  void InitAndAnalysisJson(std::string_view jsonPath);

  KeyValueTable _dataStr;
};

}  // namespace GameFrameWork
