/*
 * Checks a screen size given as text and finds the package folder from the program's own location.
 */
#include "engine/runtime/host_options.h"

#include <filesystem>

#include "engine/core/text.h"

namespace engine {

bool ParseScreen(const std::string& text, Vec2& size, std::string& error) {
  const size_t x = text.find('x');
  int w = 0, h = 0;
  // Splits at the first x, so 1080x1920 gives 1080 and 1920; each side must lie in 64..8192. On
  // failure `size` keeps its value.
  if (x == std::string::npos || !ParseInt(text.substr(0, x), w) ||
      !ParseInt(text.substr(x + 1), h) || w < 64 || h < 64 || w > 8192 || h > 8192) {
    error = "--screen wants WxH in pixels, such as 1080x1920, not \"" + text + "\"";
    return false;
  }
  size = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

std::string DefaultPackageFolder(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::canonical("/proc/self/exe", ec);
  // Without /proc, a relative argv0 is resolved against the current directory.
  if (ec) self = std::filesystem::absolute(argv0, ec);
  return PackageFolderFor(self.parent_path().string());
}

std::string PackageFolderFor(const std::string& programFolder) {
  const std::filesystem::path folder(programFolder);
  const std::filesystem::path beside = folder / "package";
  const std::filesystem::path installed = folder.parent_path() / "share" / "orebright" / "package";
  std::error_code ec;
  // The folder beside the program wins when both exist and is also the answer when neither does,
  // so callers must still check it.
  if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec)) {
    return installed.string();
  }
  return beside.string();
}

}  // namespace engine
