#pragma once
// Component types by name, with their fields and their methods callable by name. Content sets
// fields by name when a template is instantiated; a live node is copied through the same fields.
//
//   class Spinner : public Component {
//    public:
//     float speed = 90;
//     Ref<Node> target;
//     void Flip();
//     static void Describe(TypeBuilder<Spinner>& t) {
//       t.Field("speed", &Spinner::speed).Field("target", &Spinner::target);
//       t.Method("Flip", &Spinner::Flip);
//     }
//   };
//   world.types().Add<Spinner>("Spinner");
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/field_codec.h"

namespace engine {

class Component;
class Node;

struct FieldInfo {
  std::string name;
  // Sets the field from content; false with ctx.error filled when the value does not fit.
  std::function<bool(Component&, const nlohmann::json&, FieldReadContext&)> read;
  std::function<nlohmann::json(const Component&, FieldWriteContext&)> write;
};

struct MethodInfo {
  std::string name;
  std::function<void(Component&)> call;               // without an argument
  std::function<void(Component&, float)> call_float;  // with one float argument
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<Component&(Node&)> add;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  const ComponentType* base = nullptr;  // fields and methods of the base type apply too

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}

  template <class V, class C>
  TypeBuilder& Field(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    type_.fields.push_back(
        FieldInfo{std::move(name),
                  [member](Component& c, const nlohmann::json& j, FieldReadContext& ctx) {
                    return FieldCodec<V>::Read(j, static_cast<T&>(c).*member, ctx);
                  },
                  [member](const Component& c, FieldWriteContext& ctx) {
                    return FieldCodec<V>::Write(static_cast<const T&>(c).*member, ctx);
                  }});
    return *this;
  }
  template <class C>
  TypeBuilder& Method(std::string name, void (C::*method)()) {
    MethodInfo& info = FindOrAddMethod(std::move(name));
    info.call = [method](Component& c) { (static_cast<T&>(c).*method)(); };
    return *this;
  }
  template <class C>
  TypeBuilder& Method(std::string name, void (C::*method)(float)) {
    MethodInfo& info = FindOrAddMethod(std::move(name));
    info.call_float = [method](Component& c, float v) { (static_cast<T&>(c).*method)(v); };
    return *this;
  }

 private:
  MethodInfo& FindOrAddMethod(std::string name) {
    for (MethodInfo& m : type_.methods) {
      if (m.name == name) return m;
    }
    type_.methods.push_back(MethodInfo{std::move(name), {}, {}});
    return type_.methods.back();
  }
  ComponentType& type_;
};

class TypeRegistry {
 public:
  TypeRegistry();
  ~TypeRegistry();
  // Registers T under name. T is default-constructible; T::Describe(TypeBuilder<T>&) is used when
  // present. Base names a registered base whose fields and methods T shares.
  template <class T>
  void Add(std::string name, std::string_view base = {});
  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index type) const;
  std::vector<const ComponentType*> All() const;

 private:
  ComponentType& NewType(std::string name, std::type_index type, std::string_view base);
  std::vector<std::unique_ptr<ComponentType>> types_;
};

}  // namespace engine

#include "engine/scene/type_registry_inl.h"
