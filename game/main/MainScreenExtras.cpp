#include "game/main/MainScreenExtras.h"

#include "composition/draggable/DUBoxDraggable.h"
#include "composition/main/DUBackground.h"
#include "composition/main/DUMainCanvas.h"
#include "composition/main/MainScene.h"
#include "core/app/SceneChange.h"
#include "core/app/SceneNames.h"
#include "core/bus/MessagerCenter.h"
#include "core/util/SoundController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/shared/DURedoButton.h"
#include "input/ShortcutKeys.h"
#include "input/TouchDatum.h"
#include "widgets/editing/ShortcutHelpPanel.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/BackAction.h"

namespace Tinselle::Extras {
namespace {

using Nimbra::Inputs::ShortcutAction;
using Nimbra::Inputs::ShortcutKeys;
namespace Kit = Nimbra::UI::Kit;

/// Design units of the 1080 x 1920 screen that a nudge moves: a small and a Shift step.
constexpr float kNudge = 10;
constexpr float kBigNudge = 80;

/// What the top bar's buttons do first: the selected object lets go, the click sounds.
void Preamble() {
  MainScene::HideSelectedFrame();
  if (MainScene* scene = MainScene::instance(); scene && scene->background)
    if (auto* toggle = scene->background->GetComponent<DUBackGroundToggle>()) toggle->OnClick();
  if (SoundController* s = SoundController::instance()) s->PlayClickSound();
}

/// The selected placed object while the picture is being edited, or null.
DUBoxDraggable* Selected() {
  MainScene* scene = MainScene::instance();
  if (!scene || !scene->interactable) return nullptr;
  return scene->selectItem.Get();
}

bool Editing() {
  MainScene* scene = MainScene::instance();
  return scene && scene->interactable && scene->mainCanvas && scene->mainCanvas->ActiveInHierarchy();
}

/// Moves the selected object; a run of presses in quick succession is one undo step.
class Nudger {
 public:
  void Nudge(DUBoxDraggable& box, float dx, float dy) {
    const double now = Engine::Time::RealtimeSinceStartup();
    PlacedObject& placed = box.Placed();
    if (&box != last_.Get() || now - lastTime_ > 0.6) placed.BeginEdit(PlacedEdit::Pose);
    last_ = &box;
    lastTime_ = now;
    const Engine::Rect picture = MainScene::PictureRect();
    const float unitsPerDesign = picture.height / 1920.0f;
    Engine::Vector3 p = placed.Pose().position;
    p.x += dx * unitsPerDesign;
    p.y += dy * unitsPerDesign;
    placed.MoveTo(p);
    placed.Commit();
  }

 private:
  Engine::Ref<DUBoxDraggable> last_;
  double lastTime_ = -1;
};

/// Redo beside undo: redo takes undo's place in the top bar, undo moves one place in.
DURedoButton* AddRedo(DUMainCanvas* bar, Kit::ButtonRow& topRow) {
  if (!bar || !bar->revocationBtn) return nullptr;
  Engine::Transform* topBar = bar->revocationBtn->GetTransform()->Parent();
  auto* undoRt = bar->revocationBtn->GetSceneObject()->GetRectTransform();
  Engine::Button* button = Kit::RoundButton("RedoButton", topBar, {1, 1}, undoRt->AnchoredPosition(), "btn_redo");
  topRow.InsertAt(undoRt, button->GetSceneObject()->GetRectTransform());
  auto* redo = button->GetSceneObject()->AddComponent<DURedoButton>();
  redo->button = button;
  redo->screen = DURedoButton::Screen::Objects;
  redo->before = Preamble;
  redo->after = [] { Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateToggle); };
  return redo;
}

/// The button that opens the shortcut list, beside the settings button.
void AddHelpButton(Engine::Transform* topBar, Nimbra::UI::ShortcutHelpPanel* help, Kit::ButtonRow& topRow) {
  Engine::RectTransform* settings = topBar->Find("SettingButton")->GetSceneObject()->GetRectTransform();
  Engine::Button* helpButton = Kit::RoundButton("HelpButton", topBar, {0, 1}, settings->AnchoredPosition(), "btn_help");
  topRow.InsertAfter(settings, helpButton->GetSceneObject()->GetRectTransform());
  helpButton->onClick.AddListener([help] {
    if (SoundController* s = SoundController::instance()) s->PlayClickSound();
    help->Show();
  });
}

/// Undo and redo from the keyboard, while the picture is being edited.
void AddEditingKeys(ShortcutKeys& keys, DUMainCanvas* bar, DURedoButton* redo) {
  Engine::Ref<DUMainCanvas> barRef = bar;
  Engine::Ref<DURedoButton> redoRef = redo;
  keys.SetHandler(ShortcutAction::Undo, [barRef](bool) {
    if (Editing() && barRef) barRef->RevocationBtnClick();
  });
  keys.SetHandler(ShortcutAction::Redo, [redoRef](bool) {
    if (Editing() && redoRef) redoRef->Redo();
  });
}

/// The keys for the selected placed object: delete, duplicate, nudge, scale, turn and flip.
void AddObjectKeys(ShortcutKeys& keys) {
  keys.SetHandler(ShortcutAction::Delete, [](bool) {
    Nimbra::Inputs::TouchDatum touch(0);
    if (DUBoxDraggable* box = Selected()) {
      MainScene::HideSelectedFrame();
      box->OnRemoveButtonClick(touch);
    }
  });
  keys.SetHandler(ShortcutAction::Duplicate, [](bool) {
    Nimbra::Inputs::TouchDatum touch(0);
    if (DUBoxDraggable* box = Selected()) box->OnAddButtonClick(touch);
  });
  auto nudger = std::make_shared<Nudger>();
  auto nudge = [nudger](float dx, float dy) {
    return [nudger, dx, dy](bool shift) {
      const float step = shift ? kBigNudge : kNudge;
      if (DUBoxDraggable* box = Selected()) nudger->Nudge(*box, dx * step, dy * step);
    };
  };
  keys.SetHandler(ShortcutAction::NudgeLeft, nudge(-1, 0));
  keys.SetHandler(ShortcutAction::NudgeRight, nudge(1, 0));
  keys.SetHandler(ShortcutAction::NudgeUp, nudge(0, 1));
  keys.SetHandler(ShortcutAction::NudgeDown, nudge(0, -1));
  // The wheel over an object already scales it (MainWheelZoom); the keys scale the selected one.
  keys.SetHandler(ShortcutAction::ScaleUp, [](bool) {
    if (DUBoxDraggable* box = Selected()) box->OnWheel(0.1f, false);
  });
  keys.SetHandler(ShortcutAction::ScaleDown, [](bool) {
    if (DUBoxDraggable* box = Selected()) box->OnWheel(-0.1f, false);
  });
  keys.SetHandler(ShortcutAction::Turn, [](bool shift) {
    if (DUBoxDraggable* box = Selected()) box->OnWheel(shift ? -1.0f : 1.0f, true);
  });
  keys.SetHandler(ShortcutAction::Flip, [](bool) {
    Nimbra::Inputs::TouchDatum touch(0);
    if (DUBoxDraggable* box = Selected()) box->OnFlipButtonClick(touch);
  });
}

/// The back key (Escape): the pop-ups answer it first (each is a back action of its own); then
/// the capture view goes back to editing, a selected object lets go, and with nothing left to
/// undo here the player goes back to the title, as a phone's back does.
void AddBackKey(Engine::RectTransform* canvas) {
  canvas->GetSceneObject()->AddComponent<Nimbra::BackAction>()->action = [] {
    if (Nimbra::BackAction::PressScreenBackButton()) return;
    if (Selected()) {
      MainScene::HideSelectedFrame();
      if (MainScene* s = MainScene::instance(); s && s->background)
        if (auto* toggle = s->background->GetComponent<DUBackGroundToggle>()) toggle->OnClick();
      return;
    }
    if (SoundController* s = SoundController::instance()) s->PlayClickSound();
    Nimbra::ChangeScene(Nimbra::SceneNames::kTitle);
  };
}

}  // namespace

void BuildMainScreenExtras(MainScene& scene, Engine::RectTransform* canvas, DUMainCanvas* bar,
                           Nimbra::UI::Kit::ButtonRow& topRow) {
  DURedoButton* redo = AddRedo(bar, topRow);
  auto* help = Nimbra::UI::ShortcutHelpPanel::Build(Nimbra::UI::ShortcutHelpPanel::MainScreenRows());
  if (bar && bar->revocationBtn) AddHelpButton(bar->revocationBtn->GetTransform()->Parent(), help, topRow);
  auto* keys = canvas->GetSceneObject()->AddComponent<ShortcutKeys>();
  AddEditingKeys(*keys, bar, redo);
  AddObjectKeys(*keys);
  AddBackKey(canvas);
  keys->SetHandler(ShortcutAction::Help, [help](bool) { help->Toggle(); });
  (void)scene;
}

}  // namespace Tinselle::Extras
