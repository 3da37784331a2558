#pragma once
// Leaving the creator with the character: DUPlayerPoint (the save point) and
// DUPlayerCreatorBackButton (the back button) save the character with a fresh snapshot picture
// — a PNG named by a new GUID under "SaveSprite" in the data folder — list it in
// "PlayerDictionary", write the file, clear both undo stacks and return to the main screen.
// DUEmptyPlayerButton puts the character back to its defaults (asked first; not undoable).
// DUSavePanel is a panel whose two buttons both close it.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "widgets/panels/DUBasePanel.h"
#include "widgets/panels/DUSelectPanelInterface.h"

class DUSelectPanel;
class DUSelectPlayer;
class DUTipsPanel;

namespace DUSnapshot {
/// Folder of the snapshot pictures: dataFolder + "/SaveSprite" (created when missing).
std::string Folder(const std::string& dataFolder);
/// Writes texture as a new PNG under the folder; its full path, or "" when it failed (logged).
std::string Write(const Engine::Texture& texture, const std::string& dataFolder);
/// Snapshots the character (texture), sets its spritePath, saves it (listing it in
/// "PlayerDictionary"), writes the file and clears both undo stacks. False when the picture
/// could not be written: then nothing is saved (the earlier record and picture stay).
bool SaveCharacter(DUSelectPlayer& player, const Engine::Texture& texture, const std::string& dataFolder);
/// The persistent data folder (where the game keeps what the player made).
std::string DataFolder();
/// The notice told when a character could not be saved (the player stays, the change kept).
inline constexpr const char* kSaveFailedTips = "SaveFailedTips";
/// Snapshot size of a character, in pixels.
inline constexpr int kWidth = 512;
inline constexpr int kHeight = 768;
/// Films the character alone (on a clear background) into a new picture; null without a
/// display or with nothing drawn.
Engine::TexturePtr RenderCharacter(DUSelectPlayer& player);
}  // namespace DUSnapshot

/// Where the question panel of the creator is found (set by the creator scene).
struct CreatorPanels {
  static inline Engine::Ref<DUSelectPanel> selectPanel;
};

class DUPlayerPoint : public Engine::Behaviour, public DUSelectPanelInterface {
 public:
  Engine::Ref<Engine::Button> saveBtn;
  std::string tipsKey = "SaveCharacterTips";
  Engine::SpritePtr sprite, sprite1;
  std::string nextScene = "Main";
  /// Off-scene list whose templates are preloaded for the next scene.
  std::string key = "objectDictionary";
  /// The character render texture (the character is filmed afresh when it shows none).
  Engine::Ref<Engine::RawImage> rawImage;
  /// Tells the player when the character could not be saved.
  Engine::Ref<DUTipsPanel> failureNotice;
  bool shown = true;

  /// Offers an interstitial, then asks whether to save.
  void SaveBtnClick();
  /// Yes: an interstitial when one is due, then LoadScene.
  void AffirmBtnOnClick() override;
  void CancelBtnOnClick() override;
  /// Snapshot, save, write, clear undo, then the main screen. When the snapshot cannot be
  /// taken or written the player stays with the change kept and is told.
  void LoadScene();
  void Show() { shown = true; }
  void Hide() { shown = false; }

 protected:
  void Start() override;
};

class DUPlayerCreatorBackButton : public Engine::Behaviour, public DUSelectPanelInterface {
 public:
  std::string tipsKey = "BackSaveTips";
  Engine::SpritePtr icon, sprite;
  /// Image showing the character render texture.
  Engine::Ref<Engine::RawImage> rawImg;
  std::string nextScene = "Main";
  std::string key = "objectDictionary";
  /// Tells the player when the character could not be saved.
  Engine::Ref<DUTipsPanel> failureNotice;

  /// Leaves at once when the character was not changed; otherwise asks whether to save.
  void BackOnClick();
  /// Save: an interstitial when one is due, then LoadScene.
  void AffirmBtnOnClick() override;
  /// Do not save: clear undo, back.
  void CancelBtnOnClick() override;
  /// Snapshot, save, write, clear undo, back; a save that fails keeps the player here.
  void LoadScene();
  void LoadMainScene();
  /// Writes the snapshot PNG and sets the character's spritePath; "" when it failed.
  std::string SaveRenderTexture();
  /// Saves the creator's current character with a fresh snapshot (rendered when no render
  /// texture is shown), lists it, writes the file and clears undo. False when nothing was saved.
  static bool SaveCurrentCharacter(const Engine::Texture* shown = nullptr);

 protected:
  /// Binds the button on the same object.
  void Start() override;
};

class DUEmptyPlayerButton : public Engine::Behaviour, public DUSelectPanelInterface {
 public:
  std::string tipsKey = "ResetCharacterTips";
  Engine::SpritePtr sprite, sprite1;
  Engine::Ref<Engine::Button> button;

  void EmptyOnClick();
  void AffirmBtnOnClick() override;
  void CancelBtnOnClick() override {}
  /// Usable only while the character differs from a new character's look.
  void UpdateEmptyBtn();
  /// The character wears a new character's look (leg accessories, skin and draw orders aside).
  static bool IsAtDefaults(const DUSelectPlayer& player);

 protected:
  void Start() override;
  void OnDestroy() override;
};

class DUSavePanel : public DUBasePanel {
 public:
  Engine::Ref<Engine::Button> affirmBtn, cancelBtn;

 protected:
  void Start() override;
};
