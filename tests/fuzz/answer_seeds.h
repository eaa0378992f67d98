#pragma once
// Plug-in answers of the shapes the stand-in and the real store send: purchases and restores of
// every product, prices in several currencies, a failed price, video tags.
#include <string>
#include <vector>

namespace fuzz {

std::vector<std::string> AnswerTexts();

}  // namespace fuzz
