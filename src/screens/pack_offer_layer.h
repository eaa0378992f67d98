#pragma once
// The two limited-time offers, each a popup of its own: the starter pack (gems with no-ads, or
// more gems where no-ads is not offered) and the advance pack (gems with the permanent boost, or
// more gems when the boost is owned already). Each shows its contents, the price beside the
// price of its parts bought alone, and the time the offer has left. Buying asks the store; the
// offer grants the result itself only while no popup is in front, that is, when it was not opened
// from the gem store, which then grants it. Both close at once and take no press after that; the
// close resumes the scene unless the offer was opened over another popup, which keeps it paused.
#include <string_view>

#include "engine/core/math.h"
#include "framework/base_ui_form.h"
#include "merge/state/merge_def.h"
#include "screens/kit/popup_front.h"

namespace engine {
class Text;
}

namespace GameProject {

class PackOfferLayer : public GameFrameWork::BaseUIForm {
 public:
  // What tells the two offers apart.
  struct Offer {
    MergeDef::IAP_ITEM_ID product;
    MergeDef::IAP_ITEM_ID referencePrice;
    int countdown;                // 1 starter, 2 advance
    std::string_view title;       // text id
    std::string_view extraGroup;  // the second content, left out when it is not offered
    std::string_view extraName;   // text id naming the second content
    int moreGems;                 // the gems when the second content is left out
    engine::Vec3 gemsPlace;       // "daimond" then, at kAloneScale
    engine::Vec3 gemIconPlace;    // "daimondIcon" then, at kAloneScale
  };

  void BuyFunc(engine::Node& button);
  void CloseFunc(engine::Node& button);
  void BackMsg() override;

  int getDiamond = 1500;

 protected:
  explicit PackOfferLayer(const Offer& offer) : _offer(offer) {}
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

  // Whether the second content is part of this offer (no-ads offered, boost not owned).
  virtual bool WithExtra() const = 0;
  // The saved effects of a grant beyond the gems; then the messages that follow the gem show.
  virtual void SaveGrant() const = 0;
  virtual void AfterGrant() const = 0;

 private:
  void Grant();
  void Close();

  const Offer& _offer;
  engine::Text* _timeStr = nullptr;
  ScreenKit::PopupFront _front;
};

class StarterPackLayer : public PackOfferLayer {
 public:
  StarterPackLayer();

 protected:
  bool WithExtra() const override;
  void SaveGrant() const override;
  void AfterGrant() const override;
};

// Nothing in the game offers it yet; it behaves as the starter pack does.
class AdvancePackLayer : public PackOfferLayer {
 public:
  AdvancePackLayer();

 protected:
  bool WithExtra() const override;
  void SaveGrant() const override;
  void AfterGrant() const override;
};

}  // namespace GameProject
