#pragma once
// GLSL ES 3.00 sources of the renderer's programs. Every fragment shader writes premultiplied
// alpha; vertex colours arrive straight and are premultiplied here. Textures are premultiplied
// when uploaded.
namespace engine::shaders {

// Quads and triangles of the 2D materials: positions in the pass's space.
extern const char* const kQuadVertex;
// The same with what the flat program reads of each vertex (FlatVertex in batches.h).
extern const char* const kFlatVertex;
// Sprites, fill bars, particles and signed-distance glyphs with an outline (see glyph_atlas.h
// for the formula), from PICTURES pictures, u_texture0 on; the text's part only where TEXT is
// defined. The source starts after the version line, which the caller adds along with the
// definitions.
extern const char* const kFlatFragmentBody;
// Darkens outside a circle (u_params0: centre x, centre y, radius) of the vertices' space.
extern const char* const kSpotlightFragment;
// Figures: joints as a uniform array of MAX_JOINTS matrices, light per vertex. The source starts
// after the version line, which the caller adds along with the MAX_JOINTS definition.
extern const char* const kMeshVertexBody;
extern const char* const kMeshFragment;

}  // namespace engine::shaders
