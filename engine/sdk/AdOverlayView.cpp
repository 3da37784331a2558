#include "engine/sdk/AdOverlayView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Display.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiShapes.h"

namespace Engine {
namespace {

constexpr float kDesignHeight = 1920.0f;
constexpr int kOverlayOrder = 30000;  // above every canvas of the game

Ref<AdOverlayView>& Current() {
  static Ref<AdOverlayView> current;
  return current;
}

RectTransform* RectOf(SceneObject* o) { return static_cast<RectTransform*>(o->GetTransform()); }

void Stretch(SceneObject* o) {
  RectTransform* r = RectOf(o);
  r->SetAnchors({0, 0}, {1, 1});
  r->SetOffsetMin({0, 0});
  r->SetOffsetMax({0, 0});
}

Text* AddLabel(SceneObject* parent, const char* name, Vector2 anchor, Vector2 size, int fontSize) {
  SceneObject* o = SceneObject::CreateRect(name, parent->GetTransform());
  RectTransform* r = RectOf(o);
  r->SetAnchors(anchor, anchor);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition({0, 0});
  Text* t = o->AddComponent<Text>();
  t->SetFontSize(fontSize);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetColor(Color::white());
  t->SetRaycastTarget(false);
  return t;
}

}  // namespace

std::string AdOverlayView::TitleText(const AdShow& show) {
  return show.format == AdFormat::Rewarded ? "Rewarded video" : "Advertisement";
}

std::string AdOverlayView::CountdownText(const AdShow& show) {
  if (!show.Closable()) return std::to_string(static_cast<int>(std::ceil(show.remainingSeconds)));
  return show.format == AdFormat::Rewarded ? "Reward granted" : "You can close the ad";
}

void AdOverlayView::Present(AdMediation& mediation) {
  if (!mediation.CurrentShow() || Current() || !Display::IsOpen()) return;
  Current() = Ref<AdOverlayView>(Build(mediation));
}

AdOverlayView* AdOverlayView::Build(AdMediation& mediation) {
  ConstructionScope scope;
  SceneObject* root = SceneObject::CreateRect("AdOverlay");
  DontDestroyOnLoad(root);
  Canvas* canvas = root->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(kOverlayOrder);
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({kDesignHeight * 9.0f / 16.0f, kDesignHeight});
  scaler->SetMatchWidthOrHeight(1.0f);

  // The ad body: covers the game and takes every tap meant for it.
  SceneObject* body = SceneObject::CreateRect("Body", root->GetTransform());
  Stretch(body);
  UiImage* backdrop = body->AddComponent<UiImage>();
  backdrop->SetColor(Color(0.08f, 0.08f, 0.12f, 1.0f));
  AdOverlayView* view = body->AddComponent<AdOverlayView>();
  view->mediation_ = &mediation;
  view->title_ = AddLabel(body, "Title", {0.5f, 0.6f}, {900, 120}, 72);
  view->countdown_ = AddLabel(body, "Countdown", {0.5f, 0.45f}, {900, 200}, 120);

  // A bar that empties with the countdown.
  SceneObject* track = SceneObject::CreateRect("Progress", body->GetTransform());
  RectTransform* tr = RectOf(track);
  tr->SetAnchors({0.5f, 0.33f}, {0.5f, 0.33f});
  tr->SetSizeDelta({720, 24});
  UiImage* trackImage = track->AddComponent<UiImage>();
  trackImage->SetSprite(UiShapes::RoundedRect(12));
  trackImage->SetType(UiImage::Type::Sliced);
  trackImage->SetColor(Color(1, 1, 1, 0.18f));
  SceneObject* fill = SceneObject::CreateRect("Fill", track->GetTransform());
  Stretch(fill);
  view->progress_ = fill->AddComponent<UiImage>();
  view->progress_->SetType(UiImage::Type::Filled);
  view->progress_->SetFillMethod(UiImage::FillMethod::Horizontal);
  view->progress_->SetColor(Color(0.42f, 0.46f, 0.96f, 1));
  view->total_ = std::max(0.001, mediation.CurrentShow()->remainingSeconds);

  SceneObject* close = SceneObject::CreateRect("CloseButton", body->GetTransform());
  RectTransform* r = RectOf(close);
  r->SetAnchors({1, 1}, {1, 1});
  r->SetPivot({1, 1});
  r->SetSizeDelta({160, 160});
  r->SetAnchoredPosition({-40, -60});
  UiImage* face = close->AddComponent<UiImage>();
  face->SetSprite(UiShapes::Circle(80));
  face->SetColor(Color(1, 1, 1, 0.92f));
  Button* button = close->AddComponent<Button>();
  button->onClick.AddListener(view, [view] {
    if (view->mediation_) view->mediation_->CloseAd();
  });
  Text* cross = AddLabel(close, "Label", {0.5f, 0.5f}, {160, 160}, 96);
  cross->SetText("X");
  cross->SetColor(Color(0.1f, 0.1f, 0.1f, 1));
  view->closeButton_ = close;
  close->SetActive(false);
  return view;
}

void AdOverlayView::OnPointerClick(PointerEventData&) {
  if (mediation_) mediation_->ClickAd();
}

void AdOverlayView::LateUpdate() {
  const AdShow* show = mediation_ ? mediation_->CurrentShow() : nullptr;
  if (!show) {
    mediation_ = nullptr;
    Destroy(GetSceneObject()->GetTransform()->Parent()->GetSceneObject());
    return;
  }
  title_->SetText(TitleText(*show));
  countdown_->SetText(CountdownText(*show));
  countdown_->SetFontSize(show->Closable() ? 64 : 120);
  progress_->SetFillAmount(static_cast<float>(show->remainingSeconds / total_));
  if (closeButton_->ActiveSelf() != show->Closable()) closeButton_->SetActive(show->Closable());
}

}  // namespace Engine
