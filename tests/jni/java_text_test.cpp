/*
 * Checks that malformed text is carried across by both converters, with U+FFFD in place of what
 * cannot be read.
 */
#include "jni/java_text.h"

#include <gtest/gtest.h>

namespace jni_road {
namespace {

TEST(JavaText, MalformedInputBecomesTheReplacementCharacter) {
  const struct {
    const char* name;
    std::string utf8;
    std::u16string utf16;
  } rows[] = {
      {"stray continuation byte", "a\x80z", u"a\uFFFDz"},
      {"cut short at the end", "a\xE6\x97", u"a\uFFFD\uFFFD"},
      {"overlong form", "\xC0\xAF", u"\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The number of marks counts too: a character cut short gives one for each of its two bytes,
    // an overlong pair just one.
    EXPECT_EQ(Utf8ToUtf16(row.utf8), row.utf16);
  }
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xD800') + u"x"), "\xEF\xBF\xBDx");  // lone surrogate
}

}  // namespace
}  // namespace jni_road
