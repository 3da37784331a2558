#include "game/shared/StoreNoticePanel.h"

#include <memory>
#include <vector>

#include "core/app/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoreStatus.h"
#include "engine/ui/Button.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/PanelText.h"

namespace Tinselle {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

namespace {

/// Where the notice's pieces go (design units).
struct Layout {
  int order = 900;
  Vector2 cardSize{940, 1040};
  Vector2 iconAt{0, -60};
  Vector2 iconSize{150, 150};
  Vector2 tipsAt{0, 10};
  Vector2 tipsSize{840, 600};
  Vector2 okAt{0, 60};
};
constexpr Layout kLayout{};

void ShowNotices(std::vector<StoreNotice> taken) {
  auto notices = std::make_shared<std::vector<StoreNotice>>(std::move(taken));
  if (notices->empty()) return;
  for (const auto& n : *notices)
    Nimbra::Log::Warning("telling the player: " + std::string(StoreStateName(n.state)) + " (" + n.details + ")");

  // Above every panel of the screen: nothing else is usable until the player has read it.
  RectTransform* canvas = Kit::ScreenCanvas("StoreNoticeCanvas", kLayout.order);
  RectTransform* dim = Kit::Backdrop("StoreNotice", canvas);
  // Tall enough for the longest notice in every language (some run to nine lines).
  RectTransform* card = Kit::Node("Card", dim, {0.5f, 0.5f}, {0, 0}, kLayout.cardSize);
  Kit::PanelCard(card);
  Kit::Picture(Kit::Node("Icon", card, {0.5f, 1}, kLayout.iconAt, kLayout.iconSize), "ui/btn_save")
      ->SetPreserveAspect(true);
  Text* tips = Kit::LocalizedLabel(Kit::Node("Tips", card, {0.5f, 0.5f}, kLayout.tipsAt, kLayout.tipsSize),
                                   notices->front().key, Kit::kBodySize);
  Button* ok = Kit::RoundButton("Ok", card, {0.5f, 0}, kLayout.okAt, "btn_ok");
  auto next = std::make_shared<std::size_t>(0);
  SceneObject* panel = canvas->GetSceneObject();
  ok->onClick.AddListener(ok, [notices, next, tips, panel] {
    if (++*next < notices->size())
      PanelText::ShowKey(tips, (*notices)[*next].key);
    else
      panel->SetActive(false);
  });
  // Read is read: the back key or a tap beside the card is the same as OK.
  Kit::SetDismiss(dim, [b = Ref<Button>(ok)] {
    if (b) b->Press();
  });
}

}  // namespace

void AddStoreNoticePanel() { ShowNotices(StoreNotices::Take()); }

void WatchForStoreNoticesDuringPlay() {
  static int system = 0;
  if (system) return;
  // A store held by another program is found out when a change is written, on any screen: the
  // player hears of it there and then (notices of the start wait for the title).
  system = FrameLoop::AddSystem(FramePhase::LateUpdate, "store notices during play", [] {
    if (!StoreNotices::HasPending() || !SceneManager::GetActiveScene().IsLoaded()) return;
    ShowNotices(StoreNotices::TakeWhere([](const StoreNotice& n) { return n.state == StoreState::Held; }));
  });
}

}  // namespace Tinselle
