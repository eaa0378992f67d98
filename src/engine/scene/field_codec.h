#pragma once
// How one field's value is read from content JSON and written back (to copy a live node).
// Supported: bool, integers, float, double, std::string, Vec2/3/4 and Color (arrays; colours also
// "#RRGGBB[AA]"), Quat (Euler degrees), enums (by name where EnumEntries(E) is declared, else by
// number), Ref<Node> and Ref<SomeComponent> ({"node": "path"} inside the same tree), asset
// pointers (const SpriteData* and the other asset_data.h types, by name), std::vector of these,
// and nested plain structs that declare `static void DescribeStruct(StructBuilder<S>&)`.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/scene/asset_data.h"
#include "engine/scene/object.h"

namespace engine {

class Node;
class Component;
class AssetIndex;

struct FieldReadContext {
  AssetIndex* assets = nullptr;
  Node* root = nullptr;  // the tree being built; references are paths from here
  std::string error;     // filled by a codec that refuses a value
  // Run after the whole tree exists; each sets one reference. They return false (and fill the
  // error) when the path does not resolve.
  std::vector<std::function<bool(FieldReadContext&)>> fixups;
};

struct FieldWriteContext {
  const AssetIndex* assets = nullptr;
  const Node* root = nullptr;  // nodes below it are written as paths
};

// Resolves {"node": path} against ctx.root; nullptr and an error when it does not resolve.
Node* ResolveNodePath(FieldReadContext& ctx, const std::string& path);
// Writes a reference: a path below ctx.root, or the object's id for a node outside the copy.
nlohmann::json WriteObjectReference(const Object* object, const Node* node, FieldWriteContext& ctx);
// Reads back what WriteObjectReference wrote; nullptr node for an outside id (see out_id).
bool ReadObjectReference(const nlohmann::json& j, FieldReadContext& ctx, std::string& path,
                         ObjectId& out_id);
const void* FindAssetRaw(const AssetIndex& index, const std::type_info& type,
                         std::string_view name);
const std::string& AssetNameRaw(const AssetIndex& index, const std::type_info& type,
                                const void* asset);
template <class T>
T* FirstComponentOf(Node& node);

template <class V, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static bool Read(const nlohmann::json& j, bool& v, FieldReadContext& ctx);
  static nlohmann::json Write(const bool& v, FieldWriteContext&) { return v; }
};
template <>
struct FieldCodec<std::string> {
  static bool Read(const nlohmann::json& j, std::string& v, FieldReadContext& ctx);
  static nlohmann::json Write(const std::string& v, FieldWriteContext&) { return v; }
};
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
  static bool Read(const nlohmann::json& j, V& v, FieldReadContext& ctx) {
    if (!j.is_number()) {
      ctx.error = "expected a number";
      return false;
    }
    v = j.get<V>();
    return true;
  }
  static nlohmann::json Write(const V& v, FieldWriteContext&) { return v; }
};

bool ReadFloats(const nlohmann::json& j, float* out, int count, FieldReadContext& ctx);
template <>
struct FieldCodec<Vec2> {
  static bool Read(const nlohmann::json& j, Vec2& v, FieldReadContext& ctx) {
    return ReadFloats(j, &v.x, 2, ctx);
  }
  static nlohmann::json Write(const Vec2& v, FieldWriteContext&) { return {v.x, v.y}; }
};
template <>
struct FieldCodec<Vec3> {
  static bool Read(const nlohmann::json& j, Vec3& v, FieldReadContext& ctx) {
    return ReadFloats(j, &v.x, 3, ctx);
  }
  static nlohmann::json Write(const Vec3& v, FieldWriteContext&) { return {v.x, v.y, v.z}; }
};
// Vec4 doubles as Color: "#RRGGBB[AA]" is read too.
template <>
struct FieldCodec<Vec4> {
  static bool Read(const nlohmann::json& j, Vec4& v, FieldReadContext& ctx);
  static nlohmann::json Write(const Vec4& v, FieldWriteContext&) { return {v.x, v.y, v.z, v.w}; }
};
template <>
struct FieldCodec<Quat> {
  static bool Read(const nlohmann::json& j, Quat& v, FieldReadContext& ctx);
  static nlohmann::json Write(const Quat& v, FieldWriteContext&);
};

// Enums: declare `constexpr auto EnumEntries(MyEnum) { return std::array{std::pair{"A", MyEnum::A},
// ...}; }` next to the enum to read and write them by name.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  EnumEntries(e);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(const nlohmann::json& j, E& v, FieldReadContext& ctx) {
    if (j.is_number_integer()) {
      v = static_cast<E>(j.get<int>());
      return true;
    }
    if constexpr (NamedEnum<E>) {
      if (j.is_string()) {
        for (const auto& [name, value] : EnumEntries(E{})) {
          if (j.get<std::string>() == name) {
            v = value;
            return true;
          }
        }
      }
    }
    // A damaged file's text need not be UTF-8; the message must still be made.
    ctx.error = "unknown value " + j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return false;
  }
  static nlohmann::json Write(const E& v, FieldWriteContext&) {
    if constexpr (NamedEnum<E>) {
      for (const auto& [name, value] : EnumEntries(E{})) {
        if (value == v) return name;
      }
    }
    return static_cast<int>(v);
  }
};

// Ref<Node> and Ref<Component kind>: resolved after the whole tree is built.
template <class T>
struct FieldCodec<Ref<T>> {
  static bool Read(const nlohmann::json& j, Ref<T>& v, FieldReadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    std::string path;
    ObjectId outside;
    if (!ReadObjectReference(j, ctx, path, outside)) return false;
    if (outside.slot != 0) {
      v = Ref<T>(static_cast<T*>(ResolveObject(outside)));
      return true;
    }
    Ref<T>* target = &v;
    ctx.fixups.push_back([target, path](FieldReadContext& c) {
      Node* node = ResolveNodePath(c, path);
      if (!node) return false;
      if constexpr (std::is_same_v<T, Node>) {
        *target = Ref<Node>(node);
      } else {
        T* component = FirstComponentOf<T>(*node);
        if (!component) {
          c.error = "node \"" + path + "\" has no such component";
          return false;
        }
        *target = Ref<T>(component);
      }
      return true;
    });
    return true;
  }
  static nlohmann::json Write(const Ref<T>& v, FieldWriteContext& ctx);
};

// Assets by name: const SpriteData*, const ClipData*, ...
template <class T>
struct FieldCodec<const T*, std::enable_if_t<!std::is_base_of_v<Object, T>>> {
  static bool Read(const nlohmann::json& j, const T*& v, FieldReadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
      v = nullptr;
      return true;
    }
    if (!j.is_string() || !ctx.assets) {
      ctx.error = "expected an asset name";
      return false;
    }
    v = static_cast<const T*>(FindAssetRaw(*ctx.assets, typeid(T), j.get<std::string>()));
    if (!v) {
      ctx.error = "missing asset \"" + j.get<std::string>() + "\"";
      return false;
    }
    return true;
  }
  static nlohmann::json Write(const T* const& v, FieldWriteContext& ctx) {
    if (!v || !ctx.assets) return nullptr;
    return AssetNameRaw(*ctx.assets, typeid(T), v);
  }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static bool Read(const nlohmann::json& j, std::vector<V>& v, FieldReadContext& ctx) {
    if (!j.is_array()) {
      ctx.error = "expected a list";
      return false;
    }
    v.clear();
    v.resize(j.size());  // sized first: fixups keep pointers into the elements
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!FieldCodec<V>::Read(j[i], v[i], ctx)) {
        ctx.error = "[" + std::to_string(i) + "]: " + ctx.error;
        return false;
      }
    }
    return true;
  }
  static nlohmann::json Write(const std::vector<V>& v, FieldWriteContext& ctx) {
    nlohmann::json out = nlohmann::json::array();
    for (const V& item : v) out.push_back(FieldCodec<V>::Write(item, ctx));
    return out;
  }
};

// Plain structs with named members, such as a particle system's emission settings.
template <class S>
class StructBuilder {
 public:
  template <class V>
  StructBuilder& Field(const char* name, V S::*member) {
    fields_.push_back({name,
                       [member](S& s, const nlohmann::json& j, FieldReadContext& ctx) {
                         return FieldCodec<V>::Read(j, s.*member, ctx);
                       },
                       [member](const S& s, FieldWriteContext& ctx) {
                         return FieldCodec<V>::Write(s.*member, ctx);
                       }});
    return *this;
  }
  struct Entry {
    const char* name;
    std::function<bool(S&, const nlohmann::json&, FieldReadContext&)> read;
    std::function<nlohmann::json(const S&, FieldWriteContext&)> write;
  };
  const std::vector<Entry>& fields() const { return fields_; }

 private:
  std::vector<Entry> fields_;
};

template <class S>
concept DescribedStruct = requires(StructBuilder<S>& b) {
  S::DescribeStruct(b);
};

template <DescribedStruct S>
struct FieldCodec<S> {
  static const StructBuilder<S>& Fields() {
    static const StructBuilder<S> fields = [] {
      StructBuilder<S> b;
      S::DescribeStruct(b);
      return b;
    }();
    return fields;
  }
  static bool Read(const nlohmann::json& j, S& v, FieldReadContext& ctx) {
    if (!j.is_object()) {
      ctx.error = "expected a map";
      return false;
    }
    for (const auto& [key, value] : j.items()) {
      bool known = false;
      for (const auto& f : Fields().fields()) {
        if (key == f.name) {
          known = true;
          if (!f.read(v, value, ctx)) {
            ctx.error = key + ": " + ctx.error;
            return false;
          }
        }
      }
      if (!known) {
        ctx.error = "unknown field \"" + key + "\"";
        return false;
      }
    }
    return true;
  }
  static nlohmann::json Write(const S& v, FieldWriteContext& ctx) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& f : Fields().fields()) out[f.name] = f.write(v, ctx);
    return out;
  }
};

}  // namespace engine
