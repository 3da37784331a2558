#pragma once
// The real "Main" scene, loaded headless on a fresh data folder (empty save file and
// preferences), with helpers that place objects and touch them the way the touch engine does.
#include <filesystem>
#include <optional>
#include <string>

#include "composition/draggable/DUBoxDraggable.h"
#include "composition/draggable/DUDraggable.h"
#include "composition/main/DUBackground.h"
#include "composition/main/MainScene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/SaveRecord.h"
#include "input/TouchDatum.h"
#include "tests/support/DataFolder.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

class MainFixture : public EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Loads (or reloads) the "Main" scene and lets it start.
  void LoadMain();
  /// Ends the run and starts a new one on the same data folder (save file written and read).
  void Relaunch();

  MainScene& Scene() const { return *MainScene::instance(); }
  /// Places the catalogue item key (a sticker "sticker_1" or text box "textbox_1") as the panel does.
  DUBoxDraggable* Place(const std::string& key);
  /// A touch record at world point (x, y).
  static Nimbra::Inputs::TouchDatum At(float x, float y);
  /// Down at the object's centre, moved to (x, y) over a few frames, then up there.
  void DragTo(DUBoxDraggable& box, float x, float y);
  void DragTo(DUDraggable& plain, float x, float y);
  DUBackground& Background() const;
  DUBackground& Frame() const;
  int Placed() const { return Scene().stickerParent->GetTransform()->ChildCount(); }
  /// The stored record of key, from the device copy (what a restart would read).
  static bool StoredOnDevice(const std::string& key);
  /// The record of key as the device copy holds it (what a game killed now would find).
  static std::optional<Engine::SaveRecord> RecordOnDevice(const std::string& key);
  /// Places a saved character's snapshot as the roster does; its picture is written first.
  DUBoxDraggable* PlaceCharacter();
  /// A PNG file of 4 x 4 pixels at path.
  static void WritePng(const std::filesystem::path& path);

  std::filesystem::path dataDir;

 private:
  void Drag(Nimbra::Inputs::ITouchable& object, const Engine::Transform& where, float x, float y);

  std::optional<DataFolder> data_;
};

}  // namespace Testing
