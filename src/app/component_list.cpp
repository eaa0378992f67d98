/*
 * Fills the engine's type registry with the game's classes, pairing each C++ type with a string
 * name. It is one straight run with no conditions and no state of its own, so its whole effect
 * lies in the registry passed in. Where a second string is given it names a base class, and each
 * base named this way has been added earlier in the run. The compiler checks the type but neither
 * string, so a misspelt name still builds.
 */
#include "app/component_list.h"

#include "app/game_init.h"
#include "app/game_run.h"
#include "app/loading_layer.h"
#include "app/logo_layer.h"
#include "engine/scene/type_registry.h"
#include "framework/ab_audio_distance_mono.h"
#include "framework/base_ui_form.h"
#include "framework/event_trigger_listener.h"
#include "framework/scroll_content.h"
#include "framework/text_mesh_adpter.h"
#include "framework/ui_manager.h"
#include "framework/ui_mask_mgr.h"
#include "merge/board/merge_base_item.h"
#include "merge/board/merge_layer.h"
#include "merge/board/merge_play.h"
#include "merge/board/next_unlock_tile.h"
#include "mining/bird_system.h"
#include "mining/box_dragon_system.h"
#include "mining/butter_fly_logic.h"
#include "mining/camera_rotate.h"
#include "mining/camera_scene_input.h"
#include "mining/charactor_auto_rotate.h"
#include "mining/chest_box_base.h"
#include "mining/collect_worker_bd_mono.h"
#include "mining/curve_mono.h"
#include "mining/flag_rotate_mono.h"
#include "mining/whale_unit.h"
#include "mining/worker_dragon_system.h"
#include "platform_sdk/services/my_sdk_tool.h"
#include "screens/ask_chest_open_layer.h"
#include "screens/boost_layer.h"
#include "screens/bouns_scroll_main.h"
#include "screens/exit_layer.h"
#include "screens/game_bottom_layer.h"
#include "screens/game_main_layer.h"
#include "screens/gamebox_layer.h"
#include "screens/get_coin_andd_daimond_anim.h"
#include "screens/in_out_show_anim.h"
#include "screens/item_scroll_main.h"
#include "screens/level_up_layer.h"
#include "screens/miner_list_layer.h"
#include "screens/nomore_gems_layer.h"
#include "screens/off_line_reward_layer.h"
#include "screens/pack_offer_layer.h"
#include "screens/remove_item_tip_layer.h"
#include "screens/role_detial_layer.h"
#include "screens/role_state.h"
#include "screens/set_layer.h"
#include "screens/shop_layer.h"
#include "screens/store_layer.h"
#include "screens/store_scroll_main.h"
#include "tutorial/circle_mask.h"
#include "tutorial/guide_overlays.h"
#include "tutorial/highlight_mask.h"
#include "workers/bill_board.h"
#include "workers/collect_path.h"
#include "workers/effect_unit.h"
#include "workers/worker_config.h"

// Adds to the caller's registry in place. A new class needs its header included above and a line
// here, placed after its base if it names one. The using lines let framework and game classes be
// written bare, while those in CollectLogic keep the qualifier on the type and drop it from the
// string.
void RegisterGameTypes(engine::TypeRegistry& types) {
  using namespace GameFrameWork;
  using namespace GameProject;
  // The framework.
  types.Add<EventTriggerListener>("EventTriggerListener");
  // The screens below refer to this entry by its string, so renaming it means changing their
  // second arguments too.
  types.Add<BaseUIForm>("BaseUIForm");
  types.Add<UIManager>("UIManager");
  types.Add<UIMaskMgr>("UIMaskMgr");
  types.Add<ScrollContent>("ScrollContent");
  types.Add<ScrollItem>("ScrollItem");
  types.Add<TextMeshAdpter>("TextMeshAdpter");
  types.Add<ABAudioDistanceMono>("ABAudioDistanceMono");
  // Start-up, loading and the main loop.
  types.Add<GameInit>("GameInit");
  types.Add<LogoLayer>("LogoLayer");
  types.Add<LoadingLayer>("LoadingLayer");
  types.Add<GameRun>("GameRun");
  // The merge board.
  types.Add<MergeLayer>("MergeLayer", "BaseUIForm");
  // The board's working parts are added by name alone; only MergeLayer, the form itself, names a
  // base.
  types.Add<MergePlay>("MergePlay");
  types.Add<MergeBaseItem>("MergeBaseItem");
  types.Add<NextUnlockTile>("NextUnlockTile");
  // The screens.
  types.Add<InOutShowAnim>("InOutShowAnim");
  types.Add<ExitLayer>("ExitLayer", "BaseUIForm");
  types.Add<GameBottomLayer>("GameBottomLayer", "BaseUIForm");
  types.Add<GameMainLayer>("GameMainLayer", "BaseUIForm");
  // Each string repeats its class's spelling exactly, odd ones included. Correcting a class name
  // does not change the string, and correcting the string alone changes the name the type is
  // registered under.
  types.Add<GetCoinAnddDaimondAnim>("GetCoinAnddDaimondAnim");
  types.Add<AskChestOpenLayer>("AskChestOpenLayer", "BaseUIForm");
  types.Add<GameboxLayer>("GameboxLayer", "BaseUIForm");
  types.Add<BoostLayer>("BoostLayer", "BaseUIForm");
  types.Add<StoreLayer>("StoreLayer", "BaseUIForm");
  // The scrolling parts of the screens, here and further down, name no base, unlike the layers
  // they are listed among.
  types.Add<StoreScrollMain>("StoreScrollMain");
  types.Add<StarterPackLayer>("StarterPackLayer", "BaseUIForm");
  types.Add<AdvancePackLayer>("AdvancePackLayer", "BaseUIForm");
  types.Add<NomoreGemsLayer>("NomoreGemsLayer", "BaseUIForm");
  types.Add<MinerListLayer>("MinerListLayer", "BaseUIForm");
  types.Add<MinerScrollMain>("MinerScrollMain");
  types.Add<OffLineRewardLayer>("OffLineRewardLayer", "BaseUIForm");
  types.Add<LevelUpLayer>("LevelUpLayer", "BaseUIForm");
  types.Add<RoleDetialLayer>("RoleDetialLayer", "BaseUIForm");
  types.Add<RoleState>("RoleState");
  types.Add<SetLayer>("SetLayer", "BaseUIForm");
  types.Add<RemoveItemTipLayer>("RemoveItemTipLayer", "BaseUIForm");
  types.Add<ShopLayer>("ShopLayer", "BaseUIForm");
  types.Add<ItemScrollMain>("ItemScrollMain");
  types.Add<BounsScrollMain>("BounsScrollMain");
  // The tutorial's spotlights.
  types.Add<CircleMask>("CircleMask", "BaseUIForm");
  // Names its nearest base rather than BaseUIForm, which makes a chain of two steps:
  // CircleMaskForShop to CircleMask to BaseUIForm. CircleMask therefore has to keep its own base
  // argument.
  types.Add<CircleMaskForShop>("CircleMaskForShop", "CircleMask");
  types.Add<HighlightMaskLayer>("HighlightMaskLayer", "BaseUIForm");
  // The same two-step chain, through HighlightMaskLayer.
  types.Add<HighlightMaskForshopLayer>("HighlightMaskForshopLayer", "HighlightMaskLayer");
  // A separate type from HighlightMaskLayer despite the close name, and added without a base.
  types.Add<HighlightMask>("HighlightMask");
  // The tutorial's overlays over the mining scene.
  types.Add<GuidecoinTip>("GuidecoinTip", "BaseUIForm");
  types.Add<GuideSwipeScene>("GuideSwipeScene", "BaseUIForm");
  types.Add<GuideRotateScene>("GuideRotateScene", "BaseUIForm");
  // The mining scene.
  types.Add<CollectLogic::CameraRotate>("CameraRotate");
  // The strings carry no namespace, so CollectLogic classes share one set of names with everything
  // added above. A new class here needs a name that differs from those as well.
  types.Add<CollectLogic::CameraSceneInput>("CameraSceneInput");
  types.Add<CollectLogic::CameraFixedPos>("CameraFixedPos");
  types.Add<CollectLogic::ChestBoxMono>("ChestBoxMono");
  types.Add<CollectLogic::CurveMono>("CurveMono");
  types.Add<CollectLogic::FlagRotateMono>("FlagRotateMono");
  types.Add<CollectLogic::AutoRotate>("AutoRotate");
  types.Add<CollectLogic::CharactorAutoRotate>("CharactorAutoRotate");
  types.Add<CollectLogic::WorkerDragonSystem>("WorkerDragonSystem");
  types.Add<CollectLogic::WorkerDragonUnit>("WorkerDragonUnit");
  types.Add<CollectLogic::DragonAnimationCtrl>("DragonAnimationCtrl");
  types.Add<CollectLogic::BoxDragonSystem>("BoxDragonSystem");
  types.Add<CollectLogic::BonusPoint>("BonusPoint");
  types.Add<CollectLogic::CollectWorkerBDMono>("CollectWorkerBDMono");
  // The island's birds, butterflies and whale.
  types.Add<CollectLogic::BirdSystem>("BirdSystem");
  types.Add<CollectLogic::ButterFlyPath>("ButterFlyPath");
  types.Add<CollectLogic::ButterFlyPausePoint>("ButterFlyPausePoint");
  types.Add<CollectLogic::ButterFlyLogic>("ButterFlyLogic");
  types.Add<CollectLogic::WhaleUnit>("WhaleUnit");
  // The small first letter matches the class; the string keeps it as it stands.
  types.Add<CollectLogic::whaleAnimationEvent>("whaleAnimationEvent");
  // The workers and their routes.
  types.Add<CollectLogic::CollectPathFragmentMono>("CollectPathFragmentMono");
  types.Add<CollectLogic::EffectUnit>("EffectUnit");
  types.Add<CollectLogic::BillBoard>("BillBoard");
  types.Add<CollectLogic::WorkerConfig>("WorkerConfig");
  types.Add<CollectLogic::HandCartAttachStone>("HandCartAttachStone");
  // The platform services.
  types.Add<MySdkTool>("MySdkTool");
}
