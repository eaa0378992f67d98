/*
 * Runs the chest show as a sequence of stages held in _boxType, which moves from InitChest through
 * Update, CardAllShow and ShowBt. _cardList and _cardObjList run in parallel, index by index, from
 * the moment InitChest fills them until GetBtFunc pays out. Awake must have found the child nodes
 * before InitChest hangs the chest and cards under them. Update paces the dealing by the chest's
 * animation and a timer, and each ShowCard call puts away one card and brings out the next, or
 * ends the dealing. The shared CanClick flag holds back the claim until the cards are laid out.
 */
#include "screens/gamebox_layer.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event_trigger_listener.h"
#include "framework/lauguage_mgr.h"
#include "framework/messenger.h"
#include "framework/resources_mgr.h"
#include "framework/scene_node_helper.h"
#include "framework/shared_random.h"
#include "merge/state/game_def.h"
#include "merge/state/game_ui_def.h"
#include "merge/state/merge_def.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "screens/screen_display.h"
#include "screens/screen_services.h"

namespace GameProject {
namespace {

using GameFrameWork::SceneNodeHelper::FindTheChildNode;
namespace Messenger = GameFrameWork::Messenger;

constexpr std::string_view kUiBundle = "merge_ui_1";
constexpr std::string_view kEffectBundle = "merge_effect_1";
constexpr const char* kCardTemplates[] = {"gamebox_item_coin", "gamebox_item_role",
                                          "gamebox_item_daimond"};
constexpr int kScene = 0;

// The chest model stands in "boxroot", large, and well in front of the cards.
const engine::Vec3 kChestPlace{0, -414, -300};
// Used both when the chest is made and again in Start, so a change here reaches both places.
constexpr float kChestScale = 300;
const engine::Vec3 kEffectPlace{0, 0.05f, 0};
const engine::Vec3 kGlowPlace{0, 0, 100};

// The chest opens at this share of its "show" state; cards come late in the current state.
constexpr float kOpenAt = 0.4f;
// Applies from the second card on; the first one comes as soon as the chest passes kOpenAt.
constexpr float kDealAt = 0.8f;
constexpr float kCardSeconds = 0.7f;
constexpr float kHurriedSpeed = 5;

// The layout of all cards: two rows of four.
constexpr int kColumns = 4;
// With the step of 254, a full row stands at -381, -127, 127 and 381, which is centred on zero.
constexpr float kFirstColumnX = -381;
constexpr float kColumnStep = 254;
constexpr float kRowStep = -320;
// Only the starting size of a laid-out card: its pop then runs to 1.05, 0.95 and finally 1.
constexpr float kLaidScale = 1.3f;
constexpr float kCardSpacing = 0.2f;
constexpr float kPopSeconds = 0.1f;
constexpr float kBoxRise = 500;
constexpr float kBoxRiseSeconds = 0.3f;
constexpr float kButtonGrowSeconds = 0.2f;

std::string Text(std::string_view id) {
  return GameFrameWork::LauguageMgr::GetInstance().ShowText(id);
}

// Does nothing if the child is missing or carries no text widget, so callers need no checks of
// their own.
void SetText(const engine::Node& parent, std::string_view child, const std::string& text) {
  engine::Node* node = FindTheChildNode(parent, child);
  if (engine::Text* widget = node != nullptr ? node->GetComponent<engine::Text>() : nullptr) {
    widget->text = text;
  }
}

const engine::NodeData* TemplateOf(std::string_view bundle, std::string_view name) {
  return GameFrameWork::ResourcesMgr::GetInstance().LoadResource<engine::NodeData>(
      bundle, name, false, true, false);
}

ChestDraws PlayerDraws() {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  // ChestDraws promises an inclusive upper end while the generator's Int leaves its own out, hence
  // to + 1: Range(0, 1) can give 0 or 1.
  return {
      .Range = [](int from, int to) { return GameFrameWork::SharedRandom().Int(from, to + 1); },
      .RandItem = [&data] { return static_cast<int>(data.RandItem(kScene)); },
      .RandItemByChest = [&data] { return static_cast<int>(data.RandItemByChest(kScene)); },
      .CanBuyItem = [&data] { return data.CanBuyItem(); },
  };
}

}  // namespace

void GameboxLayer::Awake() {
  ScreenDisplay::Apply(*this);
  boxroot = FindTheChildNode(node(), "boxroot");
  cardbottom = FindTheChildNode(node(), "cardbottom");
  getbt = FindTheChildNode(node(), "getbt");
  if (engine::Node* cardRoot = FindTheChildNode(node(), "cardshowroot")) {
    _cardRootAnimator = cardRoot->GetComponent<engine::Animator>();
  }
}

// Builds everything while the cards are still hidden. The order matters: the cards are drawn, then
// thinned to the free cells, and only then turned into objects, so that both lists match.
void GameboxLayer::InitChest(int type, int logicIndexTmp) {
  logicIndex = logicIndexTmp;
  SetText(node(), "titleStr", Text("Chest_" + std::to_string(type)));
  SetText(node(), "okstr", Text("bt_claim"));

  MergeGlobalData& data = MergeGlobalData::GetInstance();
  _cardList = DrawChestCards(type, data.GetMapAllItemOutput(kScene), PlayerDraws());

  // An unknown type still gets the first chest's model, though DrawChestCards gives it no cards.
  const int look = type >= 1 && type <= 4 ? type : 1;
  if (const engine::NodeData* chest = TemplateOf(kUiBundle, "chest_lv" + std::to_string(look))) {
    if (engine::Node* made = world().Instantiate(*chest, boxroot.get())) {
      made->set_name("chest");
      made->set_local_position(kChestPlace);
      made->set_local_scale(engine::Vec3(kChestScale));
      _chestObj = made;
      _chestAnimator = made->GetComponent<engine::Animator>();
    }
  }
  // The light hangs on this inner node of the model, or on the chest itself if the model has no
  // such node.
  engine::Node* dummy = _chestObj ? FindTheChildNode(*_chestObj, "Dummy008") : nullptr;
  const std::string effect = "merge_box_0" + std::to_string(look);
  if (const engine::NodeData* light = TemplateOf(kEffectBundle, effect)) {
    if (engine::Node* made =
            world().Instantiate(*light, dummy != nullptr ? dummy : _chestObj.get())) {
      made->set_local_position(kEffectPlace);
      made->SetActive(false);
      if (engine::Node* glow = FindTheChildNode(*made, "glow"))
        glow->set_local_position(kGlowPlace);
      _chestLightObj = made;
    }
  }

  FilterRoleCard(_cardList, data.GetNullItemTile());
  // A card whose object could not be made still adds an empty entry, which keeps the indexes of
  // the two lists equal.
  for (const CarType& card : _cardList) _cardObjList.emplace_back(MakeCard(card, cardbottom.get()));
  // Set last, because Update does nothing while the stage is kNotFilled.
  _boxType = kOpening;
}

// Returns null if the template or its instance is missing. The made card stays inactive until
// ShowCard brings it out.
engine::Node* GameboxLayer::MakeCard(const CarType& card, engine::Node* parent) {
  const int kind = card.type >= CarType::kCoins && card.type <= CarType::kGems ? card.type : 1;
  const engine::NodeData* data = TemplateOf(kUiBundle, kCardTemplates[kind - 1]);
  engine::Node* made = data != nullptr ? world().Instantiate(*data, parent) : nullptr;
  if (made == nullptr) return nullptr;
  switch (card.type) {
    case CarType::kGems:
      SetText(*made, "num", "+" + std::to_string(static_cast<int>(card.num)));
      break;
    case CarType::kRole: {
      engine::Node* icon = FindTheChildNode(*made, "roleicon");
      if (auto* image = icon != nullptr ? icon->GetComponent<engine::Image>() : nullptr) {
        image->sprite = MergeGlobalData::GetShopRoleItem(card.num);
        image->SetNativeSize();
      }
      SetText(*made, "lv", std::to_string(static_cast<int>(card.num)));
      break;
    }
    case CarType::kCoins:
      SetText(*made, "num", "+" + card.coins.GetShowPriceByChest());
      break;
    default:
      break;
  }
  made->SetActive(false);
  return made;
}

void GameboxLayer::Start() {
  // The chest dialog opened this screen with the scene paused, and left it the front it found.
  _front.Begin(*this, {.index = GameUIDef::BOXLAYER, .pausesScene = false, .restoresScene = true});
  // Blocks GetBtFunc, and so the back key too, until ShowBt sets the flag again.
  MergeGlobalData::GetInstance().CanClick = false;
  RigisterButtonObjectEvent(
      "getbt", [this](engine::Node& bt) { GetBtFunc(bt); }, true, engine::Vec3(1),
      GameFrameWork::EventTriggerType::ONCLICK);
  // Taps on the screen's root node go to ClickChestFunc, which either hurries the dealing or
  // claims, depending on the stage.
  GameFrameWork::EventTriggerListener::Get(node()).onClick = [this](engine::Node& n) {
    ClickChestFunc(n);
  };
  if (engine::Node* chest = _chestObj.get()) {
    chest->SetParent(boxroot.get(), false);
    chest->set_local_position(kChestPlace);
    chest->set_local_scale(engine::Vec3(kChestScale));
  }
  const MergeDef& def = MergeDef::GetInstance();
  if (def.IsFuLLScreen) {
    if (engine::Node* root = FindTheChildNode(node(), "root")) {
      root->set_local_scale(def.FullScreenScale);
    }
  }
}

// Opens the chest once, then deals a card whenever both the animation share and the timer allow
// it. The timer adds up only while the animation is past the threshold.
void GameboxLayer::Update(float dt) {
  engine::Animator* chest = _chestAnimator.get();
  if (_boxType == kNotFilled || chest == nullptr || !chest->active_and_enabled()) return;
  float threshold = kDealAt;
  if (_boxType == kOpening && chest->CurrentStateIs("show") && chest->normalized_time() > kOpenAt) {
    if (engine::Node* light = _chestLightObj.get()) light->SetActive(true);
    _boxType = kDealing;
    ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Open_Treasure_chest_01);
    // Lowers the bar for this one frame, so the next block runs at once. _showCarTime starts at 1
    // and _targetTime at 0.7, so the first card appears together with the light and the opening
    // sound.
    threshold = kOpenAt;
  }
  if (_boxType == kDealing && chest->normalized_time() > threshold) {
    _showCarTime += dt;
    if (_showCarTime >= _targetTime) {
      _showCarTime = 0;
      _targetTime = kCardSeconds;
      canClick = true;
      ShowCard();
    }
  }
}

// _curShowCard counts the cards dealt so far, so the card on show is at _curShowCard - 1. With
// three cards, the fourth call hides the third and moves on to CardAllShow; with none, the first
// call does so.
void GameboxLayer::ShowCard() {
  if (_curShowCard > 0) {
    if (engine::Node* last = _cardObjList[_curShowCard - 1].get()) {
      // Back under cardbottom with scale and rotation reset, the card can later be placed by
      // CardAllShow through local position alone.
      last->SetParent(cardbottom.get(), false);
      last->set_local_scale(engine::Vec3(1));
      last->set_local_rotation(engine::Quat(1, 0, 0, 0));
      last->SetActive(false);
    }
  }
  if (_curShowCard >= static_cast<int>(_cardObjList.size())) {
    CardAllShow();
    return;
  }
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Treasure_box_card_01);
  engine::Animator* cardRoot = _cardRootAnimator.get();
  // Undoes the faster speed that a tap may have set for the previous card.
  if (cardRoot != nullptr) cardRoot->speed = 1;
  if (engine::Node* card = _cardObjList[_curShowCard].get()) {
    card->SetParent(cardRoot != nullptr ? &cardRoot->node() : cardbottom.get(), false);
    card->set_local_scale(engine::Vec3(1));
    card->set_local_position(engine::Vec3(0));
    card->SetActive(true);
  }
  ++_curShowCard;
  if (cardRoot != nullptr) cardRoot->SetTrigger("click");
  // The counter has already gone up, so this skips the first card, which comes with the chest's
  // own opening.
  if (_curShowCard > 1) {
    if (engine::Animator* chest = _chestAnimator.get()) chest->SetTrigger("click");
  }
}

void GameboxLayer::ClickChestFunc(engine::Node&) {
  if (_boxType == kDealing && canClick) {
    if (engine::Animator* cardRoot = _cardRootAnimator.get()) cardRoot->speed = kHurriedSpeed;
    // The timer is now met on the next frame past the animation threshold. Clearing canClick
    // limits this to one tap per card, as Update sets it again with each deal.
    _targetTime = 0;
    canClick = false;
  } else if (_boxType == kClaimShown) {
    GetBtFunc(node());
  }
}

void GameboxLayer::CardAllShow() {
  // Leaving kDealing first stops Update from dealing further and makes taps do nothing until the
  // claim stage.
  _boxType = kLaidOut;
  const int count = static_cast<int>(_cardObjList.size());
  for (int k = 0; k < count; ++k) {
    engine::Node* card = _cardObjList[k].get();
    if (card == nullptr) continue;
    // A row that is not full stands in the middle.
    const int row = k / kColumns;
    const int inRow = std::min(kColumns, count - row * kColumns);
    // With five cards the second row holds one, so its column is 0 + 0.5 * 3 = 1.5 and x is -381 +
    // 254 * 1.5 = 0, at y -320.
    const float column =
        static_cast<float>(k % kColumns) + 0.5f * static_cast<float>(kColumns - inRow);
    const float x = kFirstColumnX + kColumnStep * column;
    const float y = kRowStep * static_cast<float>(row);
    card->set_local_scale(engine::Vec3(kLaidScale));
    card->set_local_position({x, y, 0});
    // The pop runs later, so it holds a Ref and checks it again instead of keeping a raw pointer.
    engine::Ref<engine::Node> ref = card;
    Invoke(kCardSpacing * static_cast<float>(k), [ref] {
      engine::Node* shown = ref.get();
      if (shown == nullptr) return;
      shown->SetActive(true);
      if (engine::Node* par = FindTheChildNode(*shown, "par")) par->SetActive(true);
      engine::Tween::Sequence(*shown)
          .Append(engine::Tween::Scale(*shown, 1.05f, kPopSeconds))
          .Append(engine::Tween::Scale(*shown, 0.95f, kPopSeconds))
          .Append(engine::Tween::Scale(*shown, 1.0f, kPopSeconds));
    });
  }
  if (engine::Node* box = boxroot.get()) {
    engine::Tween::LocalMove(*box, box->local_position() + engine::Vec3(0, kBoxRise, 0),
                             kBoxRiseSeconds)
        .Ease(engine::Easing::InOutCubic);
  }
  if (engine::Node* light = _chestLightObj.get()) light->SetActive(false);
  // Comes one spacing after the last card starts: with five cards the last pops at 0.8 s and the
  // button at 1.0 s.
  Invoke(kCardSpacing * static_cast<float>(count), [this] { ShowBt(); });
}

void GameboxLayer::ShowBt() {
  if (engine::Node* bt = getbt.get()) {
    bt->SetActive(true);
    // The stage changes only when the button has grown, so taps beside it wait those 0.2 s, while
    // the button itself works as soon as CanClick is set below.
    engine::Tween::Scale(*bt, 1.0f, kButtonGrowSeconds)
        .Ease(engine::Easing::InOutCubic)
        .OnComplete([this] { _boxType = kClaimShown; });
  } else {
    _boxType = kClaimShown;
  }
  MergeGlobalData::GetInstance().CanClick = true;
}

// Pays out the whole hand in one go, reached from the button, a tap on the screen or the back key.
// The per-card messages carry positions or levels, while coins and gems are summed here and saved
// once after the loop.
void GameboxLayer::GetBtFunc(engine::Node&) {
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  // CanClick is tested first, so a press that comes too early does not reach StartClosing and a
  // later claim can still go through.
  if (!data.CanClick || !_front.StartClosing()) return;
  MergeCoin coinsAdded(0.0f, MergeCoin::kNoUnit);
  int gemsAdded = 0;
  for (std::size_t i = 0; i < _cardList.size(); ++i) {
    const CarType& card = _cardList[i];
    engine::Node* obj = i < _cardObjList.size() ? _cardObjList[i].get() : nullptr;
    // A card without an object still pays; its reward then starts from the screen's own position.
    const engine::Vec3 at = obj != nullptr ? obj->position() : node().position();
    switch (card.type) {
      case CarType::kGems:
        Messenger::Broadcast(MergeMsg::MSG_GAMEBOX_DAIMOND, at, card.num);
        gemsAdded += static_cast<int>(card.num);
        break;
      case CarType::kRole:
        Messenger::Broadcast(MergeMsg::MSG_GAMEBOX_ROLE,
                             static_cast<GameDef::MergeItemType>(static_cast<int>(card.num)));
        break;
      case CarType::kCoins:
        Messenger::Broadcast(MergeMsg::MSG_GAMEBOX_GETCOIN_AINM, at);
        coinsAdded = coinsAdded + card.coins;
        break;
      default:
        break;
    }
  }
  // Read before saving, because the message below passes the old balance and the gain separately.
  // With 100 coins and a gain of 30, it carries 100 and 30 while 130 is already saved.
  const MergeCoin before = data.GetPlayerCoins();
  data.SavePlayerCoins(before + coinsAdded);
  data.SavePlayDiamond(data.GetPlayDiamond() + gemsAdded);
  Messenger::Broadcast(MergeMsg::MSG_MERGE_GAEMBOX_ALL_COINS_DAIMNOD_BACK, before, coinsAdded,
                       gemsAdded);
  Messenger::Broadcast(MergeMsg::MSG_MERGE_GAEMBOX_BACK);
  ScreenServices::GetInstance().PlaySound(GameDef::Audio_UI_Button_01);
  CloseFunc();
}

void GameboxLayer::CloseFunc() {
  // The slot's chest is reported for hiding only if Finish succeeds.
  if (!_front.Finish(*this)) return;
  Messenger::Broadcast(MergeMsg::MSG_HIDE_GAME_CHEST, logicIndex);
}

// Back counts as a claim, not a cancel, and is ignored while CanClick is false.
void GameboxLayer::BackMsg() {
  engine::LogInfo("BackMsg_GameboxLayer");
  GetBtFunc(node());
}

}  // namespace GameProject
