// Inputs the fuzzer found faults with, kept small, each with the behaviour that mends it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/runtime/engine_types.h"
#include "engine/scene/bundle_file.h"
#include "engine/scene/world.h"
#include "framework/csv_table.h"
#include "framework/save_file_format.h"
#include "platform_sdk/services/tga_properties.h"

namespace {

namespace Format = GameFrameWork::SaveFileFormat;
using nlohmann::json;

// The CBOR of a bundle whose first asset holds `depth` maps, each inside the one before.
std::vector<std::uint8_t> NestedBundle(std::size_t depth) {
  std::vector<std::uint8_t> bytes = json::to_cbor(json{{"assets", json::array({json::object()})}});
  bytes.pop_back();  // the empty map of the asset
  for (std::size_t i = 0; i < depth; ++i) {
    bytes.insert(bytes.end(), {0xa1, 0x61, 'a'});  // {"a": ...
  }
  bytes.push_back(0xa0);  // the innermost, empty
  return bytes;
}

TEST(FuzzRegressions, ABundleNestedTooDeeplyIsRefusedWithItsReason) {
  struct Case {
    std::size_t depth;
    bool refused_for_depth;
  };
  // Deep enough to have overflowed the stack while decoding, and shallow enough to be read.
  for (const Case c : {Case{100000, true}, Case{513, true}, Case{400, false}}) {
    SCOPED_TRACE(c.depth);
    std::string error;
    const auto bundle = engine::DecodeBundle(NestedBundle(c.depth), "deep", error);
    EXPECT_EQ(bundle, nullptr) << "the asset has no name";
    EXPECT_EQ(error.find("nested more than 512 levels") != std::string::npos, c.refused_for_depth)
        << error;
  }
  // Lists of unsaid length nest too, and byte strings and texts in pieces of pieces.
  for (const std::uint8_t head : {0x9f, 0x5f, 0x7f}) {
    SCOPED_TRACE(head);
    std::vector<std::uint8_t> bytes = json::to_cbor(json{{"assets", json::array()}});
    bytes.pop_back();
    bytes.insert(bytes.end(), 100000, head);
    std::string error;
    EXPECT_EQ(engine::DecodeBundle(bytes, "deep", error), nullptr);
    EXPECT_NE(error.find("nested more than"), std::string::npos) << error;
  }
}

TEST(FuzzRegressions, ATemplateFieldThatIsNotUtf8IsLoggedNotThrown) {
  engine::World world;
  engine::RegisterEngineTypes(world.types());
  // An enumerated field given a text of bytes that are not UTF-8: its message threw.
  const json root = {{"name", "Label"},
                     {"components", json::array({{{"type", "Text"}, {"alignment", "\xa0\xff"}}})}};
  std::vector<std::string> errors;
  engine::SetLogSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  engine::Node* node = nullptr;
  EXPECT_NO_THROW(node = world.Instantiate(root, nullptr, "Label"));
  engine::SetLogSink({});
  EXPECT_NE(node, nullptr) << "the bad field is skipped";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("unknown value"), std::string::npos) << errors[0];
}

TEST(FuzzRegressions, ASaveRecordWithALoneLineBreakIsSkipped) {
  const std::vector<std::string> texts = {
      "AAAAAAA#startData\r\ni\nd_35#1\r\nid_2_0#7\r\nzzzzzzz#endData",
      "AAAAAAA#startData\r\nid_35#1\r\r\nid_2_0#7\r\nzzzzzzz#endData",
      "AAAAAAA#startData\r\nid_35#\n1\r\nid_2_0#7\r\nzzzzzzz#endData",
  };
  for (const std::string& text : texts) {
    const Format::ParsedText parsed = Format::ParseText(text, "damaged");
    ASSERT_TRUE(parsed.framed);
    EXPECT_EQ(parsed.records, (std::vector<Format::Record>{{"id_2_0", "7"}}));
  }
}

TEST(FuzzRegressions, AnalyticsPropertiesOfTextsThatAreNotUtf8AreStillJson) {
  GameProject::TgaProperties properties;
  properties.Set("id", "com.example.\xfc\xfd").Set("\xa0", "1");
  const json back = json::parse(properties.Text(), nullptr, false);
  ASSERT_FALSE(back.is_discarded()) << properties.Text();
  EXPECT_EQ(back["id"], "com.example.\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(FuzzRegressions, TheRowsOfATableShareItsHeader) {
  // A header of many columns over many lines was copied into every row: quadratic.
  std::string text = "ID" + std::string(20000, ',') + "\nnotes\n";
  for (int row = 0; row < 20000; ++row) text += std::to_string(row) + ",1\n";
  const auto table = GameFrameWork::CSVTable::CreateTable("wide", text);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->DataObjDic().size(), 20001u);  // the last, empty line is a row too
  EXPECT_EQ(&table->DataObjDic().front().AllKeys(), &table->DataObjDic().back().AllKeys());
  EXPECT_EQ(table->DataObjDic().front().AllKeys().size(), 20001u);
}

TEST(FuzzRegressions, AnAnalyticsTextNestedDeeplyTravelsAsAText) {
  // A product id from the store of "[[[...]]]" was read as JSON and written back by recursion.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  GameProject::TgaProperties properties;
  properties.Set("id", deep).Set("shallow", "[[1]]");
  const json back = json::parse(properties.Text(), nullptr, false);
  ASSERT_FALSE(back.is_discarded());
  EXPECT_EQ(back["id"], deep);
  EXPECT_EQ(back["shallow"], json::parse("[[1]]"));
}

}  // namespace
