/*
 * Builds the round copy and paste buttons for character codes and wires each to the screen's
 * shared notice. The copy buttons hold a function, not a finished code, so the character is looked
 * up when the code is asked for. That function returns no value when the character or card is
 * gone.
 */
#include "game/shared/CodeExtras.h"

#include "composition/codes/CodeButtons.h"
#include "composition/main/DUShowPeopleItem.h"
#include "composition/roster/DUCreatPlayerScrollView.h"
#include "creator/codes/CodeImport.h"
#include "creator/screen/CreatorCommon.h"
#include "engine/scene/SceneObject.h"
#include "game/shared/CharacterStand.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/BackAction.h"

namespace Tinselle::Extras {
namespace {

namespace Kit = Nimbra::UI::Kit;

/// The roster's code buttons stand a little over the corner of their entry.
constexpr Engine::Vector2 kOverCorner{-6, -6};

// One notice per screen, made with the screen's first code button.
Nimbra::UI::PathNotice* CodeNotice() {
  // The static reference outlives a screen but tests false once its notice is destroyed, so the
  // next screen's first button builds a new one.
  static Engine::Ref<Nimbra::UI::PathNotice> notice;
  if (!notice) {
    notice = Nimbra::UI::PathNotice::Build("btn_code");
    // The back action captures a reference rather than a raw pointer, so it does nothing if the
    // notice has gone before the overlay's action runs.
    if (Engine::SceneObject* overlay = notice->Overlay())
      overlay->AddComponent<Nimbra::BackAction>()->action = [n = notice] {
        if (n) n->Hide();
      };
  }
  return notice.Get();
}

}  // namespace

Engine::Button* AddCreatorCopyCode(Engine::RectTransform* canvas, Engine::Vector2 pos) {
  Engine::Button* button = Kit::RoundButton("CopyCodeButton", canvas, {1, 1}, pos, "btn_code");
  auto* copy = button->GetSceneObject()->AddComponent<CopyCodeButton>();
  copy->notice = CodeNotice();
  copy->code = []() -> std::optional<std::string> {
    DUSelectPlayer* player = Creator::Player();
    if (!player) return std::nullopt;
    return CharacterCode::CodeOf(*player);
  };
  return button;
}

void AddPasteCode(Engine::RectTransform* createNew, DUCreatPlayerScrollView* roster, DUCreatPlayerButton* create) {
  Engine::Button* button =
      Kit::RoundButton("PasteCodeButton", createNew, {0, 0}, kOverCorner, "btn_paste_code", Kit::kGeometry.minTouch);
  auto* paste = button->GetSceneObject()->AddComponent<PasteCodeButton>();
  paste->roster = roster;
  paste->createButton = create;
  paste->notice = CodeNotice();
  // Uses the creator's standing height, y = -9, so pictures of pasted characters line up with
  // those taken there.
  paste->standAt = {0, kPlayerPointY, 0};
}

void AddCardCopyCode(Engine::RectTransform* card, DUShowPeopleItem* item) {
  // The anchor is the bottom right corner, so the x offset is flipped: {-6, -6} becomes {6, -6},
  // again pushing the button outwards over the corner.
  Engine::Button* button = Kit::RoundButton("CopyCodeButton", card, {1, 0}, {-kOverCorner.x, kOverCorner.y}, "btn_code",
                                            Kit::kGeometry.minTouch);
  auto* copy = button->GetSceneObject()->AddComponent<CopyCodeButton>();
  // The card is held by reference because it can be destroyed while the function still exists, and
  // its id is read at call time so a later change of id is followed.
  copy->code = [entry = Engine::Ref<DUShowPeopleItem>(item)]() -> std::optional<std::string> {
    if (!entry) return std::nullopt;
    return CharacterCode::CodeOfSaved(entry->objectID);
  };
  copy->notice = CodeNotice();
}

}  // namespace Tinselle::Extras
