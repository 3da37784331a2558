/*
 * Draws the ad that an AdMediation is showing and passes the player's taps back to it. Present
 * builds the object tree when a show is running and no overlay stands, and Build lays it out once
 * from the current style. From then on LateUpdate copies the show's state into the widgets and
 * destroys the tree when the show is gone. The buttons do not remove the overlay themselves: they
 * close, pause, resume or abandon the show, and LateUpdate follows. One current view and one style
 * are shared by the whole program.
 */
#include "engine/sdk/AdOverlayView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Display.h"
#include "engine/scene/RectTransform.h"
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
constexpr float kCornerSize = 160.0f;

Ref<AdOverlayView>& Current() {
  static Ref<AdOverlayView> current;
  return current;
}

AdOverlayStyle& CurrentStyle() {
  static AdOverlayStyle style;
  return style;
}

// The cast is unchecked: the object must carry a RectTransform, as those made by
// SceneObject::CreateRect do here.
RectTransform* RectOf(SceneObject* o) { return static_cast<RectTransform*>(o->GetTransform()); }

void Stretch(SceneObject* o) {
  RectTransform* r = RectOf(o);
  r->SetAnchors({0, 0}, {1, 1});
  r->SetOffsetMin({0, 0});
  r->SetOffsetMax({0, 0});
}

// Both anchors sit on one point, so size is the real size and pos leads from that point to the
// centre. The icon at anchor (0.5, 1) with pos (0, -200) and a height of 240 covers 80 to 320
// units below the card's top edge.
SceneObject* Place(const char* name, SceneObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  SceneObject* o = SceneObject::CreateRect(name, parent->GetTransform());
  RectTransform* r = RectOf(o);
  r->SetAnchors(anchor, anchor);
  r->SetPivot({0.5f, 0.5f});
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(pos);
  return o;
}

// Uses the styled sprite, or the plain fallback shape if there is none. The colour tints just the
// fallback; styled art gets white, which leaves it unchanged. Sprites with a border are sliced, so
// their corners keep their shape at other sizes. Raycasts are switched off, so a caller that wants
// taps must switch them on again.
UiImage* Picture(SceneObject* o, const SpritePtr& sprite, const SpritePtr& fallback, Color color) {
  UiImage* image = o->AddComponent<UiImage>();
  const SpritePtr& s = sprite ? sprite : fallback;
  image->SetSprite(s);
  const bool sliced = s && (s->Border().x > 0 || s->Border().y > 0 || s->Border().z > 0 || s->Border().w > 0);
  image->SetType(sliced ? UiImage::Type::Sliced : UiImage::Type::Simple);
  if (!sliced) image->SetPreserveAspect(true);
  image->SetColor(sprite ? Color::white() : color);
  image->SetRaycastTarget(false);
  return image;
}

Text* AddLabel(SceneObject* parent, const char* name, Vector2 anchor, Vector2 pos, Vector2 size, int fontSize,
               Color color) {
  SceneObject* o = Place(name, parent, anchor, pos, size);
  Text* t = o->AddComponent<Text>();
  t->SetFontSize(fontSize);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetFontStyle(FontWeight::Bold);
  t->SetColor(color);
  t->SetRaycastTarget(false);
  return t;
}

}  // namespace

// While an ad shows, new title and status callbacks take effect at the next LateUpdate, but
// sprites and colours were read in Build and stay until the next overlay.
void AdOverlayView::SetStyle(AdOverlayStyle style) { CurrentStyle() = std::move(style); }

const AdOverlayStyle& AdOverlayView::Style() { return CurrentStyle(); }

std::string AdOverlayView::TitleText(const AdShow& show) {
  if (CurrentStyle().titleText) return CurrentStyle().titleText(show);
  return show.format == AdFormat::Rewarded ? "Rewarded video" : "Advertisement";
}

std::string AdOverlayView::CountdownText(const AdShow& show) {
  if (!show.Closable()) return BadgeText(show);
  return show.format == AdFormat::Rewarded ? "Reward granted" : "You can close the ad";
}

// Rounds up, so 2.1 s shows 3 and 0.2 s still shows 1; 0 appears only when the countdown has
// ended.
std::string AdOverlayView::BadgeText(const AdShow& show) {
  return std::to_string(static_cast<int>(std::ceil(show.remainingSeconds)));
}

void AdOverlayView::Present(AdMediation& mediation) {
  if (!mediation.CurrentShow() || Current() || !Display::IsOpen()) return;
  Current() = Ref<AdOverlayView>(Build(mediation));
}

// Needs a running show, since CurrentShow is dereferenced without a test; Present checks that
// first.
AdOverlayView* AdOverlayView::Build(AdMediation& mediation) {
  const AdOverlayStyle& style = CurrentStyle();
  const AdShow& show = *mediation.CurrentShow();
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
  backdrop->SetColor(style.backdrop);
  // The view sits on the body, beside the image that receives the taps, and not on the root. It
  // therefore keeps the root separately, to destroy the canvas along with everything under it.
  AdOverlayView* view = body->AddComponent<AdOverlayView>();
  view->mediation_ = &mediation;
  view->root_ = root;

  // The card in the middle: what is playing and how long it still runs.
  SceneObject* card = Place("Card", body, {0.5f, 0.5f}, {0, 60}, {880, 860});
  Picture(card, style.card, UiShapes::RoundedRect(48), Color(1, 1, 1, 0.08f));
  SceneObject* icon = Place("Icon", card, {0.5f, 1.0f}, {0, -200}, {240, 240});
  const SpritePtr& iconSprite = show.format == AdFormat::Rewarded ? style.rewardedIcon : style.interstitialIcon;
  view->icon_ = Picture(icon, iconSprite, UiShapes::Circle(120), Color(1, 1, 1, 0.25f));
  view->title_ = AddLabel(card, "Title", {0.5f, 0.5f}, {0, 40}, {800, 120}, 72, style.titleColor);
  view->countdown_ = AddLabel(card, "Countdown", {0.5f, 0.5f}, {0, -90}, {800, 130}, 52, style.statusColor);

  // A bar that empties with the countdown.
  SceneObject* track = Place("Progress", card, {0.5f, 0.0f}, {0, 150}, {720, 56});
  Picture(track, style.progressTrack, UiShapes::RoundedRect(12), Color(1, 1, 1, 0.18f));
  SceneObject* fill = SceneObject::CreateRect("Fill", track->GetTransform());
  Stretch(fill);
  UiImage* fillImage = fill->AddComponent<UiImage>();
  fillImage->SetSprite(style.progressFill);
  fillImage->SetType(UiImage::Type::Filled);
  fillImage->SetFillMethod(UiImage::FillMethod::Horizontal);
  fillImage->SetColor(style.progressFill ? Color::white() : style.fillColor);
  fillImage->SetRaycastTarget(false);
  view->progress_ = fillImage;
  // The full bar stands for the time left when the overlay is built. The lower bound keeps
  // LateUpdate from dividing by zero for a show of no length.
  view->total_ = std::max(0.001, show.remainingSeconds);

  // Top right: the seconds left on a badge, then the close control in its place.
  SceneObject* badge = Place("Countdown Badge", body, {1, 1}, {-40 - kCornerSize / 2, -60 - kCornerSize / 2},
                             {kCornerSize, kCornerSize});
  Picture(badge, style.countdownBadge, UiShapes::Circle(80), Color(1, 1, 1, 0.92f));
  view->badgeText_ =
      AddLabel(badge, "Seconds", {0.5f, 0.5f}, {0, 4}, {kCornerSize, kCornerSize}, 64, style.badgeTextColor);
  view->badge_ = badge;

  // The centre lies at (-120, -140) from the top right corner, which leaves margins of 40 to the
  // side and 60 above.
  SceneObject* close =
      Place("CloseButton", body, {1, 1}, {-40 - kCornerSize / 2, -60 - kCornerSize / 2}, {kCornerSize, kCornerSize});
  UiImage* face = close->AddComponent<UiImage>();
  face->SetSprite(style.closeButton ? style.closeButton : UiShapes::Circle(80));
  face->SetPreserveAspect(true);
  face->SetColor(style.closeButton ? Color::white() : Color(1, 1, 1, 0.92f));
  Button* button = close->AddComponent<Button>();
  button->SetTargetGraphic(face);
  button->onClick.AddListener(view, [view] { view->OnCloseButton(); });
  if (!style.closeButton) {
    // Plain shapes: a cross of two bars, not a letter.
    for (float angle : {45.0f, -45.0f}) {
      SceneObject* bar = Place("Bar", close, {0.5f, 0.5f}, {0, 0}, {90, 18});
      bar->GetTransform()->SetLocalEulerAngles({0, 0, angle});
      UiImage* barImage = bar->AddComponent<UiImage>();
      barImage->SetSprite(UiShapes::RoundedRect(9));
      barImage->SetType(UiImage::Type::Sliced);
      barImage->SetColor(Color(0.1f, 0.1f, 0.1f, 1));
      barImage->SetRaycastTarget(false);
    }
  }
  view->closeButton_ = close;
  close->SetActive(show.format == AdFormat::Rewarded);
  // The badge moves to x = -304 and covers -384 to -224, while the close control covers -200 to
  // -40, leaving a gap of 24.
  if (show.format == AdFormat::Rewarded) {
    // The seconds sit beside the close control, which a rewarded video offers from the start.
    RectOf(badge)->SetAnchoredPosition({-40 - kCornerSize * 1.5f - 24, -60 - kCornerSize / 2});
  }

  // Giving up a rewarded video: a dimmed question over the ad.
  SceneObject* question = SceneObject::CreateRect("Question", body->GetTransform());
  Stretch(question);
  question->AddComponent<UiImage>()->SetColor(Color(0, 0, 0, 0.6f));
  SceneObject* qCard = Place("Card", question, {0.5f, 0.5f}, {0, 0}, {900, 640});
  Picture(qCard, style.card, UiShapes::RoundedRect(48), Color(0.2f, 0.2f, 0.26f, 1));
  Text* ask = AddLabel(qCard, "Text", {0.5f, 1}, {0, -170}, {800, 260}, 56, style.titleColor);
  ask->SetText(style.abandonQuestion ? style.abandonQuestion() : "Close the video? You will not get the reward.");
  // Capturing by reference works because this lambda runs only inside Build. The click handlers
  // passed to it are called later, so they capture view by value.
  auto answer = [&](const char* name, float x, const std::string& text, Color tint, auto onClick) {
    SceneObject* b = Place(name, qCard, {0.5f, 0}, {x, 130}, {380, 150});
    UiImage* img = Picture(b, style.answerButton, UiShapes::RoundedRect(40), tint);
    // Picture turned raycasts off; without this line the button's face would take no taps.
    img->SetRaycastTarget(true);
    auto* btn = b->AddComponent<Button>();
    btn->SetTargetGraphic(img);
    btn->onClick.AddListener(view, onClick);
    Text* label = AddLabel(b, "Label", {0.5f, 0.5f}, {0, 0}, {340, 130}, 48, style.badgeTextColor);
    label->SetText(text);
  };
  answer("KeepWatching", -205, style.keepWatchingText ? style.keepWatchingText() : "Keep watching", Color(1, 1, 1, 1),
         [view] { view->KeepWatching(); });
  answer("CloseVideo", 205, style.abandonText ? style.abandonText() : "Close video", Color(0.85f, 0.85f, 0.9f, 1),
         [view] { view->GiveUpReward(); });
  view->question_ = question;
  question->SetActive(false);
  return view;
}

// True means the key is used up, and that holds whenever an ad is running, even if nothing closes.
// In an unfinished rewarded video the first press asks and the second resumes the video, so with
// the overlay up the key does not give up the reward.
bool AdOverlayView::Back(AdMediation& mediation) {
  const AdShow* show = mediation.CurrentShow();
  if (!show) return false;
  if (AdOverlayView* view = Current().Get(); view && view->mediation_ == &mediation) {
    if (view->AskingToGiveUp())
      view->KeepWatching();
    else
      view->OnCloseButton();
    return true;
  }
  // No overlay (no display): the ad still owns the key; a closable one closes.
  mediation.CloseAd();
  return true;
}

void AdOverlayView::OnCloseButton() {
  if (!mediation_) return;
  const AdShow* show = mediation_->CurrentShow();
  if (!show) return;
  if (show->Closable()) {
    mediation_->CloseAd();
  } else if (show->format == AdFormat::Rewarded && question_) {
    // Advance skips a paused countdown, so the reward cannot be granted while the question is
    // open.
    mediation_->PauseAd(true);
    question_->SetActive(true);
  }
}

void AdOverlayView::KeepWatching() {
  if (question_) question_->SetActive(false);
  if (mediation_) mediation_->PauseAd(false);
}

// The pause need not be lifted: it belongs to the show that ends here, and the next show starts
// unpaused.
void AdOverlayView::GiveUpReward() {
  if (question_) question_->SetActive(false);
  if (mediation_) mediation_->AbandonRewardedAd();
}

// The question's active flag is the only record of this state, so there is no second flag to keep
// in step.
bool AdOverlayView::AskingToGiveUp() const { return question_ && question_->ActiveSelf(); }

void AdOverlayView::OnPointerClick(PointerEventData&) {
  if (mediation_) mediation_->ClickAd();
}

void AdOverlayView::LateUpdate() {
  const AdShow* show = mediation_ ? mediation_->CurrentShow() : nullptr;
  if (!show) {
    // Dropped first, so a click that still arrives before the tree is gone does nothing.
    mediation_ = nullptr;
    if (root_) Destroy(root_.Get());
    return;
  }
  if (title_) title_->SetText(TitleText(*show));
  if (countdown_) {
    const AdOverlayStyle& style = CurrentStyle();
    countdown_->SetText(style.statusText ? style.statusText(*show) : CountdownText(*show));
  }
  if (badgeText_) badgeText_->SetText(BadgeText(*show));
  // A total of 6 s with 1.5 s left fills a quarter of the bar.
  if (progress_) progress_->SetFillAmount(static_cast<float>(show->remainingSeconds / total_));
  const bool closable = show->Closable();
  const bool offerClose = closable || show->format == AdFormat::Rewarded;
  if (closeButton_ && closeButton_->ActiveSelf() != offerClose) closeButton_->SetActive(offerClose);
  // The badge should be visible exactly when the ad is not closable, so equal values mean a change
  // is due.
  if (badge_ && badge_->ActiveSelf() == closable) badge_->SetActive(!closable);
}

}  // namespace Engine
