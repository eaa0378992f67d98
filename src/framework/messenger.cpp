/*
 * Holds the table behind the message bus, from each name to its listener list and signature. The
 * templates in the header call the functions here to find or create a list, then cast it to its
 * typed form; the signature checks here are what make that cast valid. The table is reached
 * through RunInstance and created on first use. Nothing here takes a lock around the table, so its
 * users must stay on one thread.
 */
#include "framework/messenger.h"

#include <atomic>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/run_scope.h"

namespace GameFrameWork {

namespace {

// Marks the bus's scene object to survive scene loads; it has no other behaviour.
class MessengerHelper : public engine::Component {
 protected:
  void Awake() override { node().KeepAcrossScenes(); }
};

// Together with std::equal_to<>, is_transparent lets the table be searched by string_view without
// building a std::string for each lookup.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return std::hash<std::string_view>()(name);
  }
};

// The signature is fixed by the first listener added under a name and must match the concrete type
// behind `list`.
struct Entry {
  std::type_index signature;
  std::unique_ptr<msg_detail::ListenerListBase> list;
};

// The message table of the run: name to listeners. The first use also makes the bus's scene
// object "MessengerHelper" when a world runs.
class MessageTable {
 public:
  MessageTable() {
    world_ = engine::World::Current();
    // Without a running world there is no scene object, but the entries still work.
    if (world_ == nullptr) return;
    engine::Node& node = world_->NewNode("MessengerHelper");
    node.AddComponent<MessengerHelper>();
    helper_ = node;
  }
  ~MessageTable() {
    // The stored world is compared with the current one before it is used, so a world that has
    // since been replaced is not touched through the old pointer.
    if (world_ != nullptr && engine::World::Current() == world_) world_->Destroy(helper_);
  }
  MessageTable(const MessageTable&) = delete;
  MessageTable& operator=(const MessageTable&) = delete;

  std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries;

 private:
  engine::World* world_ = nullptr;
  engine::Ref<engine::Node> helper_;
};

MessageTable& Table() { return RunInstance<MessageTable>(); }

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return quoted;
}

}  // namespace

std::uint64_t msg_detail::NextUniqueListener() {
  static std::atomic<std::uint64_t> next{1};
  // Counting starts at 1, so 0 is not handed out as an id; the atomic increment keeps ids distinct
  // even across threads.
  return next++;
}

msg_detail::ListenerListBase& msg_detail::ListForAdd(std::string_view eventType,
                                                     std::type_index signature,
                                                     const std::string& signature_name,
                                                     std::unique_ptr<ListenerListBase> (*make)()) {
  auto& entries = Table().entries;
  auto found = entries.find(eventType);
  if (found == entries.end()) {
    // make runs just for a new name and must build the list type that `signature` describes.
    found = entries.emplace(std::string(eventType), Entry{signature, make()}).first;
  }
  Entry& entry = found->second;
  // If the first listener of a name took an int, adding one that takes a double under that name
  // throws here, before anything is appended.
  if (entry.signature != signature) {
    throw Messenger::ListenerException(
        "Attempting to add listener with inconsistent signature for event type " +
        std::string(eventType) + ". Current listeners have type " + entry.list->signature_name() +
        " and listener being added has type " + signature_name);
  }
  return *entry.list;
}

msg_detail::ListenerListBase& msg_detail::ListForRemove(std::string_view eventType,
                                                        std::type_index signature,
                                                        const std::string& signature_name) {
  auto& entries = Table().entries;
  auto found = entries.find(eventType);
  if (found == entries.end()) {
    throw Messenger::ListenerException("Attempting to remove listener for type " +
                                       Quoted(eventType) +
                                       " but Messenger doesn't know about this event type.");
  }
  Entry& entry = found->second;
  // Checked before the signature, so an empty list is reported as having no listener even when the
  // types differ too.
  if (entry.list->empty()) {
    throw Messenger::ListenerException("Attempting to remove listener with for event type " +
                                       Quoted(eventType) + " but current listener is null.");
  }
  if (entry.signature != signature) {
    throw Messenger::ListenerException(
        "Attempting to remove listener with inconsistent signature for event type " +
        std::string(eventType) + ". Current listeners have type " + entry.list->signature_name() +
        " and listener being removed has type " + signature_name);
  }
  return *entry.list;
}

void msg_detail::DropIfEmpty(std::string_view eventType) {
  auto& entries = Table().entries;
  auto found = entries.find(eventType);
  // Erasing the entry also forgets its signature, so the name can next be used with other argument
  // types. The erased list is destroyed, so references from ListForAdd or ListForRemove must not
  // be used afterwards.
  if (found != entries.end() && found->second.list->empty()) entries.erase(found);
}

msg_detail::ListenerListBase* msg_detail::ListForBroadcast(std::string_view eventType,
                                                           std::type_index signature) {
  auto& entries = Table().entries;
  auto found = entries.find(eventType);
  if (found == entries.end()) return nullptr;
  if (found->second.signature != signature) {
    throw Messenger::BroadcastException(
        "Broadcasting message " + Quoted(eventType) +
        " but listeners have a different signature than the broadcaster.");
  }
  // The table keeps ownership. A listener may remove the entry during delivery, which is why
  // Broadcast copies the listeners before calling the first one.
  return found->second.list.get();
}

void Messenger::OnListenerRemovedAll(std::string_view eventType) {
  auto& entries = Table().entries;
  auto found = entries.find(eventType);
  // An unknown name is ignored, unlike in ListForRemove. A delivery already under way still
  // reaches its remaining listeners, as it runs on its own copy.
  if (found != entries.end()) entries.erase(found);
}

}  // namespace GameFrameWork
