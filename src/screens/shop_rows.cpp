/*
 * Finds the parts of a shop row by child name, changes them, and loads the shop's sprites. Lookups
 * go through Child; a missing child or component gives nullptr from the getters and makes the
 * setters do nothing, so rows may differ in the parts they have.
 */
#include "screens/shop_rows.h"

#include <charconv>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources_mgr.h"
#include "framework/scene_node_helper.h"

namespace GameProject::ShopRows {

engine::Node* Child(const engine::Node& root, std::string_view name) {
  return GameFrameWork::SceneNodeHelper::FindTheChildNode(root, name);
}

engine::Text* TextOf(const engine::Node& root, std::string_view name) {
  engine::Node* child = Child(root, name);
  return child != nullptr ? child->GetComponent<engine::Text>() : nullptr;
}

engine::Image* ImageOf(const engine::Node& root, std::string_view name) {
  engine::Node* child = Child(root, name);
  return child != nullptr ? child->GetComponent<engine::Image>() : nullptr;
}

void SetText(const engine::Node& root, std::string_view name, std::string_view text) {
  if (engine::Text* widget = TextOf(root, name)) widget->text = std::string(text);
}

void SetActive(const engine::Node& root, std::string_view name, bool active) {
  if (engine::Node* child = Child(root, name)) child->SetActive(active);
}

int RowNumber(const engine::Node& button) {
  const engine::Node* row = button.parent();
  if (row == nullptr) return 0;
  const std::string& name = row->name();
  const std::size_t bar = name.rfind('_');
  if (bar == std::string::npos) return 0;
  int number = 0;
  const char* begin = name.data() + bar + 1;
  const char* end = name.data() + name.size();
  // The whole tail has to parse, as at must reach end: "item_12" gives 12, while "item_12b",
  // "item_" and a number too large for int give 0. A row numbered 0 looks the same as no number.
  const auto [at, error] = std::from_chars(begin, end, number);
  return error == std::errc() && at == end ? number : 0;
}

const engine::SpriteData* Sprite(std::string_view name) {
  return GameFrameWork::ResourcesMgr::GetInstance().LoadSpResource(kTexBundle, kTexAtlas, name,
                                                                   false, true, false);
}

}  // namespace GameProject::ShopRows
