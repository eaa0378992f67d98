#pragma once
// Small helpers the shop's two lists share: a row's children by name, the number a row or
// button name ends with, and the button faces and label colours.
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Node;
class Image;
class Text;
struct SpriteData;
}  // namespace engine

namespace GameProject::ShopRows {

inline constexpr std::string_view kTexBundle = "merge_ui_tex";
inline constexpr std::string_view kTexAtlas = "game_mergetex_1";
inline constexpr std::string_view kFaceAffordable = "shop_item_bt";
inline constexpr std::string_view kFaceTooDear = "shop_nobuy";
inline constexpr std::string_view kFaceLocked = "shop_item_lockbt";
inline const engine::Color kLabelGreen{36 / 255.0f, 129 / 255.0f, 17 / 255.0f, 1};
inline const engine::Color kLabelGrey{195 / 255.0f, 195 / 255.0f, 195 / 255.0f, 1};

engine::Node* Child(const engine::Node& root, std::string_view name);
engine::Text* TextOf(const engine::Node& root, std::string_view name);
engine::Image* ImageOf(const engine::Node& root, std::string_view name);
void SetText(const engine::Node& root, std::string_view name, std::string_view text);
void SetActive(const engine::Node& root, std::string_view name, bool active);
// The number after the last "_" of the name of the button's parent row ("item_7": 7); 0 when
// there is none.
int RowNumber(const engine::Node& button);
const engine::SpriteData* Sprite(std::string_view name);

}  // namespace GameProject::ShopRows
