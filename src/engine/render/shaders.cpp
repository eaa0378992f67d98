/*
 * GLSL text for the 2D, spotlight and figure programs, where a vertex source and its fragment
 * source are joined by the names and types of their in and out variables, so a change to one needs
 * the same change in the other. In the flat fragment source, every bound picture is read and
 * fwidth is taken before the branch on v_kind, because implicit derivatives are undefined inside
 * control flow that differs between pixels. Additive items reach zero alpha only after the
 * premultiplied multiplication, so their colour is still scaled by alpha.
 */
#include "engine/render/shaders.h"

namespace engine::shaders {

// v_local carries the position before projection, so that kSpotlightFragment can measure its
// circle in the units of the vertices and not in pixels.
const char* const kQuadVertex = R"(#version 300 es
uniform highp mat4 u_view_projection;
layout(location = 0) in highp vec3 a_position;
layout(location = 1) in highp vec2 a_uv;
layout(location = 2) in lowp vec4 a_color;
out highp vec2 v_uv;
out lowp vec4 v_color;
out highp vec2 v_local;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_local = a_position.xy;
  gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

const char* const kFlatVertex = R"(#version 300 es
uniform highp mat4 u_view_projection;
layout(location = 0) in highp vec3 a_position;
layout(location = 1) in highp vec2 a_uv;
layout(location = 2) in lowp vec4 a_color;
layout(location = 3) in highp vec4 a_tint;
layout(location = 4) in highp vec2 a_outline;
layout(location = 5) in mediump uvec2 a_kind_slot;
out highp vec2 v_uv;
out lowp vec4 v_color;
flat out highp vec4 v_tint;
flat out highp vec2 v_outline;
flat out mediump uint v_kind;
flat out mediump uint v_slot;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_tint = a_tint;
  v_outline = a_outline;
  v_kind = a_kind_slot.x;
  v_slot = a_kind_slot.y;
  gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

// What differs between items is the same all over a triangle (flat), so each colour is
// multiplied exactly as for a lone item. A draw uses the variant for the number of pictures it
// binds (PICTURES, defined before this source), which reads each of them as a lone picture
// would be read and keeps the one its triangle names; TEXT is defined where the draw holds text.
const char* const kFlatFragmentBody = R"(
precision highp float;
uniform sampler2D u_texture0;
#if PICTURES > 1
uniform sampler2D u_texture1;
#endif
#if PICTURES > 2
uniform sampler2D u_texture2;
#endif
#if PICTURES > 3
uniform sampler2D u_texture3;
#endif
in vec2 v_uv;
in lowp vec4 v_color;
flat in vec4 v_tint;     // sprites: times the colour; text: outline colour, straight alpha
flat in vec2 v_outline;  // text: outline width in distance units, softness
flat in mediump uint v_kind;  // 0 sprite, 1 additive, 2 text
flat in mediump uint v_slot;
out vec4 o_color;

vec4 Picture() {
  vec4 picture = texture(u_texture0, v_uv);
#if PICTURES > 1
  vec4 other1 = texture(u_texture1, v_uv);
  if (v_slot == 1u) picture = other1;
#endif
#if PICTURES > 2
  vec4 other2 = texture(u_texture2, v_uv);
  if (v_slot == 2u) picture = other2;
#endif
#if PICTURES > 3
  vec4 other3 = texture(u_texture3, v_uv);
  if (v_slot == 3u) picture = other3;
#endif
  return picture;
}

void main() {
  vec4 picture = Picture();
#ifdef TEXT
  float s = picture.r;
  float aa = max(v_outline.y, fwidth(s) * 0.75);
  if (v_kind == 2u) {
    float fill = smoothstep(0.5 - aa, 0.5 + aa, s);
    vec3 rgb = v_color.rgb;
    float alpha = fill * v_color.a;
    if (v_outline.x > 0.0) {
      float edge = 0.5 - v_outline.x;
      float line = smoothstep(edge - aa, edge + aa, s);
      rgb = mix(v_tint.rgb, v_color.rgb, fill);
      alpha = max(alpha, line * v_tint.a);
    }
    o_color = vec4(rgb * alpha, alpha);
    return;
  }
#endif
  vec4 tint = v_color * v_tint;
  vec4 c = picture * vec4(tint.rgb * tint.a, tint.a);
  // Additive: colour adds, nothing behind is covered.
  if (v_kind == 1u) c.a = 0.0;
  o_color = c;
}
)";

// The floor on aa keeps the two edges of smoothstep apart, since equal edges are undefined. With
// radius 100 and aa 0.5, the factor is 0 at distance 99.5, 0.5 at 100 and 1 from 100.5 on. It
// scales all four channels, which keeps the result premultiplied. A radius of 0 or less means no
// hole: everything is darkened.
const char* const kSpotlightFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_texture;
uniform vec4 u_params0;  // centre x, centre y, radius
in vec2 v_uv;
in lowp vec4 v_color;
in vec2 v_local;
out vec4 o_color;
void main() {
  float d = distance(v_local, u_params0.xy);
  float aa = max(fwidth(d), 1e-4);
  float outside = u_params0.z > 0.0 ? smoothstep(u_params0.z - aa, u_params0.z + aa, d) : 1.0;
  vec4 c = texture(u_texture, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a);
  o_color = c * outside;
}
)";

// The cofactor columns need no division, so a flattened joint causes none by zero. Scaling y by 2
// turns normal (1, 1, 0) into (2, 1, 0), still square to the surface direction (1, -2, 0). A
// mirroring joint turns the cofactors inward, hence the sign flip, and the tiny z keeps normalize
// away from a zero vector. Light wraps: a surface side-on to the light gets 0.5, halfway between
// kShade and kLight. Each a_joint must be below MAX_JOINTS.
const char* const kMeshVertexBody = R"(
uniform highp mat4 u_view_projection;
uniform highp mat4 u_joints[MAX_JOINTS];  // model times joint, per joint of this draw
uniform highp vec3 u_to_light;            // unit vector towards the light
uniform highp vec4 u_eye;                 // the eye (w = 1), or the way to it (w = 0)
uniform lowp vec4 u_tint;
uniform lowp vec4 u_flat;  // with alpha above 0: a silhouette of this colour, in place of light
layout(location = 0) in highp vec3 a_position;
layout(location = 1) in highp vec3 a_normal;
layout(location = 2) in lowp vec4 a_color;
layout(location = 3) in highp uint a_joint;
out mediump vec4 v_color;

const vec3 kShade = vec3(0.52, 0.50, 0.68);
const vec3 kLight = vec3(1.08, 1.03, 0.94);
const float kRim = 0.18;

void main() {
  highp mat4 m = u_joints[a_joint];
  highp vec4 world = m * vec4(a_position, 1.0);
  // Normals through the cofactor matrix, so squash and stretch keep them upright.
  highp mat3 r = mat3(m);
  highp vec3 n = cross(r[1], r[2]) * a_normal.x + cross(r[2], r[0]) * a_normal.y +
                 cross(r[0], r[1]) * a_normal.z;
  if (dot(r[0], cross(r[1], r[2])) < 0.0) n = -n;
  n = normalize(n + vec3(0.0, 0.0, 1e-9));
  highp vec3 to_eye = normalize(u_eye.xyz - world.xyz * u_eye.w);
  float wrap = clamp(dot(n, u_to_light) * 0.5 + 0.5, 0.0, 1.0);
  vec3 light = mix(kShade, kLight, wrap);
  float rim = pow(1.0 - clamp(dot(n, to_eye), 0.0, 1.0), 3.0) * kRim;
  vec4 base = a_color * u_tint;
  vec3 rgb = base.rgb * light + vec3(rim);
  v_color = vec4(rgb * base.a, base.a);
  // A silhouette is one colour, a little brighter towards its outline, whichever side of the
  // surface is painted.
  if (u_flat.a > 0.0) {
    float edge = pow(1.0 - abs(dot(n, to_eye)), 3.0) * 0.35;
    v_color = vec4((u_flat.rgb + vec3(edge)) * u_flat.a, u_flat.a);
  }
  gl_Position = u_view_projection * world;
}
)";

// The colour arrives premultiplied from the vertex stage and must not be multiplied by alpha
// again. Light and rim can push it above 1, which a fixed-point framebuffer clamps on writing.
const char* const kMeshFragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

}  // namespace engine::shaders
