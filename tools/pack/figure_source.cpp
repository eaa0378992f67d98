#include "pack/pack_context.h"
#include "pack/source_error.h"
namespace pack {
void PackFigure(PackContext& context, const SourceFile& file) { Fail(file.path, 0, "not yet"); }
}  // namespace pack
