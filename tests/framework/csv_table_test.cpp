/*
 * Checks how CSV text becomes a table whose rows are found by their first cell and whose cells are
 * found by column name. The first line gives the column names, the second is skipped as data, and
 * rows start at the third. Faulty rows and lookups do not stop the caller: they log an error and
 * answer with an empty string, a null row or 0. Each test therefore compares the returned values
 * and then the messages drained from log_. The last test reaches the same parser through the
 * resource loader.
 */
#include "framework/csv_table.h"

#include "run_fixture.h"

namespace framework_test {
namespace {

using GameFrameWork::CSVTable;

using CsvTable = RunTest;

// Some cells are padded with blanks and the text ends in a line break; both matter to the checks
// below.
constexpr char kWorkers[] =
    "Id, Level ,Move,BasePro\n"
    "int,int,float,double\n"
    "1,1, 2.5 ,0.123456789012345\n"
    " 2 ,2,3.5,2\n";

TEST_F(CsvTable, RowsByFirstCellAndCellsByColumnName) {
  // Runs the same table twice, with "\n" and with "\r\n" line ends. A carriage return left in
  // place would show up in the last column, as in "BasePro\r".
  for (const std::string& text : {std::string(kWorkers), [] {
                                    std::string crlf;
                                    for (char c : std::string(kWorkers)) {
                                      if (c == '\n') crlf += '\r';
                                      crlf += c;
                                    }
                                    return crlf;
                                  }()}) {
    std::optional<CSVTable> table = CSVTable::CreateTable("worker", text);
    ASSERT_TRUE(table);
    // The key list keeps the header's padding, as in " Level ", while lookups below find that
    // column as "Level". Cell values and row keys lose their blanks: " 2 " is found as "2".
    EXPECT_EQ(table->AtrributeKeys(),
              (std::vector<std::string>{"Id", " Level ", "Move", "BasePro"}));
    // The final line break adds a row with the empty key.
    ASSERT_EQ(table->DataObjDic().size(), 3u);
    EXPECT_EQ(table->DataObjDic()[0].Major(), "1");
    EXPECT_EQ(table->DataObjDic()[1].Major(), "2");
    EXPECT_EQ(table->DataObjDic()[2].Major(), "");

    const GameFrameWork::CSVDataObject* row = (*table)["2"];
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetValue("Level"), "2");
    EXPECT_EQ((*row)["Move"], "3.5");
    EXPECT_EQ(row->getIntForKey("Level"), 2);
    // Exact comparison: going through float would lose the later digits.
    EXPECT_EQ(table->GetDataObject("1")->getDoubleForKey("BasePro"), 0.123456789012345);
    EXPECT_EQ(table->GetDataObject("1")->GetValue("Move"), "2.5");
  }
}

TEST_F(CsvTable, TooShortTextsGiveNoTableTwoLinesAnEmptyOne) {
  EXPECT_FALSE(CSVTable::CreateTable("t", "Id,Name"));
  EXPECT_FALSE(CSVTable::CreateTable("t", ""));
  ASSERT_EQ(log_.TakeErrors(),
            (std::vector<std::string>{"The csv file is not csv table format. (table t)",
                                      "The csv file is not csv table format. (table t)"}));
  // Two lines are the minimum: they give the columns but no rows.
  std::optional<CSVTable> table = CSVTable::CreateTable("t", "Id,Name\nint,string");
  ASSERT_TRUE(table);
  EXPECT_TRUE(table->DataObjDic().empty());
  EXPECT_EQ(table->AtrributeKeys().size(), 2u);
}

TEST_F(CsvTable, BadLookupsAndMalformedRowsAreLoggedAndAnsweredNeutrally) {
  std::optional<CSVTable> table = CSVTable::CreateTable(
      "GameConfig", "Key,Value,Note\n-\nspeed,fast\nspeed,slow,again\nwide,1,2,3\ncount,seven,x");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->DataObjDic().size(), 3u);
  // Drained here so that the later list holds only the errors of the lookups.
  const std::vector<std::string> parse_errors = log_.TakeErrors();
  EXPECT_EQ(parse_errors,
            (std::vector<std::string>{
                "表中已经存在主键为 'speed' 的对象！设置失败！ (table GameConfig, line 4)",
                "The row wide has 4 cells but the header only 3; the extra cells are ignored "
                "(table GameConfig, line 5)"}));

  const GameFrameWork::CSVDataObject* speed = table->GetDataObject("speed");
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->GetValue("Value"), "fast");
  EXPECT_EQ(speed->GetValue("Note"), "");  // the row has fewer cells than the header
  // The cells after the key are 1, 2 and 3; Value takes 1, Note takes 2, and 3 has no column.
  EXPECT_EQ(table->GetDataObject("wide")->GetValue("Note"), "2");
  EXPECT_EQ(table->GetDataObject("missing"), nullptr);
  EXPECT_EQ(table->GetDataObject("count")->getIntForKey("Value"), 0);
  EXPECT_EQ(
      log_.TakeErrors(),
      (std::vector<std::string>{
          "The data not include value of this key.", "The table not include data of this key.",
          "The cell Value of row count is not a number: \"seven\" (table GameConfig, line 6)"}));
}

TEST_F(CsvTable, LoadsFromTheResourceFolderAnewOnEveryCall) {
  UseResources();
  resources_["CsvConfig/Merge/GameConfig"] = "Key,Value\n-\ncoins,3";
  auto& loader = GameFrameWork::CSVDataManager::GetInstance();
  std::optional<CSVTable> first = loader.LoadFromRes("Merge/", "GameConfig");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Name(), "GameConfig");
  EXPECT_EQ(first->GetDataObject("coins")->getIntForKey("Value"), 3);

  // Changing the text under the same path shows that nothing is cached: the next call reads 4, not
  // 3.
  resources_["CsvConfig/Merge/GameConfig"] = "Key,Value\n-\ncoins,4";
  EXPECT_EQ(
      loader.LoadFromRes("Merge/", "GameConfig")->GetDataObject("coins")->getIntForKey("Value"), 4);
  EXPECT_FALSE(loader.LoadFromRes("Collect/", "worker"));
  EXPECT_EQ(log_.TakeErrors(),
            (std::vector<std::string>{
                "The csv table CsvConfig/Collect/worker is missing from the package"}));
}

}  // namespace
}  // namespace framework_test
