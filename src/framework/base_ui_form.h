#pragma once
// The base of every screen. The form manager shows, hides, covers and destroys a form through
// these operations; a screen fills CurrentUIType when it is created, binds its buttons by child
// name, and overrides the hooks it needs (the back key, a refresh on re-show, after re-display).
// A PopUp form raises the shared modal mask when displayed and lowers it when hidden or removed.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/event_trigger_listener.h"
#include "framework/sys_define.h"

namespace GameFrameWork {

// Which handler of a control's listener a binding sets; other values set none.
enum class EventTriggerType : std::uint8_t {
  ONCLICK = 1,
  ONDOWN = 2,
  ONENTER = 3,
  ONEXIT = 4,
  ONUP = 5,
  ONSELECT = 6,
  ONUPDATESELECT = 7,
};

class BaseUIForm : public engine::Component {
 public:
  UIType& CurrentUIType() { return _CurrentUIType; }
  const UIType& CurrentUIType() const { return _CurrentUIType; }

  // Activates the node; a PopUp form then raises the mask under itself.
  virtual void Display();
  // Deactivates the node; a PopUp form then lowers the mask.
  virtual void Hiding();
  // Activates the node, raises the mask for a PopUp form, then RedisplaySet.
  virtual void Redisplay();
  // Deactivates the node and leaves the mask as it is (a stacked form covers this one).
  virtual void Freeze();
  // Lowers the mask for a PopUp form, then destroys the node.
  virtual void Remove();
  // The answer to the back key.
  virtual void BackMsg() {}
  // Called each time the form is shown again from the cache, before it is displayed.
  virtual void UpdateContent() {}
  // Called at the end of Redisplay.
  virtual void RedisplaySet() {}

  // Binds the control named `buttonName` below the form: sets the handler `type` names and the
  // press animation (rest scale btSc, or the control's scale now for the zero vector). A name
  // that matches nothing binds nothing.
  void RigisterButtonObjectEvent(std::string_view buttonName,
                                 EventTriggerListener::eventFunc delHandle, bool ifHaveBtAnimTmp,
                                 engine::Vec3 btSc, EventTriggerType type);

  // Hides the form and keeps it cached.
  void CloseUIForm();
  // Closes the form, drops it from the cache and destroys it.
  void RemoveUIForm();
  // The name the form closes itself by: its registered type name, after the first "." if any.
  std::string FormName() const;

 private:
  UIType _CurrentUIType;
};

}  // namespace GameFrameWork
