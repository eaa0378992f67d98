#include "pack/pack_context.h"
#include "pack/source_error.h"
namespace pack {
void PackSprites(PackContext& context, const std::vector<const SourceFile*>& svgs) {
  Fail(svgs[0]->path, 0, "not yet");
}
}  // namespace pack
