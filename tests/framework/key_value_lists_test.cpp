/*
 * Checks the loading of key and value lists from JSON resources and the language table built on
 * top of them. The list loader reads a "ConfigInfo" array in order and throws when the text has
 * another shape; the exception carries the entries read up to that point. The language manager
 * turns such a failure into a logged error and goes on with those entries. Resources have to be in
 * place before the loader or the manager is first created, as both read them only then.
 */
#include "framework/config_manager_by_json.h"
#include "framework/lauguage_mgr.h"
#include "run_fixture.h"

namespace framework_test {
namespace {

using GameFrameWork::ConfigManagerByJson;
using GameFrameWork::JsonAnlysisException;

class KeyValueLists : public RunTest {
 protected:
  KeyValueLists() { UseResources(); }
};

TEST_F(KeyValueLists, ReadsKeysAndValuesInListOrder) {
  resources_["JsonConfig/UIFormsConfigInfo"] =
      R"({"ConfigInfo": [{"Key": "ShopLayer", "Value": "ShopLayer"},
                         {"Key": "mergeroot", "Value": "MergeLayer"}]})";
  resources_["JsonConfig/Empty"] = R"({"ConfigInfo": []})";
  ConfigManagerByJson forms("JsonConfig/UIFormsConfigInfo");
  const GameFrameWork::KeyValueTable taken = forms.dataStr();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken.entries()[0].Key, "ShopLayer");
  EXPECT_EQ(*taken.Find("mergeroot"), "MergeLayer");
  // Keys are compared exactly, including case.
  EXPECT_EQ(taken.Find("MergeRoot"), nullptr);

  // A later loader leaves the table taken from the first alone.
  ConfigManagerByJson empty("JsonConfig/Empty");
  EXPECT_TRUE(empty.dataStr().empty());
  EXPECT_EQ(forms.dataStr().size(), 2u);
  // An empty path gives an empty table without an exception, unlike a path that names no resource.
  EXPECT_TRUE(ConfigManagerByJson("").dataStr().empty());
}

// The kept column counts the entries before the fault. With a repeated key, a and b are kept and
// the third entry, a again, raises the exception; it does not overwrite the value "1".
TEST_F(KeyValueLists, ListsOfAnotherShapeRaiseWithWhatWasReadBefore) {
  const struct {
    const char* name;
    const char* text;  // nullptr: no such resource
    std::size_t kept;
  } cases[] = {
      {"missing resource", nullptr, 0},
      {"not JSON", "{\"ConfigInfo\": [", 0},
      {"no list", R"({"Config": []})", 0},
      {"entry without a value", R"({"ConfigInfo": [{"Key": "a", "Value": "1"}, {"Key": "b"}]})", 1},
      {"repeated key",
       R"({"ConfigInfo": [{"Key": "a", "Value": "1"}, {"Key": "b", "Value": "2"},
                          {"Key": "a", "Value": "3"}]})",
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the text of the case before, so a case with nullptr really finds no resource
    // wherever it stands in the list.
    resources_.erase("JsonConfig/List");
    if (c.text) resources_["JsonConfig/List"] = c.text;
    try {
      ConfigManagerByJson loader("JsonConfig/List");
      ADD_FAILURE() << "no exception";
    } catch (const JsonAnlysisException& e) {
      // The message is the same for every fault; only loaded() tells how far the reading got.
      EXPECT_STREQ(e.what(),
                   "GameFrameWork.ConfigManagerByJson/InitAndAnalysisJson()/Json Analysis "
                   "Exception ! Parameter jsonPath=JsonConfig/List");
      EXPECT_EQ(e.loaded().size(), c.kept);
    }
  }
}

TEST_F(KeyValueLists, LanguageTableGivesTextsByExactIdOnceLoaded) {
  std::vector<std::string> info;
  // Failed lookups are reported at Info level, so the test installs its own sink to collect them.
  engine::SetLogSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Info) info.emplace_back(text);
  });
  resources_["JsonConfig/LauguageJSONConfig_En"] =
      R"({"ConfigInfo": [{"Key": "bt_ok", "Value": "OK"}, {"Key": "bt_no", "Value": ""}]})";
  GameFrameWork::LauguageMgr& texts = GameFrameWork::LauguageMgr::GetInstance();
  resources_.clear();  // read once: later lookups do not go back to the file
  EXPECT_EQ(texts.ShowText("bt_ok"), "OK");
  EXPECT_EQ(GameFrameWork::LauguageMgr::GetInstance().ShowText("bt_ok"), "OK");
  EXPECT_EQ(texts.ShowText(""), "");
  // Neither a hit nor an empty id is reported.
  EXPECT_TRUE(info.empty());
  EXPECT_EQ(texts.ShowText("BT_OK"), "");
  // A text that is present but empty is treated like a missing one: the lookup returns "" and logs
  // the same message.
  EXPECT_EQ(texts.ShowText("bt_no"), "");
  EXPECT_EQ(info, (std::vector<std::string>{
                      "GameFrameWork.LauguageMgr/ShowText()/ Query is Null!  Parameter "
                      "lauguageID: BT_OK",
                      "GameFrameWork.LauguageMgr/ShowText()/ Query is Null!  Parameter "
                      "lauguageID: bt_no"}));
}

TEST_F(KeyValueLists, ADamagedLanguageFileKeepsTheTextsBeforeTheFault) {
  resources_["JsonConfig/LauguageJSONConfig_En"] =
      R"({"ConfigInfo": [{"Key": "bt_ok", "Value": "OK"}, {"Key": 5}]})";
  // The caller sees no exception. The entry before the faulty one is usable, and the fault shows
  // up as one logged error.
  EXPECT_EQ(GameFrameWork::LauguageMgr::GetInstance().ShowText("bt_ok"), "OK");
  EXPECT_EQ(log_.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace framework_test
