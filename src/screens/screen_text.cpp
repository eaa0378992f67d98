/*
 * Fills a form's named text widgets from the language table.
 */
#include "screens/screen_text.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/lauguage_mgr.h"
#include "framework/scene_node_helper.h"

namespace GameProject {

void ShowTextOn(const engine::Node& form, std::string_view childName, std::string_view textId) {
  engine::Node* child = GameFrameWork::SceneNodeHelper::FindTheChildNode(form, childName);
  engine::Text* text = child != nullptr ? child->GetComponent<engine::Text>() : nullptr;
  // The text is copied in once, so a later change of language shows after another call.
  if (text != nullptr) text->text = GameFrameWork::LauguageMgr::GetInstance().ShowText(textId);
}

}  // namespace GameProject
