#include "game/shared/CodeExtras.h"

#include "composition/codes/CodeButtons.h"
#include "composition/main/DUShowPeopleItem.h"
#include "composition/roster/DUCreatPlayerScrollView.h"
#include "creator/codes/CodeImport.h"
#include "creator/screen/CreatorCommon.h"
#include "engine/scene/SceneObject.h"
#include "game/creator/CreatorScreen.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/BackAction.h"

namespace Tinselle::Extras {
namespace {

namespace Kit = Nimbra::UI::Kit;

// One notice per screen, made with the screen's first code button.
Nimbra::UI::PathNotice* CodeNotice() {
  static Engine::Ref<Nimbra::UI::PathNotice> notice;
  if (!notice) {
    notice = Nimbra::UI::PathNotice::Build("btn_code");
    if (Engine::SceneObject* overlay = notice->Overlay())
      overlay->AddComponent<Nimbra::BackAction>()->action = [n = notice] {
        if (n) n->Hide();
      };
  }
  return notice.Get();
}

}  // namespace

void AddCreatorCopyCode(Engine::RectTransform* canvas, Engine::Vector2 pos) {
  Engine::Button* button = Kit::RoundButton("CopyCodeButton", canvas, {1, 1}, pos, "btn_code");
  auto* copy = button->GetSceneObject()->AddComponent<CopyCodeButton>();
  copy->notice = CodeNotice();
  copy->code = []() -> std::optional<std::string> {
    DUSelectPlayer* player = Creator::Player();
    if (!player) return std::nullopt;
    return CharacterCode::CodeOf(*player);
  };
}

void AddPasteCode(Engine::RectTransform* createNew, DUCreatPlayerScrollView* roster, DUCreatPlayerButton* create) {
  Engine::Button* button = Kit::RoundButton("PasteCodeButton", createNew, {0, 0}, {-6, -6}, "btn_paste_code", 120);
  auto* paste = button->GetSceneObject()->AddComponent<PasteCodeButton>();
  paste->roster = roster;
  paste->createButton = create;
  paste->notice = CodeNotice();
  paste->standAt = {0, CreatorScreen::kPlayerPointY, 0};
}

void AddCardCopyCode(Engine::RectTransform* card, DUShowPeopleItem* item) {
  Engine::Button* button = Kit::RoundButton("CopyCodeButton", card, {1, 0}, {6, -6}, "btn_code", 120);
  auto* copy = button->GetSceneObject()->AddComponent<CopyCodeButton>();
  copy->code = [entry = Engine::Ref<DUShowPeopleItem>(item)]() -> std::optional<std::string> {
    if (!entry) return std::nullopt;
    return CharacterCode::CodeOfSaved(entry->objectID);
  };
  copy->notice = CodeNotice();
}

}  // namespace Tinselle::Extras
