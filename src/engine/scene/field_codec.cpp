/*
 * Converts JSON values to typed fields and writes some of them back. A Read that meets the wrong
 * shape returns false and leaves the reason in ctx.error. References to nodes travel as paths
 * below ctx.root where possible, and otherwise as an object's slot and generation. Asset lookups
 * go to AssetIndex by runtime type.
 */
#include "engine/scene/field_codec.h"

#include "engine/scene/asset_index.h"
#include "engine/scene/node.h"

namespace engine {

bool FieldCodec<bool>::Read(const nlohmann::json& j, bool& v, FieldReadContext& ctx) {
  if (j.is_boolean()) {
    v = j.get<bool>();
    return true;
  }
  // Whole numbers count as flags: 0 is false and 2 is true, but 1.0 is refused.
  if (j.is_number_integer()) {
    v = j.get<int>() != 0;
    return true;
  }
  ctx.error = "expected true or false";
  return false;
}

bool FieldCodec<std::string>::Read(const nlohmann::json& j, std::string& v, FieldReadContext& ctx) {
  if (j.is_string()) {
    v = j.get<std::string>();
    return true;
  }
  // Null reads as empty text and not as an error.
  if (j.is_null()) {
    v.clear();
    return true;
  }
  ctx.error = "expected a text";
  return false;
}

// Writes as it goes, so a bad third element leaves the first two already changed in out. The
// target must have room for count floats in a row.
bool ReadFloats(const nlohmann::json& j, float* out, int count, FieldReadContext& ctx) {
  if (!j.is_array() || static_cast<int>(j.size()) != count) {
    ctx.error = "expected a list of " + std::to_string(count) + " numbers";
    return false;
  }
  for (int i = 0; i < count; ++i) {
    if (!j[i].is_number()) {
      ctx.error = "expected a list of " + std::to_string(count) + " numbers";
      return false;
    }
    out[i] = j[i].get<float>();
  }
  return true;
}

bool FieldCodec<Vec4>::Read(const nlohmann::json& j, Vec4& v, FieldReadContext& ctx) {
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    // The length includes the # sign: 1 + 6 or 1 + 8 characters.
    if (text.size() != 7 && text.size() != 9) {
      ctx.error = "expected #RRGGBB or #RRGGBBAA";
      return false;
    }
    v = ColorFromHex(text.c_str());
    return true;
  }
  if (j.is_array() && j.size() == 3) {
    // Three numbers leave out the fourth, which becomes 1: [1, 0, 0] reads as (1, 0, 0, 1).
    v.w = 1;
    return ReadFloats(j, &v.x, 3, ctx);
  }
  return ReadFloats(j, &v.x, 4, ctx);
}

bool FieldCodec<Quat>::Read(const nlohmann::json& j, Quat& v, FieldReadContext& ctx) {
  if (j.is_array() && j.size() == 4) {
    float q[4];
    if (!ReadFloats(j, q, 4, ctx)) return false;
    // The list is in x, y, z, w order while the constructor takes w first. Normalizing removes the
    // small drift of rounded numbers.
    v = glm::normalize(Quat(q[3], q[0], q[1], q[2]));
    return true;
  }
  Vec3 euler;
  if (!ReadFloats(j, &euler.x, 3, ctx)) return false;
  v = QuatFromEuler(euler);
  return true;
}

// Uses the same order as the four-number form of Read, so a written rotation reads back without
// passing through angles.
nlohmann::json FieldCodec<Quat>::Write(const Quat& v, FieldWriteContext&) {
  return {v.x, v.y, v.z, v.w};
}

Node* ResolveNodePath(FieldReadContext& ctx, const std::string& path) {
  Node* node = ctx.root ? (path.empty() ? ctx.root : ctx.root->Find(path)) : nullptr;
  // An empty path means the root itself. A path with text that still leads to the root is refused,
  // so the root is reached only by the empty one.
  if (!node || (!path.empty() && node == ctx.root)) {
    ctx.error = "no node at \"" + path + "\"";
    return nullptr;
  }
  return node;
}

nlohmann::json WriteObjectReference(const Object* object, const Node* node,
                                    FieldWriteContext& ctx) {
  // A path is relative to the root, so when it is read with a copy as the root it leads to the
  // copy's own node. A node outside the tree has no such path and is named by id.
  if (ctx.root && (node == ctx.root || node->IsChildOf(*ctx.root))) {
    return {{"node", node->PathFrom(ctx.root)}};
  }
  return {{"object", {object->id().slot, object->id().generation}}};
}

bool ReadObjectReference(const nlohmann::json& j, FieldReadContext& ctx, std::string& path,
                         ObjectId& out_id) {
  // Cleared first, so after a path form the id is empty; the id form in turn leaves path
  // untouched.
  out_id = {};
  if (j.is_string()) {
    path = j.get<std::string>();
    return true;
  }
  if (j.is_object() && j.contains("node") && j["node"].is_string()) {
    path = j["node"].get<std::string>();
    return true;
  }
  if (j.is_object() && j.contains("object") && j["object"].is_array() && j["object"].size() == 2) {
    out_id = {j["object"][0].get<std::uint32_t>(), j["object"][1].get<std::uint32_t>()};
    return true;
  }
  ctx.error = "expected a node reference {\"node\": path}";
  return false;
}

const void* FindAssetRaw(const AssetIndex& index, const std::type_info& type,
                         std::string_view name) {
  return index.FindRaw(type, name);
}

const std::string& AssetNameRaw(const AssetIndex& index, const std::type_info& type,
                                const void* asset) {
  return index.NameOfRaw(type, asset);
}

}  // namespace engine
