#pragma once
// The real "PlayerCreator" scene, loaded headless on a fresh data folder (empty save file and
// preferences) for a new character, over the deterministic simulated ad network of the ads
// tests (loads 1 s, rewarded videos 3 s, every load fills). Helpers reach the screen's parts
// by the names the scene gives them and press them the way the item buttons do.
#include <SDL.h>

#include <string>

#include "ads/locks/DUAdsSuccessTipsPanel.h"
#include "ads/screen/AdsPanels.h"
#include "ads/screen/VideoQuestion.h"
#include "core/app/Session.h"
#include "core/localization/Localization.h"
#include "creator/character/DUSelectPlayer.h"
#include "creator/items/DUItems.h"
#include "creator/items/DUSpriteScrollView.h"
#include "creator/screen/ChangeClothesPanel.h"
#include "creator/screen/DUPlayerCreatorCanvas.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "creator/screen/SettingDataManager.h"
#include "creator/toggles/DUToggle.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/EventData.h"
#include "game/GameInfo.h"
#include "game/creator/CreatorSceneBuilder.h"
#include "items/DUToggleCache.h"
#include "save/DUSerialization.h"
#include "tests/ads/AdsFixture.h"
#include "undo/DURevocationMgr.h"
#include "widgets/panels/DUSelectPanel.h"

namespace CreatorTesting {

class CreatorFixture : public AdsTesting::AdsFixture {
 protected:
  static constexpr const char* kCharacterId = "1700000000000";

  void SetUp() override {
    AdsTesting::AdsFixture::SetUp();
    if (!Engine::Display::IsOpen()) {
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
      ASSERT_TRUE(Engine::Display::Open({540, 960, true, "creator tests"}));
    }
    Tinselle::ConfigureApplication();
    Corvane::Localization::ResetDefault();
    DUSerialization::ResetState();
    DUSerialization::ReadFile();
    DURevocationMgr::ClearAllList();
    Nimbra::Session::Current().currentName = kCharacterId;
    StartAdsLoaded();
    Tinselle::RegisterPlayerCreatorScene();
    Engine::SceneManager::LoadScene(Nimbra::SceneNames::kPlayerCreator);
    Seconds(0.2);
  }

  void TearDown() override {
    Engine::SceneManager::UnloadAll();
    DURevocationMgr::ClearAllList();
    DUSerialization::ResetState();
    Nimbra::Session::Current().currentName.clear();
    Nimbra::Session::Current().selectType.clear();
    AdsTesting::AdsFixture::TearDown();
    Engine::Display::Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  static PlayerCreatorScene& Scene() { return *PlayerCreatorScene::instance(); }
  static DUSelectPlayer& Player() { return *Scene().selectPlayer; }
  static std::string Worn(const std::string& labelKey) { return Player().playerLableData[labelKey]; }
  static int Records() { return DURevocationMgr::GetRevocationPlayerListCount(); }

  static Engine::SceneObject* Find(const std::string& path) {
    return Engine::SceneManager::GetActiveScene().Find("CreatorCanvas/" + path);
  }
  template <class T>
  static T* Get(const std::string& path) {
    Engine::SceneObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  static DUPlayerCreatorCanvas& Controls() { return *Get<DUPlayerCreatorCanvas>("ShowBtn"); }

  /// Opens the tab of catalogue dataName ("EyeItems") and lets its list build.
  void OpenTab(const std::string& dataName) {
    auto* tab = Get<PlayerCreatedScrollViewToggle>("ChangeClothesPanel/Toggle/Tabs/Tab" + dataName);
    ASSERT_NE(tab, nullptr) << dataName;
    tab->OnClickBackground();
    Seconds(0.1);
  }
  /// The item object showing list position n (from 1, as the list names them) of a list.
  static Engine::SceneObject* Tile(const std::string& dataName, int n) {
    return Find("ChangeClothesPanel/View/" + dataName + "/Content/" + std::to_string(n));
  }
  /// The creator's ad panels, as its builder handed them to the screen's reward controller.
  static Nimbra::Ads::AdsPanels* Panels() {
    Engine::SceneObject* clothes = Scene().changeClothesPanel.Get();
    auto* rewards = clothes ? clothes->GetComponent<ChangeClothesPanel>() : nullptr;
    return rewards ? rewards->panels.Get() : nullptr;
  }
  static DUAdsSuccessTipsPanel* SuccessPanel() { return Nimbra::Ads::AdsPanels::SuccessPanelOf(Panels()); }
  /// "Yes" to the question a locked item asks before its video; false when none was asked.
  static bool SayYesToTheVideo() {
    Nimbra::Ads::VideoQuestion* question = Nimbra::Ads::AdsPanels::QuestionOf(Panels());
    if (!question || !question->IsAsking()) return false;
    question->GetComponent<DUSelectPanel>()->AffirmClick();
    return true;
  }
  /// A press of a tile's button: down, the tile moved by `moved` world units meanwhile, up, click.
  static void Press(Engine::SceneObject* tile, float moved = 0) {
    ASSERT_NE(tile, nullptr);
    Engine::PointerEventData e;
    auto* toggle = tile->GetComponent<DUToggleCache>();
    toggle->OnPointerDown(e);
    if (moved != 0) {
      Engine::Vector3 p = tile->GetTransform()->Position();
      tile->GetTransform()->SetPosition({p.x + moved, p.y, p.z});
    }
    toggle->OnPointerUp(e);
    toggle->OnClick();
  }
  static DUItemBase* ItemOf(Engine::SceneObject* tile) { return tile ? tile->GetComponent<DUItemBase>() : nullptr; }
  static bool Marked(Engine::SceneObject* tile) {
    return tile->GetTransform()->Find("Mark")->GetSceneObject()->ActiveSelf();
  }
  static bool Badged(Engine::SceneObject* tile) {
    Engine::SceneObject* badge = tile->GetTransform()->Find("Lock")->GetSceneObject();
    return badge->ActiveSelf() && badge->GetTransform()->LocalScale().x > 0;
  }
};

}  // namespace CreatorTesting
