#pragma once
// Fixed texts of a screen: the language table's text of an id, written into the text widget of a
// child found by name below the form. A missing child or widget is left alone.
#include <string_view>

namespace engine {
class Node;
}

namespace GameProject {

void ShowTextOn(const engine::Node& form, std::string_view childName, std::string_view textId);

}  // namespace GameProject
