#pragma once
// Objects of the scene (nodes and components) and the generation-checked references that game
// code keeps to them. A reference reads as empty from the moment its object is destroyed.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

struct ObjectId {
  std::uint32_t slot = 0;  // 0 is never used
  std::uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  ObjectId id() const { return id_; }
  // True from the moment Destroy was called on it (or on a node above it).
  bool destroyed() const { return destroyed_; }

 private:
  friend class World;
  ObjectId id_;
  bool destroyed_ = false;
};

// Resolves an id in the running world; nullptr once the object is destroyed or with no world.
Object* ResolveObject(ObjectId id);

// Thrown when an empty reference is used for anything but a test, a reset or a destroy.
class DeadReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? object->id() : ObjectId{}) {}
  Ref(T& object) : id_(object.id()) {}
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : id_(other.id()) {}

  // nullptr once the object is gone.
  T* get() const { return static_cast<T*>(ResolveObject(id_)); }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  void reset() { id_ = {}; }
  ObjectId id() const { return id_; }
  bool operator==(const Ref& other) const { return id_ == other.id_; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T& Checked() const {
    T* object = get();
    if (!object) throw DeadReference("use of an empty reference");
    return *object;
  }
  ObjectId id_;
};

}  // namespace engine
