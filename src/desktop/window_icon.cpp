#include "desktop/window_icon.h"

#include <SDL.h>
#include <stb_image.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/scene/bundle_file.h"

namespace desktop {
namespace {

constexpr const char* kBundle = "/multi/merge_loading";
constexpr const char* kSprite = "app_icon";

}  // namespace

std::optional<IconImage> LoadWindowIcon(const std::string& package_dir, std::string& error) {
  const std::unique_ptr<engine::BundleData> bundle =
      engine::ReadBundleFile(package_dir + kBundle, error);
  if (!bundle) return std::nullopt;
  const engine::SpriteData* sprite = bundle->Find<engine::SpriteData>(kSprite);
  const engine::TextureData* page =
      sprite == nullptr ? nullptr : bundle->Find<engine::TextureData>(sprite->texture);
  if (page == nullptr) {
    error = std::string("the loading screen has no sprite \"") + kSprite + "\"";
    return std::nullopt;
  }
  int width = 0, height = 0, channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(page->png.data(), static_cast<int>(page->png.size()), &width, &height,
                            &channels, 4),
      stbi_image_free);
  if (!pixels) {
    error = "the icon's atlas page cannot be read";
    return std::nullopt;
  }
  const int x0 = static_cast<int>(sprite->rect.x), y0 = static_cast<int>(sprite->rect.y);
  const int w = static_cast<int>(sprite->rect.z), h = static_cast<int>(sprite->rect.w);
  if (w <= 0 || h <= 0 || x0 < 0 || y0 < 0 || x0 + w > width || y0 + h > height) {
    error = "the icon lies outside its atlas page";
    return std::nullopt;
  }
  IconImage icon{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y) {
    const stbi_uc* row = pixels.get() + (static_cast<std::size_t>(y0 + y) * width + x0) * 4;
    std::copy(row, row + static_cast<std::size_t>(w) * 4,
              icon.rgba.begin() + static_cast<std::ptrdiff_t>(y) * w * 4);
  }
  return icon;
}

void SetWindowIcon(SDL_Window* window, const std::string& package_dir) {
  std::string error;
  std::optional<IconImage> icon = LoadWindowIcon(package_dir, error);
  if (!icon) {
    engine::LogInfo("The window keeps the system's icon: " + error);
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon->rgba.data(), icon->width, icon->height, 32, icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    engine::LogInfo(std::string("The window keeps the system's icon: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace desktop
