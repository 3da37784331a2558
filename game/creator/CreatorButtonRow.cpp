/*
 * Builds the creator's button row and connects it to the screen. BuildButtonRow creates the
 * buttons, hands their rectangles to the shared layout, attaches DUPlayerCreatorCanvas to the row
 * and fills in its button, sprite and colour fields. The results go two ways: into the returned
 * ButtonRowParts for the caller, and into PlayerCreatorScene, which receives the row, the
 * show/hide button, the draw-order component and the random animation.
 */
#include "game/creator/CreatorButtonRow.h"

#include <memory>
#include <string>
#include <vector>

#include "composition/panels/DURedPoint.h"
#include "core/config/ContentAssets.h"
#include "core/localization/LocalizationEvent.h"
#include "creator/screen/DUPlayerCreatorCanvas.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "creator/toggles/DUSortButton.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/assets/Resources.h"
#include "game/creator/CreatorScreen.h"
#include "game/shared/TouchFeedback.h"
#include "widgets/kit/GameUi.h"

namespace Tinselle::CreatorScreen {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

namespace {

/// The badges on the buttons and the draw-order caption (design units).
struct Layout {
  // Badge offsets start from the button's top-right corner, so positive values push a badge
  // outwards past it.
  Vector2 badgeAt{18, 18};
  Vector2 videoSize{76, 76};
  Vector2 freeSize{72, 72};
  float countBottom = 4;
  Vector2 redPointAt{10, 10};
  Vector2 redPointSize{48, 48};
  Vector2 captionAt{0, -4};
  Vector2 captionSize{230, 64};
  float captionSide = 8;
  float captionTop = 4;
  float captionBottom = 8;
  int captionTextShrink = 6;
};
constexpr Layout kLayout{};

/// The random outfit's flourish: the button spins and bounces, and half-way through the clip
/// the outfit goes on.
void AddRandomAnimation(SceneObject* row, PlayerCreatorScene& registry) {
  // The event name is registered once per run, however often the row is built; the clip below is
  // made anew each time.
  static bool registered = false;
  if (!registered) {
    AnimationEvents::Register("RandCloth", &DUPlayerCreatorCanvas::RandCloth);
    registered = true;
  }
  auto clip = std::make_shared<AnimationClip>(DUPlayerCreatorCanvas::kRandomClip);
  // Pairs of time and scale: up to 1.3 at 0.15, down to 0.9 at 0.3, back to 1 at 0.45. Both axes
  // share the list, so the button keeps its proportions.
  const std::vector<Keyframe> bounce = {{0, 1}, {0.15f, 1.3f}, {0.3f, 0.9f}, {0.45f, 1}};
  // The curves find their target by name below the row, so "Random" must stay the name BuildRandom
  // gives the button.
  clip->SetCurve("Random", "localScale.x", AnimationCurve::Polyline(bounce));
  clip->SetCurve("Random", "localScale.y", AnimationCurve::Polyline(bounce));
  // A full turn of -360 degrees ends at the angle it began with, so the button is upright again
  // when the bounce ends.
  clip->SetCurve("Random", "localEulerAngles.z", AnimationCurve::EaseInOut(0, 0, 0.45f, -360));
  clip->AddEvent(0.2f, "RandCloth");
  auto* animation = row->AddComponent<Animation>();
  animation->AddClip(clip);
  registry.randomAnimation = animation;
}

// Buttons start at the row's centre; their final places come from the ButtonRow layout.
Button* RowIcon(const std::string& name, Transform* row, const std::string& art) {
  return IconButton(name, row, {0.5f, 0.5f}, {0, 0}, art);
}

Button* RowRound(const std::string& name, Transform* row, const std::string& art) {
  return Kit::RoundButton(name, row, {0.5f, 0.5f}, {0, 0}, art);
}

/// The random button: [0] the video mark once the free outfits are used, [1] the count of free
/// ones left.
Button* BuildRandom(Transform* row) {
  Button* random = RowRound("Random", row, "btn_random");
  RectTransform* video = Kit::Node("Video", random->GetTransform(), {1, 1}, kLayout.badgeAt, kLayout.videoSize);
  Kit::Picture(video, "ui/video")->SetPreserveAspect(true);
  RectTransform* free = Kit::Node("Free", random->GetTransform(), {1, 1}, kLayout.badgeAt, kLayout.freeSize);
  Kit::Picture(free, "ui/swatch")->SetColor(Kit::kLemon);
  // The bottom inset of 4 leaves the number an area of 72 by 68, whose middle sits 2 units above
  // the badge's.
  Kit::Label(Kit::Fill("Count", free, 0, 0, 0, kLayout.countBottom), "2", Kit::kSmallSize, Kit::kInk);
  Kit::Picture(Kit::Fill("Rim", free), "ui/swatch_ring");
  return random;
}

/// The suits button with its red point until the suits were first seen.
Button* BuildSuits(Transform* row) {
  Button* suits = RowRound("Suits", row, "btn_gift");
  RectTransform* dot = Kit::Node("RedPoint", suits->GetTransform(), {1, 1}, kLayout.redPointAt, kLayout.redPointSize);
  Kit::Picture(dot, "ui/red_point");
  dot->GetSceneObject()->AddComponent<DURedPoint>()->key = DUPlayerCreatorCanvas::kSuitButton;
  return suits;
}

/// The draw-order button's caption (which piece goes in front); hidden until a tab that offers
/// it opens. It hangs under its button, in the gap above the tab row: the buttons stand
/// shoulder to shoulder in the row, so beside one it would cover its neighbour.
void MakeSortButton(Button* sortButton, PlayerCreatorScene& registry) {
  RectTransform* caption =
      Kit::Node("Caption", sortButton->GetTransform(), {0.5f, 0}, kLayout.captionAt, kLayout.captionSize);
  // With the pivot on its top edge and the anchor on the button's bottom edge, a taller caption
  // grows downwards, away from the button.
  caption->SetPivot({0.5f, 1});
  Kit::Picture(caption, "ui/tab_off");
  // After the insets the text has 230 - 8 - 8 = 214 units of width and 64 - 4 - 8 = 52 of height.
  Text* captionText = Kit::LocalizedLabel(
      Kit::Fill("Label", caption, kLayout.captionSide, kLayout.captionSide, kLayout.captionTop, kLayout.captionBottom),
      DUSortButton::kFrontKey, Kit::kSmallSize - kLayout.captionTextShrink);
  auto* sort = sortButton->GetSceneObject()->AddComponent<DUSortButton>();
  sort->image = sortButton->GetSceneObject()->GetComponent<UiImage>();
  sort->caption = captionText->GetSceneObject()->GetComponent<Corvane::LocalizationEvent>();
  registry.duSortButton = sort;
  // The caption is a child of the button, so this hides both at once.
  sortButton->GetSceneObject()->SetActive(false);
}

}  // namespace

Button* IconButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, const std::string& art) {
  RectTransform* rt = Kit::Node(name, parent, anchor, pos, {Kit::kButtonSize, Kit::kButtonSize});
  // The clear rectangle fills the whole button size and takes the touches, so gaps in the icon's
  // drawing still count as part of the button.
  Kit::Fillet(rt, Color::clear(), true);
  UiImage* icon = Kit::Picture(Kit::Fill("Icon", rt), "ui/" + art);
  icon->SetPreserveAspect(true);
  auto* button = rt->GetSceneObject()->AddComponent<Button>();
  button->SetTargetGraphic(icon);
  return button;
}

ButtonRowParts BuildButtonRow(RectTransform* canvas, PlayerCreatorScene& registry, Kit::ButtonRow& layout) {
  ButtonRowParts parts;
  parts.layout = &layout;
  RectTransform* row =
      Kit::Node("ShowBtn", canvas, {0.5f, 0}, {0, kButtonRowY}, {Kit::kGeometry.canvasWidth, Kit::kGeometry.rowHeight});
  row->SetPivot({0.5f, 0.5f});
  // The position is set again after the pivot is centred, so kButtonRowY measures to the middle of
  // the row.
  row->SetAnchoredPosition({0, kButtonRowY});
  parts.row = row;
  // Creation order sets the child indices listed for ButtonRowParts::row; the order on screen is
  // set separately by the layout calls below. Moving one of these lines changes the indices.
  Button* undo = RowIcon("Undo", row, "btn_undo");
  Button* random = BuildRandom(row);
  Button* sortButton = RowRound("Sort", row, "btn_sort");
  Button* suits = BuildSuits(row);
  parts.showHide = RowIcon("ShowHide", row, "btn_hide");
  parts.hairColours = RowRound("HairColors", row, "btn_palette");
  for (Button* b : {undo, random}) layout.AddStart(b->GetSceneObject()->GetRectTransform());
  for (Button* b : {parts.showHide, suits, sortButton}) layout.AddEnd(b->GetSceneObject()->GetRectTransform());
  // The draw-order button already has its place from AddEnd; the hair colours button joins it
  // there instead of taking a place of its own.
  layout.Share(sortButton->GetSceneObject()->GetRectTransform(),
               parts.hairColours->GetSceneObject()->GetRectTransform());
  registry.showBtn = row->GetSceneObject();
  registry.showButton = parts.showHide->GetSceneObject();
  MakeSortButton(sortButton, registry);

  // This component goes on the row, the same object that gets the Animation below, whose clip
  // event is bound to this class's RandCloth.
  parts.controls = row->GetSceneObject()->AddComponent<DUPlayerCreatorCanvas>();
  parts.controls->revocationBtn = undo;
  parts.controls->randomBtn = random;
  Extras::AddRandomButtonFeedback(random);
  parts.controls->suitBtn = suits;
  parts.controls->revocationClick = Resources::LoadSprite("art/ui/btn_undo");
  // Both undo states use one sprite, so switching between them does not change the picture.
  parts.controls->revocationUnClick = parts.controls->revocationClick;
  parts.controls->bodyColors = Nimbra::Scriptables::ContentAssets::LoadColorDictionary("BodyColors");
  AddRandomAnimation(row->GetSceneObject(), registry);
  return parts;
}

}  // namespace Tinselle::CreatorScreen
