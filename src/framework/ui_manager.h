#pragma once
// Shows and closes the game's screens (forms) by name. A form is made from a template of an
// already loaded bundle on its first show, cached, and placed under the canvas node of its form
// type. Its show mode decides what else changes: Normal forms are shown side by side, forms of
// ReverseChange cover one another on a stack, and a HideOther form hides all others while shown.
// Every shown form that takes the back key registers "<form name>_backMsg" on the message bus;
// the back key triggers the message of the most recently shown such form. Main thread only;
// every show and close has run the forms' operations when it returns.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "framework/base_ui_form.h"
#include "framework/config_manager_by_json.h"

namespace GameFrameWork {

class UIManager : public engine::Component {
 public:
  // The manager; the first call makes the node "_UIManager", instantiates the canvas "UICanvas"
  // of the bundle "merge_ui_1" (which must be loaded) and reads the form registry.
  static UIManager& GetInstance();

  // Shows the form whose template lies in the multi-asset bundle `uiResPath`; its node, also
  // when it was shown already, or nullptr when it cannot be made.
  engine::Node* ShowUIForms(std::string_view uiFormName, std::string_view uiResPath);
  // Hides the named form and keeps it cached.
  void CloseUIForms(std::string_view uiFormName);
  // Closes the named form, drops it from the cache and destroys it.
  void CloseUIFormsAndClearCatch(std::string_view uiFormName);

  // What is shown, for callers that need to know and for tests.
  std::vector<std::string> StackNames() const;
  const std::vector<std::string>& BackMessages() const { return _BackMsgList; }
  bool IsCached(std::string_view uiFormName) const { return _DicALLUIForms.contains(uiFormName); }
  bool IsShown(std::string_view uiFormName) const {
    return _DicCurrentShowUIForms.contains(uiFormName);
  }

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  using FormRef = engine::Ref<BaseUIForm>;
  using FormTable = std::map<std::string, FormRef, std::less<>>;

  BaseUIForm* LoadFormsToAllUIFormsCatch(const std::string& name, std::string_view bundle);
  bool ShowByMode(BaseUIForm& form, const std::string& name);
  void Close(std::string_view uiFormName, bool clearCache);
  void CloseStacked(BaseUIForm& form, bool clearCache);
  void CloseHideOther(BaseUIForm& form, const std::string& name, bool clearCache);
  static void HideOrRemove(BaseUIForm& form, bool clearCache);
  void RegisterBackMsg(BaseUIForm& form, const std::string& name);
  void RemoveBackMsg(const BaseUIForm& form, std::string_view name);

  KeyValueTable _DicFormsPaths;
  FormTable _DicALLUIForms;
  FormTable _DicCurrentShowUIForms;
  std::vector<FormRef> _StaCurrentUIForms;  // the top is the last
  std::vector<std::string> _BackMsgList;    // oldest first
  engine::Ref<engine::Node> _TraCanvasTransfrom;
  engine::Ref<engine::Node> _TraNormal;
  engine::Ref<engine::Node> _TraFixed;
  engine::Ref<engine::Node> _TraPopUp;
  engine::Ref<engine::Node> _TraUIScripts;
};

}  // namespace GameFrameWork
