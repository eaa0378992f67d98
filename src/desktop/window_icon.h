#pragma once
// The window's icon, cut from the loading screen's sprites in the baked package.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace desktop {

struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, four bytes a pixel
};

// The sprite "app_icon" of the bundle "merge_loading" as pixels; nothing and the reason when the
// package lacks it.
std::optional<IconImage> LoadWindowIcon(const std::string& package_dir, std::string& error);

// Gives the window that icon; a window without one keeps the system's and logs why.
void SetWindowIcon(SDL_Window* window, const std::string& package_dir);

}  // namespace desktop
