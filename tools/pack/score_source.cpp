// Scores become Audio assets, rendered with the soundfont that pack.yaml names.
#include <cstring>
#include <fstream>
#include <sstream>

#include "pack/pack_context.h"
#include "pack/score.h"

namespace pack {

// Renders one score file into one Audio asset named after the file's stem. Parser and renderer get
// the path too, so their errors name this file.
void PackScore(PackContext& context, const SourceFile& file) {
  std::ifstream in(file.path, std::ios::binary);
  if (!in) Fail(file.path, 0, "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  const Score score = ParseScore(text.str(), file.path);
  const std::vector<std::int16_t> pcm =
      RenderScore(score, context.outside_file("soundfont"), file.path);
  // Two bytes a sample, copied as they lie in memory and so in the machine's own byte order.
  std::vector<std::uint8_t> bytes(pcm.size() * 2);
  std::memcpy(bytes.data(), pcm.data(), bytes.size());
  context.out.Add(engine::AssetType::Audio, file.stem,
                  {{"rate", score.rate},
                   {"channels", score.channels},
                   {"pcm", json::binary_t(std::move(bytes))}},
                  file.path, 0);
}

}  // namespace pack
