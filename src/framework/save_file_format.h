#pragma once
// The save file "userdata.dat": UTF-8 text of "key#value" records joined by CR LF, framed by a
// start and an end record, every byte XOR-ed with a seven-byte key. Keys and values hold
// neither "#" nor a line break. Safe to use from any thread.
#include <string>
#include <string_view>
#include <vector>

namespace GameFrameWork::SaveFileFormat {

inline constexpr std::string_view splitStr = "#";
inline constexpr std::string_view endLine = "\r\n";
inline constexpr std::string_view fileName = "userdata.dat";
inline constexpr std::string_view fileNameTmp = "userdataTmp.dat";
inline constexpr std::string_view dataStartKey = "AAAAAAA";
inline constexpr std::string_view dataStartKeyVal = "startData";
inline constexpr std::string_view dataEndKey = "zzzzzzz";
inline constexpr std::string_view dataEndKeyVal = "endData";
inline constexpr std::size_t kKeyLength = 7;

struct Record {
  std::string key;
  std::string value;
  bool operator==(const Record&) const = default;
};

// Whether a key or a value can stand in a record as it is.
bool FitsInRecord(std::string_view text);
// Seven lower-case ASCII letters.
bool IsValidScrambleKey(std::string_view key);

// Scrambling and unscrambling are the same operation.
void Scramble(std::string& bytes, std::string_view key);

// The start record, the records in order, the end record; no line break after the last.
std::string BuildText(const std::vector<Record>& records);

struct ParsedText {
  bool framed = false;          // false: the text lacks a framing record and must be ignored whole
  std::vector<Record> records;  // in file order, without the framing records
};
// Damaged records and repeated keys are skipped with a log line naming `source`; the first
// record of a key stays.
ParsedText ParseText(std::string_view text, std::string_view source);

}  // namespace GameFrameWork::SaveFileFormat
