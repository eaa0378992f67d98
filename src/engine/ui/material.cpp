/*
 * Keeps named parameters in a list and converts a material to and from JSON. Each value is stored
 * as four floats with a kind that decides how it is written back. Set replaces a value of the same
 * name, so a name occurs once and a lookup can stop at the first match.
 */
#include "engine/ui/material.h"

namespace engine {

void Material::Set(std::string_view name, Vec4 value, Kind kind) {
  for (Param& p : params_) {
    if (p.name == name) {
      p.value = value;
      // The kind follows the latest call: a vector set again as a float is written back as one
      // number.
      p.kind = kind;
      return;
    }
  }
  params_.push_back(Param{std::string(name), value, kind});
}

const Material::Param* Material::Find(std::string_view name) const {
  for (const Param& p : params_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

float Material::GetFloat(std::string_view name, float fallback) const {
  const Param* p = Find(name);
  // The kind isn't checked, so a vector read as a float gives its x.
  return p ? p->value.x : fallback;
}

Vec4 Material::GetVector(std::string_view name, Vec4 fallback) const {
  const Param* p = Find(name);
  return p ? p->value : fallback;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
  const Param* p = Find(name);
  return p ? p->value : fallback;
}

bool FieldCodec<Material>::Read(const nlohmann::json& j, Material& v, FieldReadContext& ctx) {
  if (j.is_null()) {
    v = Material{};
    return true;
  }
  if (!j.is_object()) {
    ctx.error = "expected a map with shader and parameters";
    return false;
  }
  // Cleared first, so nothing of the old material stays; after a failure v holds what was read up
  // to then.
  v = Material{};
  for (const auto& [key, value] : j.items()) {
    if (key == "shader") {
      if (!FieldCodec<DrawMaterial>::Read(value, v.shader, ctx)) return false;
      continue;
    }
    if (value.is_number()) {
      v.SetFloat(key, value.get<float>());
    } else if (value.is_string()) {
      Vec4 colour;
      if (!FieldCodec<Vec4>::Read(value, colour, ctx)) return false;
      v.SetColor(key, colour);
    } else if (value.is_array() && value.size() >= 2 && value.size() <= 4) {
      // Components not given stay 0: [3, 4] becomes (3, 4, 0, 0) and is written back with all four
      // numbers.
      Vec4 out(0);
      if (!ReadFloats(value, &out.x, static_cast<int>(value.size()), ctx)) return false;
      v.SetVector(key, out);
    } else {
      ctx.error = key + ": expected a number, a list of 2 to 4 numbers or a colour";
      return false;
    }
  }
  return true;
}

nlohmann::json FieldCodec<Material>::Write(const Material& v, FieldWriteContext& ctx) {
  nlohmann::json out = nlohmann::json::object();
  out["shader"] = FieldCodec<DrawMaterial>::Write(v.shader, ctx);
  for (const Material::Param& p : v.params_) {
    switch (p.kind) {
      case Material::Kind::Float:
        out[p.name] = p.value.x;
        break;
      case Material::Kind::Vector:
        out[p.name] = {p.value.x, p.value.y, p.value.z, p.value.w};
        break;
    }
  }
  return out;
}

}  // namespace engine
