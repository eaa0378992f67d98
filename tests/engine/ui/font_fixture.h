#pragma once
// The game's font for tests: OREBRIGHT_TEST_FONT, or where Debian's fonts-dosis puts it. Tests
// that need it skip without it.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/scene/asset_data.h"

namespace engine::testing {

inline bool LoadTestFont(FontData& font) {
  const char* env = std::getenv("OREBRIGHT_TEST_FONT");
  const std::string path =
      env && *env ? env : "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  font.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !font.data.empty();
}

#define REQUIRE_TEST_FONT(font)                                                  \
  do {                                                                           \
    if (!::engine::testing::LoadTestFont(font)) GTEST_SKIP() << "no Dosis font"; \
  } while (false)

}  // namespace engine::testing
