/*
 * Fills in the board's definitions from one product table and from the screen of the running
 * world. The constructor sets the store ids, the default prices and the visible width; Init then
 * shrinks the board on tall screens and adds the two cell colours that GetTileBg picks from. Store
 * ids can be rebuilt later for another package identifier, because the table keeps just the last
 * word of each.
 */
#include "merge/state/merge_def.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/run_scope.h"

namespace GameProject {
namespace {

using IAP = MergeDef::IAP_ITEM_ID;

// A screen this much taller than wide or more counts as tall.
constexpr float kTallScreenRatio = 1.9f;
constexpr float kTallScreenScale = 0.8f;
constexpr float kTallScreenViewPortY = 0.46f;
constexpr std::string_view kDefaultPackageIdentifier = "com.example.orebright";

struct Product {
  IAP id;
  std::string_view word;
  float default_price;
};

// The products the store sells, in the order of the price request.
constexpr Product kSoldProducts[] = {
    {IAP::IAP_NEWPLAYER_400_1500, "start", 4.99f},
    {IAP::IAP_250, "2hgems", 1.99f},
    {IAP::IAP_400, "4hgems", 2.99f},
    {IAP::IAP_700, "7hgems", 4.99f},
    {IAP::IAP_1500, "1kgems", 9.99f},
    {IAP::IAP_3300, "3kgems", 19.99f},
};

engine::Color Opaque(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

}  // namespace

MergeDef& MergeDef::GetInstance() { return GameFrameWork::RunInstance<MergeDef>(); }

MergeDef::MergeDef() {
  SetPackageIdentifier(kDefaultPackageIdentifier);
  for (const Product& p : kSoldProducts) IapPurchaseDefPrice[p.id] = p.default_price;
  engine::Vec2 screen{ResolutionWidth, ResolutionHeight};
  if (const engine::World* world = engine::World::Current()) screen = world->screen_size();
  // Divides the width by the factor that maps the height to 1920: a 1080 by 2400 screen gives 2400
  // / 1920 = 1.25 and 1080 / 1.25 = 864. A zero size keeps the default width.
  if (screen.x > 0 && screen.y > 0) VisibleWidth = screen.x / (screen.y / ResolutionHeight);
}

void MergeDef::Init() {
  if (initialised_) {
    engine::LogWarning("The board's definitions were set up twice; the second time is ignored");
    return;
  }
  // The scales below multiply in place, so a second pass would leave 0.64 of the size instead of
  // 0.8.
  initialised_ = true;
  engine::Vec2 screen{ResolutionWidth, ResolutionHeight};
  if (const engine::World* world = engine::World::Current()) screen = world->screen_size();
  if (screen.x > 0 &&
      static_cast<float>(screen.y) / static_cast<float>(screen.x) >= kTallScreenRatio) {
    StageBgScale *= kTallScreenScale;
    ItemScale *= kTallScreenScale;
    BaseItemSize *= kTallScreenScale;
    TileItemSize *= kTallScreenScale;
    IsFuLLScreen = true;
    ShowGameViewPortY = kTallScreenViewPortY;
  }
  _tileBgColor.push_back(Opaque(64, 81, 121));
  _tileBgColor.push_back(Opaque(67, 85, 128));
}

engine::Color MergeDef::GetTileBg(int x, int y, bool maxMap) const {
  if (_tileBgColor.size() < 2) return Opaque(64, 81, 121);
  // The lowest bit decides: cell (2, 1) gives 3, so colour 1; with maxMap 3 ^ 1 = 2 gives colour
  // 0.
  return _tileBgColor[(x ^ y ^ (maxMap ? 1 : 0)) & 1];
}

void MergeDef::SetPackageIdentifier(std::string_view identifier) {
  IapPurchaseId.clear();
  for (const Product& p : kSoldProducts) {
    IapPurchaseId[p.id] = std::string(identifier) + "." + std::string(p.word);
  }
}

std::string_view MergeDef::ProductWord(IAP_ITEM_ID product) {
  for (const Product& p : kSoldProducts) {
    if (p.id == product) return p.word;
  }
  return {};
}

}  // namespace GameProject
