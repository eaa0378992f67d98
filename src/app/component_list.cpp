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
#include "screens/shop_layer.h"
#include "tutorial/circle_mask.h"
#include "tutorial/highlight_mask.h"

void RegisterGameTypes(engine::TypeRegistry& types) {
  using namespace GameFrameWork;
  using namespace GameProject;
  // The framework.
  types.Add<EventTriggerListener>("EventTriggerListener");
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
  types.Add<MergePlay>("MergePlay");
  types.Add<MergeBaseItem>("MergeBaseItem");
  types.Add<NextUnlockTile>("NextUnlockTile");
  // The screens.
  types.Add<InOutShowAnim>("InOutShowAnim");
  types.Add<ExitLayer>("ExitLayer", "BaseUIForm");
  types.Add<GameBottomLayer>("GameBottomLayer", "BaseUIForm");
  types.Add<GameMainLayer>("GameMainLayer", "BaseUIForm");
  types.Add<GetCoinAnddDaimondAnim>("GetCoinAnddDaimondAnim");
  types.Add<AskChestOpenLayer>("AskChestOpenLayer", "BaseUIForm");
  types.Add<GameboxLayer>("GameboxLayer", "BaseUIForm");
  types.Add<BoostLayer>("BoostLayer", "BaseUIForm");
  types.Add<ShopLayer>("ShopLayer", "BaseUIForm");
  types.Add<ItemScrollMain>("ItemScrollMain");
  types.Add<BounsScrollMain>("BounsScrollMain");
  // The tutorial's spotlights.
  types.Add<CircleMask>("CircleMask", "BaseUIForm");
  types.Add<CircleMaskForShop>("CircleMaskForShop", "CircleMask");
  types.Add<HighlightMaskLayer>("HighlightMaskLayer", "BaseUIForm");
  types.Add<HighlightMaskForshopLayer>("HighlightMaskForshopLayer", "HighlightMaskLayer");
  types.Add<HighlightMask>("HighlightMask");
  // The platform services.
  types.Add<MySdkTool>("MySdkTool");
}
