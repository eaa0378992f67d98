// A long list keeps only the cells of its visible lines and reuses them as it scrolls; a mesh
// text keeps its icon right behind it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/graphics/text_mesh.h"
#include "engine/runtime/engine_types.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "framework/scroll_content.h"
#include "framework/text_mesh_adpter.h"
#include "support/log_guard.h"

namespace {

using GameFrameWork::ScrollContent;
using GameFrameWork::ScrollItem;

// Builds a view 1000 high over a list with lines of 200, so five lines fill it exactly. The
// callback records which index each cell was given, and the tests compare that record, the live
// indices and the content's position after each move.
class ScrollList : public ::testing::Test {
 protected:
  ScrollList() {
    engine::RegisterEngineTypes(world_.types());
    engine::Node& canvas = world_.NewNode("canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::Node& view = world_.NewNode("shopitemroot", &canvas);
    view.AddComponent<engine::RectTransform>().set_size({400, 1000});
    engine::Node& content_node = world_.NewNode("content", &view);
    content_ = &content_node.AddComponent<engine::RectTransform>();
    content_->set_anchors({0, 1}, {1, 1});
    content_->set_pivot({0, 1});
    // The height starts at zero because InitContent works it out from the number of items.
    content_->set_size({400, 0});
    content_->set_anchored_position({0, 0});
    scroll_ = &view.AddComponent<engine::ScrollView>();
    scroll_->content = *content_;
    list_ = &view.AddComponent<ScrollContent>();
    list_->MaxPerLine = 1;
    list_->ViewCount = 5;
    list_->CellWidth = 400;
    list_->CellHeight = 200;
    list_->MyScrollContent = *content_;
    list_->ItemTemplate = &cell_;
    // Runs whenever a cell is given an index, whether the cell is new or reused. Entries in
    // cell_of_ are not erased when an index scrolls away, so two indices can name the same node.
    list_->OnInitializeItem = [this](ScrollItem& item, int index) {
      filled_.push_back(index);
      cell_of_[index] = engine::Ref<engine::Node>(item.node());
    };
  }
  // Moves the content as a drag would and lets the view report it.
  void ScrollTo(float y) {
    // The view runs once at the old position, then the second step lets it notice the move.
    world_.Step(1.0f / 60);
    content_->set_anchored_position({0, y});
    world_.Step(1.0f / 60);
  }
  std::vector<int> LiveIndices() const {
    std::vector<int> indices;
    for (const auto& item : list_->live_items()) indices.push_back(item->Index());
    // Sorted because the tests care which indices are live, not in what order the list holds them.
    std::sort(indices.begin(), indices.end());
    return indices;
  }

  // As the first member it is destroyed last, so it still hears errors logged while the world is
  // torn down.
  testing_support::LogGuard log_;
  engine::World world_;
  nlohmann::json cell_ = {{"name", "cell"}, {"components", {{{"type", "RectTransform"}}}}};
  // These three point at components owned by nodes of world_ and are valid only as long as those
  // nodes.
  engine::RectTransform* content_ = nullptr;
  engine::ScrollView* scroll_ = nullptr;
  ScrollContent* list_ = nullptr;
  std::vector<int> filled_;
  std::map<int, engine::Ref<engine::Node>> cell_of_;
};

TEST_F(ScrollList, ScrollingByLinesReusesTheCellsThatLeft) {
  list_->InitContent(16, 0);
  EXPECT_EQ(filled_, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(content_->size().y, 16 * 200);
  const auto first = cell_of_;
  filled_.clear();

  // 620 is three whole lines and 20 more, so the window moves from 0-4 to 3-7: cells 0, 1 and 2
  // leave, and 5, 6 and 7 are filled.
  ScrollTo(3 * 200 + 20);
  EXPECT_EQ(filled_, (std::vector<int>{5, 6, 7}));
  // Parked 2, 1, 0 in that order; the last parked is reused first.
  EXPECT_EQ(cell_of_[5], first.at(0));
  EXPECT_EQ(cell_of_[6], first.at(1));
  EXPECT_EQ(cell_of_[7], first.at(2));
  EXPECT_EQ(LiveIndices(), (std::vector<int>{3, 4, 5, 6, 7}));
  EXPECT_EQ(cell_of_[5]->name(), "05");
  EXPECT_EQ(cell_of_[5]->local_position(), engine::Vec3(0, -1000, 0));
  EXPECT_EQ(list_->parked_count(), 0u);
}

TEST_F(ScrollList, OvershootAtTheEndsNeverRelaysOut) {
  list_->InitContent(16, 0);
  filled_.clear();
  ScrollTo(-450);        // pulled down past the top: elastic overshoot
  ScrollTo(2200 + 450);  // pushed up past the bottom
  EXPECT_TRUE(filled_.empty());
  EXPECT_EQ(LiveIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ScrollList, GotoShowsTheLineAndAShortListStaysAtItsStart) {
  list_->InitContent(16, 0);
  list_->GotoItem(9);
  EXPECT_FLOAT_EQ(content_->anchored_position().y, 9 * 200);
  EXPECT_EQ(LiveIndices(), (std::vector<int>{9, 10, 11, 12, 13}));
  list_->GotoItem(40);
  EXPECT_EQ(LiveIndices(), (std::vector<int>{11, 12, 13, 14, 15})) << "the last full window";
}

TEST_F(ScrollList, ShortListShowsLineZeroWhereverItIsSent) {
  list_->InitContent(3, 0);
  list_->GotoItem(2);
  EXPECT_FLOAT_EQ(content_->anchored_position().y, 0);
  EXPECT_EQ(LiveIndices(), (std::vector<int>{0, 1, 2}));
}

TEST_F(ScrollList, CellsAreNamedAndPlacedByTheirIndex) {
  // Twelve items at four a line make three lines, all visible, so every index gets a cell. The
  // layout values are set before InitContent, which places the cells by them.
  list_->MaxPerLine = 4;
  list_->ViewCount = 3;
  list_->CellWidth = 100;
  list_->CellWidthSpace = 10;
  list_->CellHeightSpace = 20;
  list_->MarginW = 5;
  list_->MarginH = 7;
  list_->InitContent(12, 0);
  EXPECT_EQ(cell_of_[0]->name(), "00");
  EXPECT_EQ(cell_of_[9]->name(), "09");
  EXPECT_EQ(cell_of_[10]->name(), "10");
  EXPECT_EQ(cell_of_[9]->local_position(), engine::Vec3(5 + 110, -(220 * 2) - 7, 0));
  // Three lines have two gaps between them, and the margin counts once: 7 + 600 + 40 = 647.
  EXPECT_FLOAT_EQ(content_->size().y, 7 + 200 * 3 + 20 * 2);
  EXPECT_EQ(list_->CellPosition(-1), engine::Vec3(5 - 110, -7, 0)) << "where parked cells wait";
}

TEST_F(ScrollList, MissingPartsAreReportedAndNothingIsMade) {
  list_->ItemTemplate = nullptr;
  list_->InitContent(16, 0);
  // Taking the error also clears it from the guard, which would otherwise fail the test.
  EXPECT_EQ(log_.TakeErrors().size(), 1u);
  EXPECT_TRUE(filled_.empty());
}

TEST(MeshText, IconFollowsTheTextsLength) {
  testing_support::LogGuard log;
  engine::World world;
  engine::RegisterEngineTypes(world.types());
  engine::Node& label = world.NewNode("coins");
  auto& mesh = label.AddComponent<engine::TextMesh>();
  mesh.font_size = 40;
  auto& adapter = label.AddComponent<GameFrameWork::TextMeshAdpter>();
  engine::Node& icon = world.NewNode("icon", &label);
  adapter.image = icon;
  adapter.imageSize = 2;
  adapter.basePos = {1, 0.5f, -0.1f};
  adapter.sizeParam = 0.5f;
  struct Case {
    const char* text;
    float x;
  };
  // Each x is basePos.x, plus sizeParam times the text width over 200, plus half of imageSize.
  // "12" is two characters of 40, so 1 + 0.5 * 80 / 200 + 1 = 2.2. The last case must give the
  // same; counting its six bytes would give 2.6.
  const Case cases[] = {
      {"", 1 + 1},
      {"12", 1 + 0.5f * 80 / 200 + 1},
      {"1234", 1 + 0.5f * 160 / 200 + 1},
      {"\xE2\x82\xAC\xE2\x82\xAC", 1 + 0.5f * 80 / 200 + 1},  // two characters, six bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    adapter.SetText(c.text);
    EXPECT_EQ(mesh.text, c.text);
    // Only x is calculated and needs a tolerance; y and z come unchanged from basePos and are
    // compared exactly.
    EXPECT_NEAR(icon.local_position().x, c.x, 1e-5f);
    EXPECT_EQ(icon.local_position().y, 0.5f);
    EXPECT_EQ(icon.local_position().z, -0.1f);
  }
}

}  // namespace
