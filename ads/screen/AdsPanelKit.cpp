/*
 * Builds a screen's ad panels in code: the not-ready notice, the success panel with its
 * celebration, and the question before a video. Build puts them on one layer with its own canvas
 * and stores them in an AdsPanels component, through which they are reached afterwards. Each panel
 * builder creates its nodes, wires them into the panel component's fields and ends by deactivating
 * its root, so a panel stays hidden until something activates it. The celebration's clip addresses
 * its targets by node name, so the names in the clip and on the nodes must agree.
 */
#include "ads/screen/AdsPanelKit.h"

#include <memory>

#include "ads/listeners/DUAdsTipsPanel.h"
#include "ads/locks/DUAdsSuccessTipsPanel.h"
#include "ads/screen/VideoQuestion.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/SkeletonView.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/DUSelectPanel.h"
#include "widgets/panels/PanelText.h"

namespace Nimbra::Ads::AdsPanelKit {
namespace {

using namespace Engine;
namespace Kit = UI::Kit;

constexpr Vector2 kCenter{0.5f, 0.5f};

/// The celebration's "out": the rays bloom and turn, the stars pop in one after another.
AnimationClipPtr CelebrationClip(const std::vector<std::string>& stars) {
  auto clip = std::make_shared<AnimationClip>(DUAdsSuccessTipsPanel::kCelebrationAnimation);
  // The rays overshoot to 1.08 at 0.35 s and settle at full size by 0.55 s; x and y get the same
  // curve, so they grow evenly.
  for (const char* axis : {"localScale.x", "localScale.y"})
    clip->SetCurve("Rays", axis, AnimationCurve({{0, 0, 0, 0}, {0.35f, 1.08f, 0, 0}, {0.55f, 1.0f, 0, 0}}));
  clip->SetCurve("Rays", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 2.0f, 45));
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // Each star starts 0.12 s after the one before. The fourth (i = 3) starts at 0.25 + 0.36 =
    // 0.61 s, peaks at 1.3 times its size at 0.79 s and rests at full size from 0.93 s; the key at
    // t0 holds it at zero until its turn.
    const float t0 = 0.25f + 0.12f * static_cast<float>(i);
    for (const char* axis : {"localScale.x", "localScale.y"})
      clip->SetCurve(stars[i], axis,
                     AnimationCurve({{0, 0, 0, 0}, {t0, 0, 0, 0}, {t0 + 0.18f, 1.3f, 0, 0}, {t0 + 0.32f, 1.0f, 0, 0}}));
    clip->SetCurve(stars[i], "localEulerAngles.z", AnimationCurve::Linear(t0, -30, t0 + 0.32f, 0));
  }
  // The length matches the rays' turn, which ends at 2 s; the last of four stars has settled by
  // 0.93 s.
  clip->SetLength(2.0f);
  return clip;
}

}  // namespace

Button* InkPillButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                      const std::string& textKey) {
  RectTransform* rt = Kit::Node(name, parent, anchor, pos, size);
  UiImage* face = Kit::Picture(rt, "ui/tab_on", true);
  auto* button = rt->GetSceneObject()->AddComponent<Button>();
  button->SetTargetGraphic(face);
  ColorBlock colors = button->Colors();
  // Highlighted and selected stay white, so the face keeps its own colours there; pressing darkens
  // it and disabling fades it.
  colors.highlightedColor = Color::white();
  colors.selectedColor = Color::white();
  colors.pressedColor = {0.86f, 0.80f, 0.88f, 1};
  colors.disabledColor = {1, 1, 1, Kit::kDisabledAlpha};
  button->SetColors(colors);
  Kit::LocalizedLabel(Kit::Fill("Label", rt, 20, 20, 8, 14), textKey, Kit::kBodySize, Kit::kInk);
  return button;
}

DUAdsTipsPanel* BuildTipsPanel(Transform* parent) {
  // A short notice in the middle of the screen; a tap anywhere on it closes it.
  RectTransform* root = Kit::Node("AdsTipsPanel", parent, kCenter, {0, 120}, {900, 260});
  auto* panel = root->GetSceneObject()->AddComponent<DUAdsTipsPanel>();
  RectTransform* card = Kit::Fill("Card", root);
  Kit::PanelCard(card);
  auto* closeBtn = card->GetSceneObject()->AddComponent<Button>();
  RectTransform* icon = Kit::Node("Icon", card, {0, 0.5f}, {56, 0}, {130, 130});
  UiImage* iconImage = Kit::Picture(icon, "ui/video");
  iconImage->SetPreserveAspect(true);
  RectTransform* text = Kit::Fill("Tips", card, 210, 56, 30, 30);
  Text* tips = Kit::LocalizedLabel(text, "AdsLoading", Kit::kSmallSize + 4, Kit::kInk, TextAnchor::MiddleLeft);
  panel->tips = tips;
  panel->icon = iconImage;
  panel->closeBtn = closeBtn;
  panel->card = card;
  root->GetSceneObject()->SetActive(false);
  return panel;
}

DUAdsSuccessTipsPanel* BuildSuccessPanel(Transform* parent, const std::string& name,
                                         const std::function<DUAdsSuccessTipsPanel*(SceneObject*)>& make) {
  RectTransform* root = Kit::Backdrop(name, parent);
  // make lets a caller put a subclass of the panel on the root; an empty function gives the plain
  // one. It must return a panel, as the result is used without a check.
  DUAdsSuccessTipsPanel* panel =
      make ? make(root->GetSceneObject()) : root->GetSceneObject()->AddComponent<DUAdsSuccessTipsPanel>();
  RectTransform* card = Kit::Node("Card", root, kCenter, {0, 20}, {900, 1160});
  Kit::PanelCard(card);

  // Behind the picture: the celebration, a skeletal view whose bones are the rays and stars.
  RectTransform* celebration = Kit::Node("Celebration", card, kCenter, {0, 40}, {640, 640});
  Kit::Picture(Kit::Node("Rays", celebration, kCenter, {0, 0}, {640, 640}), "ui/sunburst");
  const Vector2 starSpots[] = {{-310, 210}, {300, 240}, {-320, -200}, {310, -220}};
  std::vector<std::string> stars;
  for (int i = 0; i < 4; ++i) {
    // The names run from Star1 to Star4 and are also handed to CelebrationClip, whose curves
    // address the bones by them.
    const std::string starName = "Star" + std::to_string(i + 1);
    RectTransform* star =
        Kit::Node(starName, celebration, kCenter, starSpots[i], {i % 2 ? 96.f : 120.f, i % 2 ? 96.f : 120.f});
    Kit::Picture(star, "ui/star_on")->SetPreserveAspect(true);
    stars.push_back(starName);
  }
  auto* view = celebration->GetSceneObject()->AddComponent<SkeletonView>();
  view->AddAnimation(CelebrationClip(stars));
  panel->celebration = view;

  // The title: the localised "Unlocked!" between two stars.
  RectTransform* title = Kit::Node("Title", card, {0.5f, 1}, {0, -70}, {820, 140});
  // Alpha 0 makes this picture itself invisible: what the player sees is the label and the two
  // stars under it. It gives the panel's titleImage field a node that carries the whole title.
  UiImage* titleImage = Kit::Fillet(title, {1, 1, 1, 0});
  Kit::LocalizedLabel(Kit::Fill("Label", title, 110, 110), "AdsUnlockTitle", Kit::kTitleSize);
  Kit::Picture(Kit::Node("StarLeft", title, {0, 0.5f}, {10, 0}, {90, 90}), "ui/star_on")->SetPreserveAspect(true);
  Kit::Picture(Kit::Node("StarRight", title, {1, 0.5f}, {-10, 0}, {90, 90}), "ui/star_on")->SetPreserveAspect(true);
  panel->titleImage = titleImage;

  // Created after the celebration and at the same centre, so it is drawn over the rays and stars.
  RectTransform* picture = Kit::Node("Image", card, kCenter, {0, 40}, {300, 300});
  auto* image = picture->GetSceneObject()->AddComponent<UiImage>();
  image->SetPreserveAspect(true);
  // The picture takes no part in hit testing, so it cannot swallow a tap.
  image->SetRaycastTarget(false);
  panel->image = image;

  RectTransform* tips = Kit::Node("Tips", card, {0.5f, 0}, {0, 236}, {800, 110});
  panel->tips = Kit::LocalizedLabel(tips, "AdsUnlockTips", Kit::kBodySize - 4);

  panel->button = InkPillButton("UseButton", card, {0.5f, 0}, {0, 64}, {520, 150}, "Use");
  panel->deletBtu = Kit::RoundButton("CloseButton", card, {1, 1}, {28, 28}, "btn_close", Kit::kSmallButtonSize);
  // Stepping out is the close button (which the panel offers once its contents are shown).
  Kit::SetDismiss(root, [b = Ref<Button>(panel->deletBtu.Get())] {
    if (b) b->Press();
  });
  root->GetSceneObject()->SetActive(false);
  return panel;
}

VideoQuestion* BuildVideoQuestion(Transform* parent) {
  RectTransform* root = Kit::Backdrop("AdsQuestionPanel", parent);
  RectTransform* card = Kit::Node("Card", root, kCenter, {0, 0}, {920, 720});
  Kit::PanelCard(card);
  RectTransform* icon = Kit::Node("Icon", card, {0.5f, 1}, {0, -60}, {170, 170});
  UiImage* iconImage = Kit::Picture(icon, "ui/video");
  iconImage->SetPreserveAspect(true);
  Text* tips = Kit::LocalizedLabel(Kit::Node("Tips", card, kCenter, {0, 10}, {800, 220}), VideoQuestion::kQuestionKey,
                                   Kit::kBodySize);
  // The question's text and two buttons belong to DUSelectPanel; VideoQuestion is added to the
  // same object afterwards, and that is the one the caller gets.
  auto* panel = root->GetSceneObject()->AddComponent<DUSelectPanel>();
  panel->tips = tips;
  panel->icon = iconImage;
  // The two buttons stand 420 apart and each is 360 wide, which leaves a gap of 60 between them.
  panel->affirmBtn = InkPillButton("Confirm", card, {0.5f, 0}, {-210, 60}, {360, 140}, "Confirm");
  panel->cancelBtn = InkPillButton("Cancel", card, {0.5f, 0}, {210, 60}, {360, 140}, "Cancel");
  auto* question = root->GetSceneObject()->AddComponent<VideoQuestion>();
  // Stepping out is no: nothing starts, nothing stays pending.
  Kit::SetDismiss(root, [p = Ref<DUSelectPanel>(panel)] {
    if (p) p->CancelClick();
  });
  root->GetSceneObject()->SetActive(false);
  return question;
}

AdsPanels* Build(Transform* canvas, AdsScreen screen) {
  RectTransform* layer = Kit::Fill("AdsPanels", canvas);
  auto* own = layer->GetSceneObject()->AddComponent<Canvas>();
  // The layer is sorted by its own number, kSortingOrder, instead of taking its place from the
  // screen's canvas.
  own->SetOverrideSorting(true);
  own->SetSortingOrder(kSortingOrder);
  auto* panels = layer->GetSceneObject()->AddComponent<AdsPanels>();
  panels->screen = screen;
  panels->adsTipsPanel = BuildTipsPanel(layer);
  panels->adsSuccessTipsPanel = BuildSuccessPanel(layer);
  if (screen == AdsScreen::Main) {
    // Stickers, backgrounds and frames are used, not worn.
    DUAdsSuccessTipsPanel* success = panels->adsSuccessTipsPanel.Get();
    PanelText::ShowKey(success->tips.Get(), "AdsUnlockTipsMain");
    // The success panel is already inactive here, so the search for the button's label has to
    // include inactive children (the true argument).
    if (Button* use = success->button.Get())
      PanelText::ShowKey(use->GetSceneObject()->GetComponentInChildren<Text>(true), "UseItem");
  }
  panels->videoQuestion = BuildVideoQuestion(layer);
  return panels;
}

}  // namespace Nimbra::Ads::AdsPanelKit
