/*
 * Checks that numbers become text and text becomes numbers the same way whatever the process
 * locale is, and that a count of seconds becomes a calendar day. The number tests are
 * parameterised: the fixture switches the global locale before each test and puts "C" back after
 * it. Formatting is tested against fixed texts and then by a round trip through the parser. The
 * date test stands outside the fixture and runs once.
 */
#include "engine/core/text.h"

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Every case runs under the plain C locale and under one whose decimal separator is a comma,
// where printf and strtod would write and read "0,5".
class NumberText : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // setlocale returns null and changes nothing when the system lacks the locale, so the comma
    // cases are skipped there instead of passing under the wrong one.
    if (std::setlocale(LC_ALL, GetParam()) == nullptr) {
      GTEST_SKIP() << "locale " << GetParam() << " is not installed";
    }
  }
  // The locale belongs to the whole process and would otherwise leak into the tests that follow.
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(NumberText, FormatsTheShortestTextWithAPoint) {
  const struct {
    double value;
    const char* text;
  } rows[] = {
      {0.0, "0.0"},           {-0.0, "-0.0"},
      {1.0, "1.0"},           {-3.0, "-3.0"},
      {0.5, "0.5"},           {0.1, "0.1"},
      {1e21, "1.0e+21"},      {1.5e-7, "1.5e-07"},
      {123456.0, "123456.0"}, {std::numeric_limits<double>::infinity(), "inf"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FormatDouble(row.value), row.text);
  }
  // 0.1f widened to double is 0.10000000149..., so the shortest text must be sought at float
  // precision.
  EXPECT_EQ(FormatFloat(0.1f), "0.1");
  EXPECT_EQ(FormatFloat(2.0f), "2.0");
  EXPECT_EQ(FormatFloat(-1.25f), "-1.25");
  EXPECT_EQ(FormatFloat(16777216.0f), "16777216.0");
}

TEST_P(NumberText, FormattedNumbersReadBackExactly) {
  // Includes the largest finite double and the smallest subnormal one, where a lost digit or a
  // flush to zero would show.
  const double doubles[] = {0.1, 1.0 / 3.0, -2.5e-300, 1.7976931348623157e308, 5e-324, 123.456};
  for (double value : doubles) {
    double read = 0;
    ASSERT_TRUE(ParseDouble(FormatDouble(value), read)) << FormatDouble(value);
    EXPECT_EQ(read, value);
  }
  const float floats[] = {0.1f, 1.0f / 3.0f, 1e-45f, 3.4028235e38f, -7.0f, 0.3f};
  for (float value : floats) {
    float read = 0;
    ASSERT_TRUE(ParseFloat(FormatFloat(value), read)) << FormatFloat(value);
    EXPECT_EQ(read, value);
  }
}

TEST_P(NumberText, ReadsWholeTextsOnly) {
  const struct {
    const char* text;
    bool ok;
    double value;
  } rows[] = {
      {"0.5", true, 0.5},  {"  -2.25\t", true, -2.25}, {"+4", true, 4},     {"3", true, 3},
      {"1e3", true, 1000}, {".5", true, 0.5},          {"0,5", false, 0},   {"1.5x", false, 0},
      {"", false, 0},      {"   ", false, 0},          {"+-1", false, 0},   {"1 2", false, 0},
      {"+", false, 0},     {"0x10", false, 0},         {"1e999", false, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("\"") + row.text + "\"");
    // No row holds 99, so finding it afterwards proves that a failed parse left the output
    // untouched.
    double value = 99;
    EXPECT_EQ(ParseDouble(row.text, value), row.ok);
    EXPECT_EQ(value, row.ok ? row.value : 99);
    float fraction = 99;
    EXPECT_EQ(ParseFloat(row.text, fraction), row.ok);
    EXPECT_EQ(fraction, row.ok ? static_cast<float>(row.value) : 99);
  }
}

TEST_P(NumberText, ReadsWholeNumbersOnly) {
  const struct {
    const char* text;
    bool ok;
    int value;
  } rows[] = {
      {"42", true, 42},         {" -7 ", true, -7},
      {"+3", true, 3},          {"2147483647", true, 2147483647},
      {"2147483648", false, 0}, {"1.5", false, 0},
      {"12abc", false, 0},      {"", false, 0},
      {"- 1", false, 0},
  };
  // 2147483647 is the largest int; the row one above it must be refused, not wrapped or clamped.
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string("\"") + row.text + "\"");
    int value = 99;
    EXPECT_EQ(ParseInt(row.text, value), row.ok);
    EXPECT_EQ(value, row.ok ? row.value : 99);
  }
}

TEST_P(NumberText, NanAndInfinityHaveNames) {
  EXPECT_EQ(FormatFloat(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(FormatFloat(-std::numeric_limits<float>::infinity()), "-inf");
  float value = 0;
  EXPECT_TRUE(ParseFloat("nan", value));
  // NaN is unequal even to itself, so it cannot be checked with EXPECT_EQ.
  EXPECT_TRUE(std::isnan(value));
  EXPECT_TRUE(ParseFloat("-inf", value));
  EXPECT_EQ(value, -std::numeric_limits<float>::infinity());
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberText, ::testing::Values("C", "de_DE.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // Test names may hold only letters, digits and underscores, which rules
                           // out "de_DE.UTF-8" itself.
                           return std::strcmp(info.param, "C") == 0 ? std::string("C")
                                                                    : std::string("Comma");
                         });

TEST(DateText, GivesTheDayOfTheSecondsAsTheClockGaveThem) {
  const struct {
    long long seconds;
    const char* date;
  } rows[] = {
      {0, "19700101"},          {86399, "19700101"},           // the last second of the first day
      {86400, "19700102"},      {951782400, "20000229"},       // a leap day
      {1700000000, "20231114"}, {4102444800 - 1, "20991231"},  // far ahead
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.seconds);
    // The day is the whole number of 86,400-second days with no time zone shift: 86399 still falls
    // in day 0, 86400 in day 1.
    EXPECT_EQ(DateText(row.seconds), row.date);
  }
}

}  // namespace
}  // namespace engine
