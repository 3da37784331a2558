#pragma once
// DUShowPeopleItem: one saved character in the main screen's roster, shown by its snapshot.
// A tap places the character on the screen (as a DUBoxPlayerDraggable from the template at
// addrssName); the edit button re-opens it in the creator. DURemovePlayerButton, on the entry's
// delete button, asks and then deletes the saved character for good (record and list entry).
#include <string>

#include "composition/roster/IRosterEntry.h"
#include "core/app/SceneNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "widgets/panels/DUSelectPanelInterface.h"

class DUShowPeopleItem : public Engine::Behaviour, public IRosterEntry {
 public:
  static constexpr const char* kCreatorScene = Nimbra::SceneNames::kPlayerCreator;
  Engine::Ref<Engine::UiImage> player;
  std::string addrssName;
  std::string spritePath;
  std::string objectID;
  double createdTime = 0;
  Engine::Ref<Engine::Button> editorButton;
  /// The list is being scrolled: a release is not a tap.
  bool isMove = false;

  void SetEntry(const std::string& id, const std::string& path, double created) override;
  double CreatedTime() const override { return createdTime; }
  /// Places the character on the screen.
  void OnClick();
  /// Opens the character in the creator.
  void EditorOnClick();
  /// Loads the snapshot onto player (logged errors when the path or id is missing).
  void LoadPicture();

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Button> button_;
};

class DURemovePlayerButton : public Engine::Behaviour, public DUSelectPanelInterface {
 public:
  /// Localisation key of the question.
  std::string key = "DeleteCharacterTips";

  void OnClick();
  /// Erases the character's record and list entry, writes the file, drops the entry.
  void AffirmBtnOnClick() override;
  /// Hides the panel.
  void CancelBtnOnClick() override;

 protected:
  void Start() override;
};
