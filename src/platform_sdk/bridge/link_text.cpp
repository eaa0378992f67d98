/*
 * Percent-encodes a text for use inside a link.
 */
#include "platform_sdk/bridge/link_text.h"

namespace QuillonGame::Tools {

std::string EscapeForLink(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, the byte C3 would be negative and the shift would index before kHex.
    // As 0xC3 it gives 12 and 3, so "%C3".
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                            byte == '.' || byte == '~';
    if (unreserved) {
      escaped += c;
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0x0F];
    }
  }
  return escaped;
}

}  // namespace QuillonGame::Tools
