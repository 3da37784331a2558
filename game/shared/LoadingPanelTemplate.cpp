#include "game/shared/LoadingPanelTemplate.h"

#include <string>
#include <vector>

#include "core/app/SceneChange.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ScenePictures.h"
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

/// Where the panel's pieces go (design units).
struct Layout {
  Vector2 logoAt{0, 380};
  Vector2 logoSize{900, 412};
  Vector2 cardAt{0, -330};
  Vector2 cardSize{860, 400};
  Vector2 loadingAt{0, -50};
  Vector2 loadingSize{760, 100};
  Vector2 barAt{0, -10};
  Vector2 barSize{740, 88};
  float fillInset = 8;
  Vector2 percentAt{0, 40};
  Vector2 percentSize{400, 80};
};
constexpr Layout kLayout{};

// The panel's pictures; every one is kept ready on the editing screens (KeepLoadingPanelReady).
struct Art {
  const char* backdrop = "ui/loading_bg";
  const char* logo = "ui/logo";
  const char* card = Kit::kPanelCardArt;
  const char* bar = "ui/progress_bar";
  const char* fill = "ui/progress_fill";
};
constexpr Art kArt{};

void BuildLoadingPanel(SceneObject& root) {
  root.AddComponent<Canvas>()->SetSortingOrder(kLoadingPanelOrder);
  root.AddComponent<CanvasScaler>();
  Transform* t = root.GetTransform();

  // The backdrop takes every tap, so nothing under the panel reacts while it loads.
  Kit::Picture(Kit::Fill("Background", t), kArt.backdrop, true);
  RectTransform* logo = Kit::Node("Logo", t, {0.5f, 0.5f}, kLayout.logoAt, kLayout.logoSize);
  Kit::Picture(logo, kArt.logo)->SetPreserveAspect(true);
  Tweens::Scale(logo, 1.04f, 0.8f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

  // The bar sits on a card so it reads on any part of the backdrop.
  RectTransform* card = Kit::Node("Card", t, {0.5f, 0.5f}, kLayout.cardAt, kLayout.cardSize);
  Kit::PanelCard(card);
  Kit::LocalizedLabel(Kit::Node("Loading", card, {0.5f, 1.0f}, kLayout.loadingAt, kLayout.loadingSize), "Loading",
                      Kit::kHeadingSize);
  RectTransform* track = Kit::Node("Bar", card, {0.5f, 0.5f}, kLayout.barAt, kLayout.barSize);
  Kit::Picture(track, kArt.bar);
  UiImage* fill = Kit::Picture(
      Kit::Fill("Fill", track, kLayout.fillInset, kLayout.fillInset, kLayout.fillInset, kLayout.fillInset), kArt.fill);
  fill->SetType(UiImage::Type::Filled);
  fill->SetFillMethod(UiImage::FillMethod::Horizontal);
  fill->SetFillAmount(0.0f);
  Text* percent = Kit::Label(Kit::Node("Percent", card, {0.5f, 0.0f}, kLayout.percentAt, kLayout.percentSize), "0%",
                             Kit::kBodySize);

  auto* loader = root.AddComponent<AsyncLoadScene>();
  loader->bar = fill;
  loader->loadingText = percent;
  loader->loadingSpeed = kLoadingSpeed;
}

}  // namespace

void KeepLoadingPanelReady() {
  std::vector<std::string> pictures;
  for (const char* art : {kArt.backdrop, kArt.logo, kArt.card, kArt.bar, kArt.fill})
    pictures.push_back(Kit::ArtResource(art));
  ScenePictures::KeepReadyWhileOpen(pictures);
}

void RegisterLoadingPanelTemplate() {
  Templates::Register(Nimbra::kLoadingPanelTemplate, BuildLoadingPanel, true);
  AssetLoader::RegisterTemplate(Nimbra::kLoadingPanelTemplate, Nimbra::kLoadingPanelTemplate);
}

}  // namespace Tinselle
