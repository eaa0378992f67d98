#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <unordered_set>

#include "engine/render/batches.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_cache.h"
#include "engine/render/pixel_rect.h"
#include "engine/render/program.h"
#include "engine/render/shaders.h"
#include "engine/render/texel_density.h"
#include "engine/render/texture_cache.h"
#include "engine/render/vertex_format.h"
#include "engine/scene/asset_index.h"
#include "engine/ui/glyph_atlas.h"

namespace engine {
namespace {

constexpr int kMostJoints = 64;
// Frames between two looks for pictures whose bundles are gone.
constexpr std::uint64_t kForgetEvery = 60;
// Uniform vectors the mesh program needs besides its joints.
constexpr int kOtherMeshUniforms = 16;

// The uniforms of one program, looked up once.
struct Uniforms {
  GLint view_projection = -1;
  GLint tint = -1;
  GLint params0 = -1;
  GLint joints = -1;
  GLint to_light = -1;
  GLint eye = -1;
  GLint flat = -1;
};

struct Shader {
  Program program;
  Uniforms uniforms;

  bool Build(const std::string& vertex, const std::string& fragment, std::string& error) {
    if (!program.Build(vertex, fragment, error)) return false;
    const Program& p = program;
    uniforms = {p.Uniform("u_view_projection"),
                p.Uniform("u_tint"),
                p.Uniform("u_params0"),
                p.Uniform("u_joints[0]"),
                p.Uniform("u_to_light"),
                p.Uniform("u_eye"),
                p.Uniform("u_flat")};
    glUseProgram(program.id());
    // Picture slots: u_texture (a lone picture), or u_texture0 and on, on units 0 and on.
    if (const GLint lone = p.Uniform("u_texture"); lone >= 0) glUniform1i(lone, 0);
    for (int unit = 0; unit < kBatchTextures; ++unit) {
      const GLint slot = p.Uniform(("u_texture" + std::to_string(unit)).c_str());
      if (slot >= 0) glUniform1i(slot, unit);
    }
    return true;
  }
};

// The eye of a view: a point (w = 1) for a perspective view, or the way towards the viewer
// (w = 0) for an orthographic one.
Vec4 EyeOf(const Mat4& view_projection) {
  const Vec4 h = glm::inverse(view_projection) * Vec4(0, 0, 1, 0);
  const float length = glm::length(Vec3(h));
  if (std::abs(h.w) > 1e-6f * length) return Vec4(Vec3(h) / h.w, 1);
  if (length <= 0) return Vec4(0, 0, -1, 0);
  return Vec4(-Vec3(h) / length, 0);
}

// The flat program's variant for a draw that binds `pictures` pictures, with text or without.
std::string FlatFragment(int pictures, bool text) {
  return "#version 300 es\n#define PICTURES " + std::to_string(pictures) + "\n" +
         (text ? "#define TEXT\n" : "") + shaders::kFlatFragmentBody;
}

}  // namespace

struct Renderer::State {
  // flat[pictures - 1][text]
  Shader flat[kBatchTextures][2];
  Shader spotlight, mesh;
  TextureCache textures;
  MeshCache meshes;
  GLuint stream_array = 0;
  GLuint stream_buffer = 0;
  std::size_t stream_capacity = 0;  // bytes
  std::vector<Batch> batches;
  std::vector<FlatVertex> staged;
  std::vector<Mat4> joint_scratch;
  // The pictures WarmOne has seen, drawn or not: each is warmed once, and one the cache has
  // since freed for going unused is not warmed again.
  std::unordered_set<const TextureData*> warmed;
  std::uint64_t warm_calls = 0;
  // How many of the draw states WarmState goes through are done.
  int warmed_states = 0;

  // Per pass.
  PixelRect viewport;
  Mat4 view_projection{1};
  Vec4 eye{0};
  Vec3 to_light{0, 1, 0};
  const Shader* bound = nullptr;
  // Whether the pass holds a figure with a silhouette (see Mark and DrawSilhouettes).
  bool silhouettes = false;

  float large_share;

  State(int max_joints, float large_share) : meshes(max_joints), large_share(large_share) {}
  ~State() {
    if (stream_array) glDeleteVertexArrays(1, &stream_array);
    if (stream_buffer) glDeleteBuffers(1, &stream_buffer);
  }

  bool Build(std::string& error) {
    const std::string mesh_vertex = "#version 300 es\n#define MAX_JOINTS " +
                                    std::to_string(meshes.max_joints()) + "\n" +
                                    shaders::kMeshVertexBody;
    for (int pictures = 1; pictures <= kBatchTextures; ++pictures) {
      for (const bool text : {false, true}) {
        if (!flat[pictures - 1][text].Build(shaders::kFlatVertex, FlatFragment(pictures, text),
                                            error)) {
          return false;
        }
      }
    }
    if (!spotlight.Build(shaders::kQuadVertex, shaders::kSpotlightFragment, error) ||
        !mesh.Build(mesh_vertex, shaders::kMeshFragment, error)) {
      return false;
    }
    glGenVertexArrays(1, &stream_array);
    glGenBuffers(1, &stream_buffer);
    glBindVertexArray(stream_array);
    glBindBuffer(GL_ARRAY_BUFFER, stream_buffer);
    using Read = VertexAttribute::Read;
    DescribeVertices(sizeof(FlatVertex),
                     {{3, GL_FLOAT, offsetof(FlatVertex, position)},
                      {2, GL_FLOAT, offsetof(FlatVertex, uv)},
                      {4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color), Read::NORMALIZED},
                      {4, GL_FLOAT, offsetof(FlatVertex, tint)},
                      {2, GL_FLOAT, offsetof(FlatVertex, outline)},
                      {2, GL_UNSIGNED_BYTE, offsetof(FlatVertex, kind), Read::INTEGER}});
    glBindVertexArray(0);
    return true;
  }

  void Upload() {
    const std::size_t bytes = staged.size() * sizeof(FlatVertex);
    if (bytes == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, stream_buffer);
    if (bytes > stream_capacity) stream_capacity = std::max(bytes, stream_capacity * 2);
    // A fresh store each frame, so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(stream_capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), staged.data());
  }

  void Use(const Shader& shader) {
    if (bound == &shader) return;
    bound = &shader;
    glUseProgram(shader.program.id());
    glUniformMatrix4fv(shader.uniforms.view_projection, 1, GL_FALSE, &view_projection[0][0]);
  }

  void BeginPass(const DrawPass& pass, int width, int height, int x, int y) {
    viewport = ViewportPixels(pass, width, height);
    viewport.x += x;
    viewport.y += y;
    view_projection = pass.view_projection;
    eye = EyeOf(pass.view_projection);
    const float light_length = glm::length(pass.light_direction);
    to_light = light_length > 0 ? -pass.light_direction / light_length : Vec3(0, 1, 0);
    bound = nullptr;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    GLbitfield clear = 0;
    if (pass.clear_color) {
      const Color& c = pass.clear;
      glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
      clear |= GL_COLOR_BUFFER_BIT;
    }
    if (pass.clear_depth) {
      glDepthMask(GL_TRUE);
      clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear) glClear(clear);
  }

  // False when the clip leaves nothing to draw.
  bool Clip(const DrawItem& item) {
    PixelRect r = viewport;
    if (item.clip.z >= 0 && item.clip.w >= 0) r = ClipPixels(item.clip, view_projection, viewport);
    if (r.empty()) return false;
    glScissor(r.x, r.y, r.width, r.height);
    return true;
  }

  void Depth(const DrawItem& item) {
    if (item.depth_test) {
      glEnable(GL_DEPTH_TEST);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    // Only figures write depth; flat things are painted in order over and among them.
    glDepthMask(item.depth_test && item.material == DrawMaterial::Mesh ? GL_TRUE : GL_FALSE);
  }

  // Silhouettes. In a pass that holds figures with one, each figure leaves in the stencil whether
  // it is the nearest thing at each of its pixels (1 for a figure with a silhouette, 0 for any
  // other), from the pass's clear on. Flat things write no depth and mark nothing.
  void BeginSilhouettes(std::size_t from, int pass) {
    silhouettes = false;
    for (std::size_t i = from; i < batches.size() && batches[i].pass == pass; ++i) {
      const DrawItem& item = *batches[i].item;
      silhouettes = silhouettes || (item.material == DrawMaterial::Mesh && item.silhouette.a > 0);
    }
    if (!silhouettes) return;
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
  }

  void Mark(const DrawItem& item) {
    if (!silhouettes) return;
    if (item.material != DrawMaterial::Mesh || !item.depth_test) {
      glDisable(GL_STENCIL_TEST);
      return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, item.silhouette.a > 0 ? 1 : 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  }

  // Once the pass is painted, paints each figure with a silhouette again, flat in its colour,
  // where it lies behind what is nearest and that is not such a figure itself; each pixel once.
  void DrawSilhouettes(const DrawList& list, std::size_t from, std::size_t to, RenderStats& stats) {
    if (!silhouettes) return;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);
    for (std::size_t i = from; i < to; ++i) {
      const DrawItem& item = *batches[i].item;
      if (item.material != DrawMaterial::Mesh || item.silhouette.a <= 0) continue;
      if (!Clip(item)) continue;
      Use(mesh);
      const Color& c = item.silhouette;
      glUniform4f(mesh.uniforms.flat, c.r, c.g, c.b, glm::clamp(c.a, 0.0f, 1.0f));
      DrawFigure(list, item, stats);
    }
    Use(mesh);
    glUniform4f(mesh.uniforms.flat, 0, 0, 0, 0);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
    silhouettes = false;
  }

  GLuint TextureOf(const BatchTexture& picture, bool whole) {
    if (picture.glyphs) return textures.Of(*picture.glyphs, picture.glyph_page);
    if (picture.texture) return textures.Of(*picture.texture, whole);
    return textures.White();
  }

  void DrawFlat(const Batch& batch, RenderStats& stats) {
    const DrawItem& item = *batch.item;
    if (item.material == DrawMaterial::Spotlight) {
      Use(spotlight);
      glUniform4fv(spotlight.uniforms.params0, 1, &item.params[0][0]);
    } else {
      Use(flat[std::max(batch.texture_count, 1) - 1][batch.text]);
    }
    for (int slot = 0; slot < std::max(batch.texture_count, 1); ++slot) {
      glActiveTexture(GLenum(GL_TEXTURE0 + slot));
      const BatchTexture& picture = batch.textures[std::size_t(slot)];
      // A picture is kept without its top level only where no triangle would read it.
      const bool whole = picture.texture && textures.MaySkipTop(*picture.texture) &&
                         ReadsTopLevel(batch, staged.data(), slot, view_projection, viewport,
                                       Vec2(picture.texture->width, picture.texture->height));
      glBindTexture(GL_TEXTURE_2D, TextureOf(picture, whole));
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(stream_array);
    glDrawArrays(GL_TRIANGLES, GLint(batch.first_vertex), GLsizei(batch.vertex_count));
    ++stats.draws;
    stats.triangles += int(batch.vertex_count / 3);
  }

  // Draws one triangle into a pixel of the bound framebuffer in the given state: a flat variant
  // with `pictures` pictures then `pages` glyph pages bound (text when there are pages), or the
  // spotlight (pictures 0), with the depth test or without. What a software renderer compiles on
  // a state's first draw is done now rather than in the frame that first needs it.
  void DrawState(int pictures, int pages, bool depth_test) {
    const int bound_count = std::max(pictures + pages, 1);
    Use(pictures + pages == 0 ? spotlight : flat[bound_count - 1][pages > 0]);
    for (int slot = 0; slot < bound_count; ++slot) {
      glActiveTexture(GLenum(GL_TEXTURE0 + slot));
      glBindTexture(GL_TEXTURE_2D,
                    slot < pictures || pages == 0 ? textures.White() : textures.BlankPage());
    }
    glActiveTexture(GL_TEXTURE0);
    if (depth_test) {
      glEnable(GL_DEPTH_TEST);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    // Over the whole viewport, in transparent black.
    FlatVertex corner[3]{};
    corner[0].position = Vec3(-1, -1, 0);
    corner[1].position = Vec3(3, -1, 0);
    corner[2].position = Vec3(-1, 3, 0);
    glBindBuffer(GL_ARRAY_BUFFER, stream_buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corner), corner, GL_STREAM_DRAW);
    stream_capacity = sizeof(corner);
    glBindVertexArray(stream_array);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }

  void DrawFigure(const DrawList& list, const DrawItem& item, RenderStats& stats) {
    const GpuMesh& gpu = meshes.Of(*item.mesh, item.coarse);
    if (gpu.chunks.empty()) return;
    Use(mesh);
    const Uniforms& u = mesh.uniforms;
    glUniform3fv(u.to_light, 1, &to_light[0]);
    glUniform4fv(u.eye, 1, &eye[0]);
    glUniform4fv(u.tint, 1, &item.tint[0]);
    glBindVertexArray(gpu.vertex_array);
    // Joints the list holds for this figure; any beyond stand at the figure itself.
    const std::size_t given =
        item.first_joint < list.joints.size()
            ? std::min(item.mesh->joints.size(), list.joints.size() - item.first_joint)
            : 0;
    for (const MeshChunk& chunk : gpu.chunks) {
      joint_scratch.resize(chunk.joints.size());
      for (std::size_t i = 0; i < chunk.joints.size(); ++i) {
        const std::uint32_t j = chunk.joints[i];
        joint_scratch[i] = j < given ? item.model * list.joints[item.first_joint + j] : item.model;
      }
      glUniformMatrix4fv(u.joints, GLsizei(joint_scratch.size()), GL_FALSE,
                         &joint_scratch[0][0][0]);
      glDrawElements(GL_TRIANGLES, GLsizei(chunk.index_count), GL_UNSIGNED_INT,
                     BufferOffset(std::size_t(chunk.first_index) * sizeof(std::uint32_t)));
      ++stats.draws;
      stats.triangles += int(chunk.index_count / 3);
    }
  }
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::Make(std::string& error, RendererOptions options) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
    error =
        std::string("drawing needs OpenGL ES 3, the context is ") + (version ? version : "missing");
    return nullptr;
  }
  GLint vectors = 0;
  glGetIntegerv(GL_MAX_VERTEX_UNIFORM_VECTORS, &vectors);
  int joints = std::min(kMostJoints, (vectors - kOtherMeshUniforms) / 4);
  if (options.max_joints > 0) joints = std::min(joints, options.max_joints);
  if (joints < 3) {
    error = "the driver has too few uniforms for figures";
    return nullptr;
  }
  std::unique_ptr<Renderer> renderer(new Renderer());
  renderer->state_ = std::make_unique<State>(joints, options.large_share);
  if (!renderer->state_->Build(error)) return nullptr;
  return renderer;
}

int Renderer::max_joints() const { return state_->meshes.max_joints(); }

bool Renderer::WarmOne(const AssetIndex& assets) {
  State& s = *state_;
  // Once a second, the pictures of bundles that are gone (the logo's, the loading screen's) are
  // freed once they are no longer drawn, rather than minutes later.
  if (++s.warm_calls % kForgetEvery == 0) {
    s.textures.FreeIdle(kForgetEvery, [&assets](const TextureData* picture) {
      bool found = false;
      assets.ForEach<TextureData>(
          [&](const TextureData& data) { found = found || &data == picture; });
      return found;
    });
  }
  bool uploaded = false;
  assets.ForEach<TextureData>([&](const TextureData& data) {
    if (!uploaded && s.warmed.insert(&data).second) uploaded = s.textures.Warm(data);
  });
  return uploaded;
}

void Renderer::Adopt(std::future<PicturesAhead> ahead) { state_->textures.Adopt(std::move(ahead)); }

bool Renderer::WarmState() {
  State& s = *state_;
  // The states draws can be in: the flat variants with each mix of pictures (white counts as
  // one) and glyph pages, which batches bind pictures first, and the spotlight; each with the
  // depth test and without.
  int index = s.warmed_states;
  std::array<int, 2> state{};  // pictures, pages
  bool found = false;
  for (int bound = 1; bound <= kBatchTextures && !found; ++bound) {
    for (int pages = 0; pages <= bound && !found; ++pages) {
      if (index < 2) {
        state = {bound - pages, pages};
        found = true;
      } else {
        index -= 2;
      }
    }
  }
  if (!found) {
    if (index >= 2) return false;
    state = {0, 0};
  }
  ++s.warmed_states;
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glViewport(0, 0, 1, 1);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  s.view_projection = Mat4(1);
  s.bound = nullptr;
  s.DrawState(state[0], state[1], index % 2 == 1);
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  return true;
}

void Renderer::set_picture_scale(float scale) { state_->textures.set_skip_top(scale <= 0.5f); }

void Renderer::ForgetAssets() {
  state_->textures.Clear();
  state_->warmed.clear();
  state_->meshes.Clear();
}

void Renderer::Draw(const DrawList& list, int width, int height, int x, int y) {
  stats_ = {};
  if (width <= 0 || height <= 0) return;
  State& s = *state_;
  BuildBatches(list, s.large_share, s.batches, s.staged);
  s.Upload();

  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glViewport(x, y, width, height);
  glClearColor(0, 0, 0, 1);
  glClearDepthf(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);

  std::size_t next = 0;
  for (int p = 0; p < static_cast<int>(list.passes.size()); ++p) {
    s.BeginPass(list.passes[p], width, height, x, y);
    const std::size_t first = next;
    if (!s.viewport.empty()) s.BeginSilhouettes(first, p);
    for (; next < s.batches.size() && s.batches[next].pass == p; ++next) {
      const Batch& batch = s.batches[next];
      if (s.viewport.empty() || !s.Clip(*batch.item)) continue;
      s.Depth(*batch.item);
      s.Mark(*batch.item);
      if (batch.item->material == DrawMaterial::Mesh) {
        s.DrawFigure(list, *batch.item, stats_);
      } else {
        s.DrawFlat(batch, stats_);
      }
    }
    s.DrawSilhouettes(list, first, next, stats_);
  }

  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  s.textures.EndFrame();
  s.meshes.EndFrame();
}

}  // namespace engine
