/*
 * Turns save records into framed text and back, and scrambles the bytes with a repeating key.
 * BuildText writes its records unchecked, so keys and values have to pass FitsInRecord first.
 * ParseText expects text that is already unscrambled, refuses it whole when a framing record is
 * absent, and otherwise skips bad lines one by one. The functions share no mutable state.
 */
#include "framework/save_file_format.h"

#include <unordered_set>

#include "engine/core/log.h"

namespace GameFrameWork::SaveFileFormat {
namespace {

std::string FramingRecord(std::string_view key, std::string_view value) {
  std::string record(key);
  record += splitStr;
  record += value;
  return record;
}

// Splits on `separator`, dropping empty pieces.
std::vector<std::string_view> SplitNonEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + separator.size();
  }
  return pieces;
}

}  // namespace

// Empty text does not fit either: "key#" splits into a single piece, so ParseText would drop the
// record.
bool FitsInRecord(std::string_view text) {
  return !text.empty() && text.find_first_of("#\r\n") == std::string_view::npos;
}

bool IsValidScrambleKey(std::string_view key) {
  if (key.size() != kKeyLength) return false;
  for (char c : key) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

// The key must not be empty, since its length is the divisor. With seven letters, byte 7 uses
// key[0] again.
void Scramble(std::string& bytes, std::string_view key) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
  }
}

std::string BuildText(const std::vector<Record>& records) {
  std::string text = FramingRecord(dataStartKey, dataStartKeyVal);
  for (const Record& record : records) {
    text += endLine;
    text += record.key;
    text += splitStr;
    text += record.value;
  }
  text += endLine;
  text += FramingRecord(dataEndKey, dataEndKeyVal);
  return text;
}

ParsedText ParseText(std::string_view text, std::string_view source) {
  ParsedText parsed;
  const std::string start = FramingRecord(dataStartKey, dataStartKeyVal);
  const std::string end = FramingRecord(dataEndKey, dataEndKeyVal);
  // A file cut short has lost its end record, so it fails here instead of loading in part.
  if (text.find(start) == std::string_view::npos || text.find(end) == std::string_view::npos) {
    return parsed;
  }
  parsed.framed = true;

  std::string body(text);
  const std::string closing = std::string(endLine) + end;
  // The end record goes first, together with its line break; left in, it would be logged as a
  // stray record below. Erasing pulls later text up to `at`, so the search resumes there.
  for (std::size_t at = body.find(closing); at != std::string::npos; at = body.find(closing, at)) {
    body.erase(at, closing.size());
  }

  // Holds views into `body`, which must not change from here on.
  std::unordered_set<std::string_view> seen;
  bool start_seen = false;
  for (std::string_view line : SplitNonEmpty(body, endLine)) {
    const std::vector<std::string_view> pieces = SplitNonEmpty(line, splitStr);
    // Pieces after the second are ignored: "a#b#c" yields key a and value b.
    if (pieces.size() < 2) {
      engine::LogWarning("parseKeyAndValue key or value null");
      continue;
    }
    const std::string_view key = pieces[0];
    if (!FitsInRecord(key) || !FitsInRecord(pieces[1])) {
      // A lone CR or LF: no record the store writes holds one.
      engine::LogWarning("The save file " + std::string(source) +
                         " holds a damaged record; it is skipped");
      continue;
    }
    // Only the first start record passes silently; a later one is logged as stray.
    if (key == dataStartKey && !start_seen) {
      start_seen = true;
      continue;
    }
    if (key == dataStartKey || key == dataEndKey) {
      engine::LogWarning("The save file " + std::string(source) + " holds a stray record " +
                         std::string(key) + "; it is skipped");
      continue;
    }
    if (!seen.insert(key).second) {
      engine::LogWarning("The save file " + std::string(source) + " holds the key " +
                         std::string(key) + " more than once; the first value is kept");
      continue;
    }
    parsed.records.push_back({std::string(key), std::string(pieces[1])});
  }
  return parsed;
}

}  // namespace GameFrameWork::SaveFileFormat
