#pragma once
// Pictures decoded from their PNG into the levels the renderer uploads. Touches no GL.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Package;

// A picture's levels, premultiplied, top row first, from its top (or, with `skipped`, the level
// below it) down; the top alone where the GL makes the rest; none when its PNG does not decode.
struct DecodedPicture {
  struct Level {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> texels;
  };
  std::vector<Level> levels;
  int skipped = 0;
};

// Pictures decoded whole before there is a renderer to upload them (while the window opens),
// each with the PNG it came from: the texture cache takes one when it first meets that PNG.
struct PicturesAhead {
  struct Picture {
    std::vector<std::uint8_t> png;
    DecodedPicture decoded;
  };
  std::vector<Picture> pictures;
};

// Decodes the PNG (top row first, as uvs expect), premultiplies it and makes its levels: all of
// them for a picture whose sides are powers of two (without the top one when `skip_top` and both
// sides are at least two texels), else the top alone, for the GL to make the rest. No levels when
// it does not decode. Touches no GL, so it may run on any thread.
DecodedPicture DecodePicture(const std::uint8_t* png, std::size_t size, bool skip_top);

// Every picture of the bundles, decoded whole; a bundle that cannot be read adds none.
PicturesAhead DecodeBundlePictures(const Package& package, const std::vector<std::string>& keys);

}  // namespace engine
