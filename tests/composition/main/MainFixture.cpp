/*
 * Drives the main screen for tests: it opens a headless display, loads the scene on a fresh data
 * folder, and offers helpers that place objects and send them touches. SetUp clears the save
 * state, the undo list and the session before the scene loads, since these outlive a single scene.
 * The helpers look up the scene anew through Scene(), so they still work after Relaunch has
 * replaced it, while object pointers taken before a relaunch must not be used after it. The device
 * readers go to the save file itself, not to the records in memory.
 */
#include "tests/composition/main/MainFixture.h"

#include <SDL.h>

#include "composition/draggable/DUBoxPlayerDraggable.h"
#include "composition/main/MainCatalogue.h"
#include "core/app/Session.h"
#include "core/localization/Localization.h"
#include "core/prefs/Prefs.h"
#include "core/util/AudioPlayer.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/Display.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "game/GameInfo.h"
#include "game/main/FirstPictureStart.h"
#include "game/main/MainSceneBuilder.h"
#include "game/main/MainTemplates.h"
#include "save/DUSerialization.h"
#include "undo/DURevocationMgr.h"

namespace Testing {

void MainFixture::SetUp() {
  EngineFixture::SetUp();
  // Pictures need a renderer: the phone-sized headless display.
  if (!Engine::Display::IsOpen()) {
    // A fatal failure here ends SetUp, and GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_TRUE(Engine::Display::Open({540, 960, true, "main screen tests"}));
  }
  Tinselle::ConfigureApplication();
  // The new folder has to exist before ReadFile and LoadMain below, so that they work on its empty
  // data.
  dataDir = data_.emplace("tinselle-main").Path();
  Corvane::Localization::ResetDefault();
  DUSerialization::ResetState();
  DUSerialization::ReadFile();
  DURevocationMgr::ClearAllList();
  Nimbra::Session::Current().currentName.clear();
  Nimbra::Session::Current().isFirstDelete = true;
  // These tests place characters themselves: the first picture's own start stays out of them.
  Nimbra::Utils::Prefs::SetBool(Tinselle::Extras::FirstPictureStart::kDoneKey, true);
  Tinselle::RegisterMainScene();
  LoadMain();
}

void MainFixture::TearDown() {
  Engine::SceneManager::UnloadAll();
  DURevocationMgr::ClearAllList();
  DUSerialization::ResetState();
  EngineFixture::TearDown();
  Engine::Preferences::Close();
  Engine::Display::Close();  // fonts and pictures go with the renderer
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The folder goes last, after the preferences kept in it have been closed.
  data_.reset();
}

void MainFixture::LoadMain() {
  Engine::SceneManager::LoadScene(MainScene::kSceneName);
  Step(3);
}

void MainFixture::Relaunch() {
  // The records are written while they are still in memory, then cleared, then read back. Clearing
  // before writing would lose them, and skipping the clearing would let a test pass on leftovers
  // that never reached the file.
  Engine::SceneManager::UnloadAll();
  DUSerialization::WriteFile();
  Engine::Preferences::Close();
  DUSerialization::ResetState();
  DURevocationMgr::ClearAllList();
  DUSerialization::ReadFile();
  LoadMain();
}

DUBoxDraggable* MainFixture::Place(const std::string& key) {
  DUMainScrollView* list = nullptr;
  for (auto* l : Scene().mainPanel->GetComponentsInChildren<DUMainScrollView>(true)) list = l;
  EXPECT_NE(list, nullptr);
  auto objectTemplate = std::make_shared<Engine::ObjectTemplate>(Engine::ObjectTemplate{key});
  const int before = Placed();
  // The first sticker tile is free; the template decides what is placed.
  DUMainItem* tile = list->GetComponentInChildren<DUMainItem>(true);
  EXPECT_NE(tile, nullptr);
  EXPECT_FALSE(tile->adsLock);
  list->OnClick(*tile, objectTemplate);
  Step();
  // Null tells the caller that the click did not add exactly one object, so tests check the result
  // before using it.
  if (Placed() != before + 1) return nullptr;
  Engine::Transform* t = Scene().stickerParent->GetTransform();
  // A newly placed object is the last child of the sticker parent.
  return t->GetChild(t->ChildCount() - 1)->GetSceneObject()->GetComponent<DUBoxDraggable>();
}

Nimbra::Inputs::TouchDatum MainFixture::At(float x, float y) {
  Nimbra::Inputs::TouchDatum d(0);
  d.worldPosition = {x, y, 0};
  d.downWorldPosition = d.worldPosition;
  return d;
}

void MainFixture::DragTo(DUBoxDraggable& box, float x, float y) { Drag(box, *box.GetTransform(), x, y); }

void MainFixture::DragTo(DUDraggable& plain, float x, float y) { Drag(plain, *plain.GetTransform(), x, y); }

void MainFixture::Drag(Nimbra::Inputs::ITouchable& object, const Engine::Transform& where, float x, float y) {
  // The start is copied once, because the object moves during the loop and the path must not move
  // with it.
  const Engine::Vector3 start = where.Position();
  Nimbra::Inputs::TouchDatum d = At(start.x, start.y);
  object.OnTouchDown(d);
  for (int i = 1; i <= 60; ++i) {
    const float t = static_cast<float>(i) / 60.0f;
    // The finger arrives after two thirds of the frames: at step 20 it is halfway (20/60 * 1.5 =
    // 0.5), at step 40 it is there. The last 20 steps hold it still, which gives the object time
    // to catch up.
    d.worldPosition = {start.x + (x - start.x) * std::min(1.0f, t * 1.5f),
                       start.y + (y - start.y) * std::min(1.0f, t * 1.5f), 0};
    object.OnTouchMove(d);
    Step();
  }
  object.OnTouchUp(d);
  Step();
}

DUBackground& MainFixture::Background() const { return *Scene().background->GetComponent<DUBackground>(); }
DUBackground& MainFixture::Frame() const { return *Scene().bianKuang->GetComponent<DUBackground>(); }

bool MainFixture::StoredOnDevice(const std::string& key) {
  const auto contents = Engine::SaveFile::Inspect(Engine::SaveFile::Default().Path());
  for (const auto& [k, v] : contents.entries)
    if (k == key) return true;
  return false;
}

std::optional<Engine::SaveRecord> MainFixture::RecordOnDevice(const std::string& key) {
  const auto contents = Engine::SaveFile::Inspect(Engine::SaveFile::Default().Path());
  // An entry under the key that holds another kind of value is passed over, so the result is empty
  // for it as for a missing key.
  for (const auto& [k, v] : contents.entries)
    if (k == key)
      if (const auto* record = std::get_if<Engine::SaveRecord>(&v)) return *record;
  return std::nullopt;
}

DUBoxDraggable* MainFixture::PlaceCharacter() {
  const std::filesystem::path picture = dataDir / "SaveSprite" / "placed-character.png";
  WritePng(picture);
  Engine::SceneObject* made =
      Engine::Templates::Instantiate(Tinselle::kPlayerBoxTemplate, Scene().stickerParent->GetTransform());
  if (!made) return nullptr;
  // The object's name is the key of its record, so it is set before Commit.
  made->SetName(MainScene::NewObjectName());
  auto* box = made->GetComponent<DUBoxPlayerDraggable>();
  if (!box) return nullptr;
  box->LoadPicture(picture.string());
  Step();
  box->Placed().Commit();
  return box;
}

void MainFixture::WritePng(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  Engine::Image image = Engine::Image::Filled(4, 4, {200, 100, 150, 255});
  // A failed assertion leaves this function only; the caller runs on with the test marked as
  // failed.
  ASSERT_TRUE(Engine::ImageCodec::EncodePngFile(image, path.string()));
}

}  // namespace Testing
