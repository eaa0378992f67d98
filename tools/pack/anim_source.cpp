#include "pack/pack_context.h"
#include "pack/source_error.h"
namespace pack {
void PackAnim(PackContext& context, const SourceFile& file) { Fail(file.path, 0, "not yet"); }
}  // namespace pack
