#pragma once
// Handlers that write what they hear into a log, and a world whose input is fed by hand.
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_system.h"
#include "ui_fixture.h"

namespace engine::testing {

inline std::vector<std::string>* g_heard = nullptr;

struct Listener {
  virtual ~Listener() = default;
  virtual void Heard(const char* what, const PointerEvent* e) = 0;
};

template <class I>
struct Hears;
#define HEARS(Interface, Method, word)                               \
  template <>                                                        \
  struct Hears<Interface> : Interface, virtual Listener {            \
    void Method(const PointerEvent& e) override { Heard(word, &e); } \
  }
HEARS(IPointerEnter, OnPointerEnter, "enter");
HEARS(IPointerExit, OnPointerExit, "exit");
HEARS(IPointerDown, OnPointerDown, "down");
HEARS(IPointerUp, OnPointerUp, "up");
HEARS(IPointerClick, OnPointerClick, "click");
HEARS(IBeginDrag, OnBeginDrag, "begin");
HEARS(IDrag, OnDrag, "drag");
HEARS(IEndDrag, OnEndDrag, "end");
HEARS(IDrop, OnDrop, "drop");
#undef HEARS
template <>
struct Hears<ISelect> : ISelect, virtual Listener {
  void OnSelect() override { Heard("select", nullptr); }
};
template <>
struct Hears<ICancel> : ICancel, virtual Listener {
  void OnCancel() override { Heard("cancel", nullptr); }
};

// Logs "node:event" for each event of the listed interfaces.
template <class... I>
class Recorder : public Component, public Hears<I>... {
 public:
  PointerEvent last;
  void Heard(const char* what, const PointerEvent* e) override {
    if (e) last = *e;
    if (g_heard) g_heard->push_back(node().name() + ":" + what);
  }
};

using Button = Recorder<IPointerEnter, IPointerExit, IPointerDown, IPointerUp, IPointerClick>;
using Draggable = Recorder<IPointerEnter, IPointerExit, IPointerDown, IPointerUp, IPointerClick,
                           IBeginDrag, IDrag, IEndDrag, IDrop>;

class PointerTest : public UiTest {
 protected:
  PointerTest() {
    g_heard = &heard;
    world.System<PointerSystem>();
    input.BeginFrame();
  }
  ~PointerTest() override { g_heard = nullptr; }

  // A node with a touchable image of this size at this canvas position.
  Node& Touchable(std::string name, Node* parent, Vec2 position, Vec2 size) {
    Node& n = Box(std::move(name), parent, position, size);
    n.AddComponent<Image>();
    return n;
  }
  // Screen pixels of a canvas point (the screen is 1080 x 1920, one pixel a unit).
  static Vec2 Px(Vec2 canvas_point) { return canvas_point + Vec2(540, 960); }
  void Down(int finger, Vec2 at) { input.TouchDown(finger, Px(at).x, Px(at).y); }
  void MoveTo(int finger, Vec2 at) { input.TouchMove(finger, Px(at).x, Px(at).y); }
  void Up(int finger) { input.TouchUp(finger); }
  void Frame() {
    world.Step(1 / 60.0f);
    input.BeginFrame();
  }
  // What was heard since the last call.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  Input& input = world.System<Input>();
  PointerSystem& pointer = world.System<PointerSystem>();
  std::vector<std::string> heard;
};

using Lines = std::vector<std::string>;

}  // namespace engine::testing
