/*
 * Runs a radio group of category tabs and shows what the chosen one needs. A tab finds its group
 * and joins it in Awake; a press then goes to the group, which flips the pressed tab on and the
 * former one off. Each flip ends in the virtual ToggleChangeState, where the creator's tab opens
 * or closes its list and controls. Since the new tab opens before the old one closes, closing code
 * must leave alone what the new tab has just shown.
 */
#include "creator/toggles/DUToggle.h"

#include "core/app/Session.h"
#include "creator/roster/DUPlayerPoint.h"
#include "creator/screen/AdsHooks.h"
#include "creator/screen/CreatorCommon.h"
#include "creator/toggles/DUSortButton.h"
#include "widgets/panels/ShowHideBtn.h"
#include "widgets/panels/ShowOrHideScrollView.h"

namespace {

/// Index of the hair colour strip's panel among the clothes panel's children.
constexpr int kHairStripChild = 2;

ShowHideBtn* CreatorShowHide() {
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  Engine::SceneObject* button = scene ? scene->showButton.Get() : nullptr;
  return button ? button->GetComponent<ShowHideBtn>() : nullptr;
}

ShowOrHideScrollView* CreatorItemPanel() {
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  Engine::SceneObject* panel = scene ? scene->changeClothesPanel.Get() : nullptr;
  return panel ? panel->GetComponent<ShowOrHideScrollView>() : nullptr;
}

}  // namespace

// ---- DUToggle ----

void DUToggle::Awake() {
  Engine::SceneObject* holder = toggleGroup.Get();
  if (!holder && GetTransform()->Parent()) holder = GetTransform()->Parent()->GetSceneObject();
  if (holder) group_ = holder->GetComponent<DUToggleGroup>();
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener(this, [this] { OnClick(); });
  // Joining comes last: a tab that is already on can be selected inside AddList, which runs
  // ToggleChangeState before Awake returns.
  if (DUToggleGroup* group = group_.Get()) group->AddList(this);
}

void DUToggle::ToggleChange() {
  isOn = !isOn;
  ToggleChangeState(isOn);
}

void DUToggle::ToggleChangeState(bool on) {
  if (Engine::SceneObject* look = clickState.Get()) look->SetActive(on);
  if (Engine::SceneObject* look = defultState.Get()) look->SetActive(!on);
}

void DUToggle::OnClick() {
  if (isMove) return;
  OnClickBackground();
}

void DUToggle::OnClickBackground() {
  DUToggleGroup* group = group_.Get();
  if (group && !group->allowSwitchOff) group->AllowSwitchOn(this);
}

// ---- DUToggleGroup ----

void DUToggleGroup::AddList(DUToggle* toggle) {
  if (!toggle) return;
  toggles_.emplace_back(toggle);
  if (toggle->isOn && !allowSwitchOff) {
    // AllowSwitchOn flips the state, so it is cleared first; left true, the tab would be turned
    // off as it becomes current.
    toggle->isOn = false;
    AllowSwitchOn(toggle);
  }
}

void DUToggleGroup::ToggleClick(DUToggle* toggle) {
  if (!allowSwitchOff) AllowSwitchOn(toggle);
}

void DUToggleGroup::AllowSwitchOn(DUToggle* toggle) {
  if (!toggle) return;
  DUToggle* previous = current_.Get();
  // A flip here would turn the current tab off and leave the group with none on.
  if (previous == toggle) {
    toggle->ToggleNoChange();
    return;
  }
  // While this runs, Current() still names the former tab, and both tabs can have isOn true.
  toggle->ToggleChange();
  current_ = toggle;
  // The isOn test matters because ToggleChange only flips: a former tab that is already off would
  // come on.
  if (previous && previous->isOn) previous->ToggleChange();
}

std::vector<DUToggle*> DUToggleGroup::Toggles() const {
  std::vector<DUToggle*> live;
  for (const auto& t : toggles_)
    if (DUToggle* p = t.Get()) live.push_back(p);
  return live;
}

void DUToggleGroup::Start() {
  if (allowSwitchOff || current_) return;
  std::vector<DUToggle*> live = Toggles();
  if (live.empty()) return;
  live.front()->isOn = false;
  AllowSwitchOn(live.front());
}

// ---- PlayerCreatedScrollViewToggle ----

void PlayerCreatedScrollViewToggle::Awake() {
  // Read before joining the group, because joining can open the tab at once and that moves the
  // list to this position.
  if (Engine::SceneObject* list = target.Get(); list && list->GetRectTransform())
    targetStartPosition = list->GetRectTransform()->AnchoredPosition();
  DUToggle::Awake();
}

bool PlayerCreatedScrollViewToggle::ColorTargetWantedElsewhere() const {
  DUToggleGroup* group = Group();
  if (!group) return false;
  for (DUToggle* t : group->Toggles()) {
    auto* tab = dynamic_cast<PlayerCreatedScrollViewToggle*>(t);
    // Two tabs may share one colour control. Going from A to B, B is already on when A closes, so
    // this returns true and A leaves the control visible.
    if (tab && tab != this && tab->isOn && tab->openColor && tab->colorTarget == colorTarget) return true;
  }
  return false;
}

void PlayerCreatedScrollViewToggle::ToggleChangeState(bool on) {
  DUToggle::ToggleChangeState(on);
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  // The hair colour strip belongs to the hair list; any change of tab closes it.
  if (Engine::SceneObject* panel = scene ? scene->changeClothesPanel.Get() : nullptr) {
    Engine::Transform* t = panel->GetTransform();
    if (t->ChildCount() > kHairStripChild) t->GetChild(kHairStripChild)->SetLocalScale(Engine::Vector3::zero());
  }
  if (!on) {
    if (Engine::SceneObject* list = target.Get()) list->SetActive(false);
    if (Engine::SceneObject* color = colorTarget.Get(); color && !ColorTargetWantedElsewhere()) color->SetActive(false);
    return;
  }
  if (Engine::SceneObject* list = target.Get()) {
    list->SetActive(true);
    if (Engine::RectTransform* rt = list->GetRectTransform()) rt->SetAnchoredPosition(targetStartPosition);
    list->GetTransform()->SetAsLastSibling();
  }
  if (Engine::SceneObject* color = colorTarget.Get()) color->SetActive(openColor);
  // Only an opening tab sets the button, so the tab that closes afterwards cannot hide it again.
  if (scene && scene->duSortButton) {
    scene->duSortButton->GetSceneObject()->SetActive(openSort);
    if (openSort) scene->duSortButton->Init(selectType);
  }

  PlaySoundEffect(SoundEffect::TabChange);
  if (ShowHideBtn* showHide = CreatorShowHide(); showHide && !showHide->show) {
    showHide->Show();
    showHide->show = true;
  }
  if (ShowOrHideScrollView* panel = CreatorItemPanel()) {
    panel->isFaces = isFaces;
    if (isFaces)
      panel->ShowFaces();
    else
      panel->HideFaces();
  }
  if (Engine::SceneObject* point = scene ? scene->playerPoint.Get() : nullptr)
    if (auto* savePoint = point->GetComponent<DUPlayerPoint>()) savePoint->Show();
  // The closing tab returned above, so although it runs second it does not overwrite the new type.
  Nimbra::Session::Current().selectType = selectType;
  Creator::OfferInterstitial();
}

// ---- DUPlayerCreatorBackGoundToggle ----

void DUPlayerCreatorBackGoundToggle::OnClick() {
  // Replaces the inherited press, so neither the move test nor the group's selection takes part
  // and the category tab stays current.
  if (ShowHideBtn* showHide = CreatorShowHide()) showHide->OnClick();
}

void DUPlayerCreatorBackGoundToggle::ToggleChangeState(bool on) {
  DUToggle::ToggleChangeState(on);
  if (on)
    if (Engine::SceneObject* color = colorTarget.Get()) color->SetActive(openColor);
}
