#include "game/shared/LoadingPanelTemplate.h"

#include "core/app/SceneChange.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "navigation/flow/AsyncLoadScene.h"
#include "widgets/kit/GameUi.h"

namespace Tinselle {
namespace {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

// Above every screen and its panels, below nothing.
constexpr int kLoadingPanelOrder = 1000;
// The bar fills in about half a second once the scene is ready (the loader's speed is per second).
constexpr float kLoadingSpeed = 8.0f;

void BuildLoadingPanel(SceneObject& root) {
  root.AddComponent<Canvas>()->SetSortingOrder(kLoadingPanelOrder);
  root.AddComponent<CanvasScaler>();
  Transform* t = root.GetTransform();

  // The backdrop takes every tap, so nothing under the panel reacts while it loads.
  Kit::Picture(Kit::Fill("Background", t), "ui/loading_bg", true);
  RectTransform* logo = Kit::Node("Logo", t, {0.5f, 0.5f}, {0, 380}, {900, 412});
  Kit::Picture(logo, "ui/logo")->SetPreserveAspect(true);
  Tweens::Scale(logo, 1.04f, 0.8f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

  // The bar sits on a card so it reads on any part of the backdrop.
  RectTransform* card = Kit::Node("Card", t, {0.5f, 0.5f}, {0, -330}, {860, 400});
  Kit::PanelCard(card);
  Kit::LocalizedLabel(Kit::Node("Loading", card, {0.5f, 1.0f}, {0, -50}, {760, 100}), "Loading", Kit::kHeadingSize);
  RectTransform* track = Kit::Node("Bar", card, {0.5f, 0.5f}, {0, -10}, {740, 88});
  Kit::Picture(track, "ui/progress_bar");
  UiImage* fill = Kit::Picture(Kit::Fill("Fill", track, 8, 8, 8, 8), "ui/progress_fill");
  fill->SetType(UiImage::Type::Filled);
  fill->SetFillMethod(UiImage::FillMethod::Horizontal);
  fill->SetFillAmount(0.0f);
  Text* percent = Kit::Label(Kit::Node("Percent", card, {0.5f, 0.0f}, {0, 40}, {400, 80}), "0%", Kit::kBodySize);

  auto* loader = root.AddComponent<AsyncLoadScene>();
  loader->bar = fill;
  loader->loadingText = percent;
  loader->loadingSpeed = kLoadingSpeed;
}

}  // namespace

void RegisterLoadingPanelTemplate() {
  Templates::Register(Nimbra::kLoadingPanelTemplate, BuildLoadingPanel, true);
  AssetLoader::RegisterTemplate(Nimbra::kLoadingPanelTemplate, Nimbra::kLoadingPanelTemplate);
}

}  // namespace Tinselle
