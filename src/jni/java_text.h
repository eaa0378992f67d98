#pragma once
// Texts between the game (UTF-8) and Java (UTF-16). Going through UTF-16 rather than the VM's
// modified UTF-8 keeps every character intact, those beyond the first plane included. A byte
// sequence or surrogate that does not decode becomes U+FFFD.
#include <string>
#include <string_view>

namespace jni_road {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace jni_road
