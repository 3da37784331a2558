#include "game/creator/CreatorScreenExtras.h"

#include <ctime>
#include <filesystem>

#include "core/app/Session.h"
#include "core/colors/RecentColors.h"
#include "core/export/AvatarExport.h"
#include "creator/colors/DUColorPanel.h"
#include "creator/screen/CreatorCommon.h"
#include "creator/screen/DUPlayerCreatorCanvas.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "game/creator/CreatorButtonRow.h"
#include "game/shared/CodeExtras.h"
#include "game/shared/DURedoButton.h"
#include "input/ShortcutKeys.h"
#include "widgets/editing/ColorCodeEntry.h"
#include "widgets/editing/PathNotice.h"
#include "widgets/editing/ShortcutHelpPanel.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/BackAction.h"

namespace Tinselle::Extras {
namespace {

using Nimbra::Inputs::ShortcutAction;
namespace Kit = Nimbra::UI::Kit;

/// The colour-code field the eyebrow picker gains (design units).
struct Layout {
  /// Room the picker card gains for the colour-code field and the recent colours.
  float pickerExtraHeight = 470;
  float entryWidth = 760;
  Engine::Vector2 entryAt{0, -920};
};
constexpr Layout kLayout{};

Engine::Ref<Nimbra::UI::PathNotice>& Notice() {
  static Engine::Ref<Nimbra::UI::PathNotice> notice;
  return notice;
}

void AddBackAction(Engine::SceneObject* overlay, std::function<void()> action) {
  if (overlay) overlay->AddComponent<Nimbra::BackAction>()->action = std::move(action);
}

/// The eyebrow picker gains a colour-code field and the recent colours under its sliders.
void ExtendEyebrowPicker(PlayerCreatorScene& registry, Engine::RectTransform* canvas) {
  Engine::SceneObject* picker = registry.changeColorPanel.Get();
  if (!picker) return;
  auto* panel = picker->GetComponent<DUColorPanel>();
  Engine::Transform* cardT = picker->GetTransform()->Find("Card");
  auto* card = cardT ? cardT->GetSceneObject()->GetRectTransform() : nullptr;
  auto* swatches = canvas->GetSceneObject()->GetComponentInChildren<DUColorsPanel>(true);
  if (!panel || !card || !swatches) return;
  card->SetSizeDelta(card->SizeDelta() + Engine::Vector2{0, kLayout.pickerExtraHeight});

  auto* entry = Nimbra::UI::ColorCodeEntry::Build(card, {0.5f, 1}, kLayout.entryAt, kLayout.entryWidth);
  Engine::Ref<DUColorPanel> panelRef = panel;
  entry->currentColor = [panelRef] {
    DUSelectPlayer* player = Creator::Player();
    if (!player) return Engine::Color::black();
    // In item mode the field shows the worn piece's colour (white while it is authored).
    if (DUColorPanel* p = panelRef.Get(); p && p->type == DUColorPanel::kItemType && p->coloredSlot)
      return player->look.ItemColor(*p->coloredSlot).value_or(Engine::Color::white());
    return player->eyebrowColor;
  };
  Engine::Ref<DUColorsPanel> swatchesRef = swatches;
  entry->onColorChosen.AddListener(entry, [panelRef, swatchesRef](Engine::Color color) {
    // As a swatch would: the character counts as changed and wears the colour (undoable).
    if (DUColorsPanel* s = swatchesRef.Get()) s->SetColor(color);
    if (DUColorPanel* p = panelRef.Get()) {
      p->SetEnabled(false);  // the picker shows the character's new colour on its sliders
      p->SetEnabled(true);
    }
  });
  // Colours chosen on the picker or from the presets join the recent ones too.
  if (Engine::Transform* confirm = cardT->Find("Confirm"))
    if (auto* ok = confirm->GetComponent<Engine::Button>())
      ok->onClick.AddListener(entry, [panelRef] {
        if (DUColorPanel* p = panelRef.Get()) Nimbra::RecentColors::Add(p->CurrentColor());
      });
  for (Engine::Toggle* t : swatches->GetSceneObject()->GetComponentsInChildren<Engine::Toggle>(true)) {
    auto* disc = t->GetTransform()->Find("Color");
    auto* image = disc ? disc->GetComponent<Engine::UiImage>() : nullptr;
    if (!image) continue;
    const Engine::Color color = image->GetColor();
    t->onValueChanged.AddListener(entry, [color](bool on) {
      if (on) Nimbra::RecentColors::Add(color);
    });
  }
}

/// Redo beside undo: it takes the place after undo in the row, the random button moves one on.
DURedoButton* AddRedo(const CreatorRows& rows) {
  Engine::Button* undo = rows.controls ? rows.controls->revocationBtn.Get() : nullptr;
  if (!undo || !rows.buttons) return nullptr;
  Engine::Button* button =
      CreatorScreen::IconButton("Redo", undo->GetTransform()->Parent(), {0.5f, 0.5f}, {0, 0}, "btn_redo");
  rows.buttons->InsertAfter(undo->GetSceneObject()->GetRectTransform(), button->GetSceneObject()->GetRectTransform());
  auto* redo = button->GetSceneObject()->AddComponent<DURedoButton>();
  redo->button = button;
  redo->screen = DURedoButton::Screen::Player;
  redo->before = [] { Creator::PlayClick(); };
  redo->after = [] { Creator::BroadcastRefresh(); };
  return redo;
}

/// Save as picture, the shortcut list and the copy button, in from the top right corner.
/// Returns the shortcut list.
Nimbra::UI::ShortcutHelpPanel* AddTopButtons(Engine::RectTransform* canvas, const CreatorRows& rows) {
  const Engine::Vector2 top{0, -Kit::kMargin};
  Engine::Button* exportButton = Kit::RoundButton("ExportButton", canvas, {1, 1}, top, "btn_export");
  exportButton->onClick.AddListener(exportButton, [] {
    Creator::PlayClick();
    ExportCreatorCharacter();
  });
  Nimbra::UI::PathNotice* notice = Nimbra::UI::PathNotice::Build("btn_export");
  Notice() = notice;
  AddBackAction(notice->Overlay(), [n = Engine::Ref<Nimbra::UI::PathNotice>(notice)] {
    if (n) n->Hide();
  });
  Engine::Button* copyButton = AddCreatorCopyCode(canvas, top);

  auto* help = Nimbra::UI::ShortcutHelpPanel::Build(Nimbra::UI::ShortcutHelpPanel::CreatorRows());
  AddBackAction(help->Overlay(), [h = Engine::Ref<Nimbra::UI::ShortcutHelpPanel>(help)] {
    if (h) h->Hide();
  });
  Engine::Button* helpButton = Kit::RoundButton("HelpButton", canvas, {1, 1}, top, "btn_help");
  helpButton->onClick.AddListener(helpButton, [h = Engine::Ref<Nimbra::UI::ShortcutHelpPanel>(help)] {
    Creator::PlayClick();
    if (h) h->Show();
  });
  if (rows.top)
    for (Engine::Button* b : {exportButton, helpButton, copyButton})
      rows.top->AddEnd(b->GetSceneObject()->GetRectTransform());
  return help;
}

/// The keys: undo, redo and the shortcut list (Escape is the screen's back action already).
void AddKeys(Engine::RectTransform* canvas, DUPlayerCreatorCanvas* controls, DURedoButton* redo,
             Nimbra::UI::ShortcutHelpPanel* help) {
  auto* keys = canvas->GetSceneObject()->AddComponent<Nimbra::Inputs::ShortcutKeys>();
  Engine::Ref<DUPlayerCreatorCanvas> controlsRef = controls;
  Engine::Ref<DURedoButton> redoRef = redo;
  keys->SetHandler(ShortcutAction::Undo, [controlsRef](bool) {
    DUPlayerCreatorCanvas* c = controlsRef.Get();
    if (c && c->revocationBtn && c->revocationBtn->IsInteractable()) c->RevocationOnClick();
  });
  keys->SetHandler(ShortcutAction::Redo, [redoRef](bool) {
    if (redoRef) redoRef->Redo();
  });
  keys->SetHandler(ShortcutAction::Help, [h = Engine::Ref<Nimbra::UI::ShortcutHelpPanel>(help)](bool) {
    if (h) h->Toggle();
  });
}

}  // namespace

void ExportCreatorCharacter() {
  PlayerCreatorScene* registry = PlayerCreatorScene::instance();
  DUSelectPlayer* player = registry ? registry->selectPlayer.Get() : nullptr;
  Nimbra::UI::PathNotice* notice = Notice().Get();
  if (!player) return;
  std::optional<Engine::Image> picture = Nimbra::AvatarExport::Render(*player->GetSceneObject());
  if (!picture) {
    if (notice) notice->Show("ExportFailed");
    return;
  }
  const std::string name = Nimbra::AvatarExport::FileName(Nimbra::Session::Current().currentName, std::time(nullptr));
  Nimbra::AvatarExport::SaveToGallery(std::move(*picture), name, [](bool ok, const std::string& /*pathOrError*/) {
    Nimbra::UI::PathNotice* n = Notice().Get();
    if (!n) return;  // the screen has gone meanwhile
    // Where it went, in the player's words: the album of their pictures, not a folder path.
    if (ok)
      n->Show("SavedToGallery");
    else
      n->Show("ExportFailed");
  });
}

void BuildCreatorScreenExtras(PlayerCreatorScene& registry, Engine::RectTransform* canvas, const CreatorRows& rows) {
  DURedoButton* redo = AddRedo(rows);
  Nimbra::UI::ShortcutHelpPanel* help = AddTopButtons(canvas, rows);
  AddKeys(canvas, rows.controls, redo, help);
  ExtendEyebrowPicker(registry, canvas);
}

}  // namespace Tinselle::Extras
