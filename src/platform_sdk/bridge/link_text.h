#pragma once
// Texts that go into links: escaped byte by byte over UTF-8, so that any text survives the
// trip through the platform's link opener.
#include <string>
#include <string_view>

namespace QuillonGame::Tools {

// Keeps the unreserved characters (letters, digits, "-", "_", ".", "~") and writes every other
// byte as "%" and two upper-case hexadecimal digits: a space is "%20", a line break "%0A".
std::string EscapeForLink(std::string_view text);

}  // namespace QuillonGame::Tools
