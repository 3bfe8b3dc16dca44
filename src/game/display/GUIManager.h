#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/view/View.h"
#include "game/state/EnumTable.h"

namespace engine {
class ViewPack;
}  // namespace engine

// The game's page addresses. Declared at namespace scope so each gets a name table; GUIManager
// carries them under their own names. A view is registered under the member names spelled exactly.
#define OPERA_GUI_CANVAS_NAME_MEMBERS(X) \
  X(MasterCanvas, 0) \
  X(PlayCanvas, 1) \
  X(UICanvas, 2)
OPERA_ENUM(GUICanvasName, OPERA_GUI_CANVAS_NAME_MEMBERS)
#undef OPERA_GUI_CANVAS_NAME_MEMBERS

#define OPERA_GUI_VIEW_CATEGORY_MEMBERS(X) \
  X(None, 0) \
  X(MainMenu, 1) \
  X(GameInfo, 2) \
  X(GuideBook, 3) \
  X(StartPage, 4) \
  X(GamePlay, 5)
OPERA_ENUM(GUIViewCategory, OPERA_GUI_VIEW_CATEGORY_MEMBERS)
#undef OPERA_GUI_VIEW_CATEGORY_MEMBERS

#define OPERA_GUI_VIE_NAME_MEMBERS(X) \
  X(None, 0) \
  X(StartView, 1) \
  X(GameStoryView, 2) \
  X(GlobalMessage, 3) \
  X(SettingPanel, 4) \
  X(ConfirmMessage, 5) \
  X(BlackBox, 6) \
  X(BaseMessage, 7) \
  X(SkipGuide, 8) \
  X(ResourcesPanel, 9) \
  X(DebugPanel, 10) \
  X(MainBase, 11) \
  X(BattleBase, 12) \
  X(GuidePage, 13) \
  X(FirstWarrChooseView, 14) \
  X(UPCoreVIew, 15) \
  X(SettingView, 16) \
  X(ChangeOpearPlay, 17) \
  X(SetOpearWarrBox, 18) \
  X(WinLoseBox, 19) \
  X(GameGetItemView, 20) \
  X(GetNew3WarrView, 21) \
  X(GameCoreShopView, 22) \
  X(UPWarrSkillView, 23) \
  X(TeaPage, 24) \
  X(EncyPage, 25) \
  X(BaiKeView, 26) \
  X(GamePlayStoryView, 27) \
  X(GuideView, 28)
OPERA_ENUM(GUIVieName, OPERA_GUI_VIE_NAME_MEMBERS)
#undef OPERA_GUI_VIE_NAME_MEMBERS

// Turns page addresses into the texts the views are registered under and hands them to the view
// pack. Holds nothing: the pack keeps every view's state. Every show and hide is animated.
class GUIManager : public engine::Behaviour {
 public:
  using CanvasName = GUICanvasName;
  using ViewCategory = GUIViewCategory;
  using VieName = GUIVieName;

  void ShowSingUIV(ViewCategory category, VieName name);
  void HideSingUIV(ViewCategory category, VieName name);
  // The same as ShowSingUIV: the pause state is left as it is.
  void ShowSingUIVAndPauseGame(ViewCategory category, VieName name);
  void ShowSingUIVString(const std::string& category, const std::string& name);
  void HideSingUIVString(const std::string& category, const std::string& name);
  void HideViewCategory(ViewCategory category);

  std::vector<engine::View*> GetView(ViewCategory category, VieName name) const;
  std::vector<engine::View*> GetViewCategorys(ViewCategory category) const;

  // The first view of the address is in its showing phase.
  bool IsViewShowing(ViewCategory category, VieName name) const;
  // The first view of the address is in its hiding phase.
  bool IsViewHideing(const std::string& category, const std::string& name) const;
  bool IsViewVisiblePage(ViewCategory category, VieName name) const;
  bool IsViewVisiblePageString(const std::string& category, const std::string& name) const;
  // Some view of the category is in its showing phase (fully visible is not showing).
  bool IsVCategoryShowing(ViewCategory category) const;
  // Some view of the category is visible; logs the first one's object name.
  bool IsCatwgoryVisible(ViewCategory category) const;

 private:
  engine::ViewPack& Pack() const;
};
