// The main screen as a whole: background and frame choices with undo, the roster of saved
// characters, deleting and re-editing a character, the snapshot clean-up, placing characters.
#include <algorithm>
#include <filesystem>

#include "ads/listeners/InterstitialAdsController.h"
#include "composition/draggable/DUBoxPlayerDraggable.h"
#include "composition/main/DUItemToggle.h"
#include "composition/main/DUMainCanvas.h"
#include "composition/main/DUShowPeopleItem.h"
#include "composition/main/DUUtil.h"
#include "composition/main/MainCatalogue.h"
#include "composition/panels/DUFirstOpenView.h"
#include "composition/roster/DUCreatPlayerScrollView.h"
#include "core/app/Session.h"
#include "core/prefs/Prefs.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollRect.h"
#include "game/main/FirstPictureStart.h"
#include "save/DUSerialization.h"
#include "tests/composition/main/MainFixture.h"
#include "undo/DURevocationMgr.h"

namespace Testing {
namespace {

class ScreenTest : public MainFixture {
 protected:
  /// A saved character with a snapshot picture; returns the picture's path.
  /// stored: what the record says of the picture (its whole path when not given).
  std::string SaveCharacter(const std::string& id, bool withPicture = true, const std::string& stored = {}) {
    const std::filesystem::path picture = dataDir / "SaveSprite" / (id + ".png");
    // Leaving the picture out gives a character whose record names a file that does not exist.
    if (withPicture) WritePng(picture);
    // A character needs two entries: its ID in the player dictionary, by which it is listed, and a
    // record under that ID, which names the picture.
    DUSerialization::AddOffSceneObject(DUSerialization::kPlayerDictionary, id, DUSerialization::kPlayerTemplate);
    Engine::SaveRecord record;
    record.Set("spritePath", stored.empty() ? picture.string() : stored);
    DUSerialization::SaveDictionary(id, record);
    // Written at once, so that the character is also in the file that the device readers and a
    // restart use.
    DUSerialization::WriteFile();
    return picture.string();
  }
  DUCreatPlayerScrollView& Roster() { return *Scene().duCreatPlayerScrollView; }
  /// Object IDs of the roster entries in sibling order (the create entry first, as "").
  std::vector<std::string> RosterOrder() {
    std::vector<std::string> ids;
    for (Engine::Transform* t : Roster().content->Children()) {
      auto* entry = t->GetSceneObject()->GetComponent<DUShowPeopleItem>();
      // The entry for creating a character has no DUShowPeopleItem, which is how it is told apart
      // here.
      ids.push_back(entry ? entry->objectID : "");
    }
    return ids;
  }
  DUMainBackGroundScrollView& BackgroundList() {
    // The frame list derives from the background list, so a search for the base type finds both
    // and the frame list has to be skipped.
    for (auto* l : Scene().mainPanel->GetComponentsInChildren<DUMainBackGroundScrollView>(true))
      if (!dynamic_cast<DUMainBianKuangScrollView*>(l)) return *l;
    // The function returns a reference and cannot return null; GoogleTest reports the exception as
    // a failure of the test.
    throw std::runtime_error("no background list");
  }
};

TEST_F(ScreenTest, UndoingAChoiceOfBackgroundShowsAndSavesTheEarlierOne) {
  // Choosing goes through a tile of the list, as a press does.
  Scene().mainPanel->GetComponentsInChildren<DUItemToggle>(true).at(3)->OnClickBackground();
  Step(2);
  auto& list = BackgroundList();
  auto tiles = list.GetComponentsInChildren<DUBackGroundItem>(true);
  ASSERT_GE(tiles.size(), 2u);
  const std::string first = tiles[0]->key, second = tiles[1]->key;
  // Two choices in a row give undo an earlier choice to return to, not just the background the
  // screen started with.
  list.OnToggleTrue(tiles[0], 0);
  list.OnToggleTrue(tiles[1], 1);
  EXPECT_EQ(Background().key, second);
  DURevocationMgr::RemoveObjectList();
  EXPECT_EQ(Background().key, first);
  // The undone choice is what the save file holds, so a restart shows it.
  Relaunch();
  Step(3);
  EXPECT_EQ(Background().key, first);
}

TEST_F(ScreenTest, AfterARestartWithOnlyAFrameChosenTheEmptyButtonIsUsableFromTheStart) {
  auto tabs = Scene().mainPanel->GetComponentsInChildren<DUItemToggle>(true);
  // Tabs are addressed by position: 1 holds the stickers, 3 the backgrounds and 4 the frames, so
  // changing their order breaks these tests.
  tabs.at(4)->OnClickBackground();
  Step(2);
  DUMainBianKuangScrollView* frames = Scene().mainPanel->GetComponentInChildren<DUMainBianKuangScrollView>(true);
  ASSERT_NE(frames, nullptr);
  DUBackGroundItem* chosen = nullptr;
  // Looks for a tile that is not locked and is not the default frame, as choosing the default
  // would leave nothing to empty. If several fit, the last one is taken.
  for (auto* tile : frames->GetComponentsInChildren<DUBackGroundItem>(true))
    if (!tile->adsLock && tile->key != frames->defultKey) chosen = tile;
  ASSERT_NE(chosen, nullptr);
  frames->OnToggleTrue(chosen, chosen->index);
  ASSERT_EQ(Frame().key, chosen->key);
  Relaunch();  // the screen opens on another page; the frames page stays closed
  Step(2);
  auto* bar = Scene().mainCanvas->GetComponentInChildren<DUMainCanvas>(true);
  // The button's state must come from the restored frame itself, because the frames page has not
  // been opened in this run.
  EXPECT_TRUE(bar->emptyBtn->Interactable()) << "emptying would take the frame off";
}

TEST_F(ScreenTest, OpeningATabShowsItsListFromTheStartAndStartsTheInterstitialCount) {
  auto tabs = Scene().mainPanel->GetComponentsInChildren<DUItemToggle>(true);
  InterstitialAdsController* interstitials = InterstitialAdsController::GetOrCreate();
  // The controller is shared and may already be counting, so the flag is cleared to make the check
  // below mean something.
  interstitials->adsTimeStart = false;
  Engine::ScrollRect* stickers = tabs.at(1)->target->GetComponentInChildren<Engine::ScrollRect>(true);
  ASSERT_NE(stickers, nullptr);
  // Scrolls the list away from its start, so that returning to 0 can be noticed.
  stickers->Content()->SetAnchoredPosition({-600, 0});
  Step();
  // Another tab has to be opened first; only then is the press on tab 1 an opening and not a press
  // on the open page.
  tabs.at(2)->OnClickBackground();
  Step();
  EXPECT_TRUE(interstitials->adsTimeStart) << "a tab the player opens counts towards the next interstitial";
  tabs.at(1)->OnClickBackground();
  Step(2);
  EXPECT_NEAR(stickers->Content()->AnchoredPosition().x, 0, 1.0f);
}

TEST_F(ScreenTest, TheScreenOpensQuietlyOnTheTabMarkedToOpenFirst) {
  struct Case {
    const char* visit;
    bool firstArrival;  // a saved character and nothing placed yet
    size_t openTab;
  };
  // On a later visit the screen opens on tab 1, the stickers. On a first arrival with a saved
  // character it opens on tab 0, the roster.
  for (const Case c : {Case{"later visit", false, 1}, Case{"first arrival", true, 0}}) {
    SCOPED_TRACE(c.visit);
    if (c.firstArrival) SaveCharacter("1700000000000");
    // The done mark is what separates the two cases: set, the start for a first picture does not
    // run; cleared, it does.
    Nimbra::Utils::Prefs::SetBool(Tinselle::Extras::FirstPictureStart::kDoneKey, !c.firstArrival);
    // This flag and the next one outlive the scene, so each round sets them before the relaunch;
    // otherwise the second case would see what the first left behind.
    InterstitialAdsController::GetOrCreate()->adsTimeStart = false;
    Nimbra::Session::Current().isFirstDelete = true;
    Relaunch();
    auto tabs = Scene().mainPanel->GetComponentsInChildren<DUItemToggle>(true);
    ASSERT_EQ(tabs.size(), 5u);
    for (size_t i = 0; i < tabs.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "tab " << i);
      const bool open = i == c.openTab;
      EXPECT_EQ(tabs[i]->GetComponent<DUFirstOpenView>() != nullptr, open) << "one tab carries the mark";
      EXPECT_EQ(tabs[i]->isOn, open);
      EXPECT_EQ(tabs[i]->target->ActiveSelf(), open);
    }
    // The group must agree with the tabs: if it named another one as current, the next press would
    // switch off the wrong tab.
    EXPECT_EQ(tabs[0]->Group()->Current(), tabs[c.openTab]);
    EXPECT_FALSE(InterstitialAdsController::GetOrCreate()->adsTimeStart) << "opened by the screen, not the player";
    // Only the roster's page starts the picture clean-up when it opens.
    EXPECT_EQ(Nimbra::Session::Current().isFirstDelete, !c.firstArrival);
  }
}

TEST_F(ScreenTest, ATouchBurstsOverThePanelsAndStaysOutOfTheCapturedPicture) {
  Engine::SceneObject* burstObj = Engine::SceneManager::GetActiveScene().Find("TouchBurst");
  ASSERT_NE(burstObj, nullptr);
  auto* burst = burstObj->GetComponent<Engine::ParticleSystem>();
  ASSERT_NE(burst, nullptr);
  // No particles before the press, so those counted later come from it.
  EXPECT_EQ(burst->ParticleCount(), 0);
  Engine::Input::InjectMouseButton(0, true, {270, 200});  // on the catalogue panel
  // The button is still held during these two frames, so the press is seen before the release is
  // injected.
  Step(2);
  Engine::Input::InjectMouseButton(0, false, {270, 200});
  EXPECT_GT(burst->ParticleCount(), 0);
  EXPECT_TRUE(burst->DrawsOverScreen());
  const auto captured = Engine::RenderSystem::VisibleSorted(*Scene().captureCamera);
  // The cast gives the pointer the type of the list's elements; with several base classes the
  // address of the base part can differ from that of the whole object.
  EXPECT_EQ(std::find(captured.begin(), captured.end(), static_cast<Engine::IRenderable*>(burst)), captured.end());
}

TEST_F(ScreenTest, TheRosterListsCharactersNewestFirstAndOffersCreatingUpToNine) {
  SaveCharacter("1700000000000");
  SaveCharacter("1700000001000");
  SaveCharacter("not-a-number");
  SaveCharacter("1690000000000", false);  // its picture is gone: left out, record kept
  // The screen was loaded in SetUp, before these characters existed, so it is loaded again to
  // build the roster from them.
  LoadMain();
  Step(10);
  // IDs are creation times, so the larger number comes first. "not-a-number" counts as time 0 and
  // comes last, but is still shown.
  EXPECT_EQ(RosterOrder(), (std::vector<std::string>{"", "1700000001000", "1700000000000", "not-a-number"}));
  // A character without its picture is hidden and not deleted: its record stays.
  EXPECT_TRUE(DUSerialization::HasBeenSaved("1690000000000"));
  auto* create = Roster().firstItem->GetComponent<DUCreatPlayerButton>();
  EXPECT_TRUE(create->AdsLock());  // 3 characters: creating asks for a video
  struct Case {
    int characters;
    bool offered, video;
  };
  // The thresholds count children, and the create entry is one of them, hence characters + 1. With
  // 3 characters (4 children) a video is asked for, with 9 (10 children) creating is still
  // offered, and with 10 (11 children) the entry is hidden.
  for (const Case c : {Case{2, true, false}, Case{3, true, true}, Case{9, true, true}, Case{10, false, true}}) {
    Roster().ApplyThresholds(c.characters + 1, DUCreatPlayerScrollView::kMaxChildrenForNew,
                             DUCreatPlayerScrollView::kVideoFromChildren);
    EXPECT_EQ(Roster().firstItem->ActiveSelf(), c.offered) << c.characters;
    EXPECT_EQ(create->AdsLock(), c.video) << c.characters;
  }
  EXPECT_EQ(DUCreatPlayerScrollView::ParseCreatedTime("1700000001000"), 1700000001000.0);
  // An ID that is only partly a number gives 0 and not 12, so it sorts with the unreadable ones.
  EXPECT_EQ(DUCreatPlayerScrollView::ParseCreatedTime("12ab"), 0.0);
}

TEST_F(ScreenTest, DeletingASavedCharacterErasesItsRecordOnTheDevice) {
  SaveCharacter("1700000000000");
  SaveCharacter("1700000001000");
  LoadMain();
  Step(10);
  // Child 0 is the create entry, so child 1 is the newest character.
  Engine::Transform* entry = Roster().content->GetChild(1);
  ASSERT_EQ(entry->GetSceneObject()->GetComponent<DUShowPeopleItem>()->objectID, "1700000001000");
  auto* remove = entry->GetSceneObject()->GetComponentInChildren<DURemovePlayerButton>(true);
  // The click only opens the question; nothing is deleted until the confirmation below.
  remove->OnClick();
  EXPECT_TRUE(Scene().deletePanel->ActiveSelf());
  remove->AffirmBtnOnClick();
  Step();
  EXPECT_FALSE(DUSerialization::HasBeenSaved("1700000001000"));
  EXPECT_FALSE(StoredOnDevice("1700000001000"));
  // The character has to vanish from its own record, from the file and from the player dictionary;
  // an ID left in the dictionary would still be listed without a record behind it.
  EXPECT_FALSE(DUSerialization::LoadDictionary(DUSerialization::kPlayerDictionary)->Contains("1700000001000"));
  Relaunch();
  Step(10);
  EXPECT_EQ(RosterOrder(), (std::vector<std::string>{"", "1700000000000"}));
}

TEST_F(ScreenTest, ReEditingACharacterNamesItForTheCreatorAndPurgesRemovedObjects) {
  SaveCharacter("1700000000000");
  LoadMain();
  Step(10);
  DUBoxDraggable* box = Place("sticker_1");
  ASSERT_TRUE(box);
  const std::string removed = box->GetSceneObject()->Name();
  box->Remove();
  // Commit saves the removal, so there is a record of a removed object for the purge to find.
  box->Placed().Commit();
  auto* entry = Roster().content->GetChild(1)->GetSceneObject()->GetComponent<DUShowPeopleItem>();
  Engine::SceneManager::Register("PlayerCreator", [](Engine::Scene&) {});
  entry->EditorOnClick();
  EXPECT_EQ(Nimbra::Session::Current().currentName, "1700000000000");
  // Checked before any further frame: the purge and its write to the file are part of the click
  // and do not wait for the scene change.
  EXPECT_FALSE(DUSerialization::HasBeenSaved(removed));
  EXPECT_FALSE(StoredOnDevice(removed));
  // The scene change needs some frames to take effect, so the active scene is read after them.
  Step(3);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "PlayerCreator");
}

TEST_F(ScreenTest, PlacingACharacterUsesItsSnapshotAndARestartKeepsIt) {
  const std::string picture = SaveCharacter("1700000000000");
  LoadMain();
  Step(10);
  auto* entry = Roster().content->GetChild(1)->GetSceneObject()->GetComponent<DUShowPeopleItem>();
  entry->OnClick();
  Step(3);
  ASSERT_EQ(Placed(), 1);
  auto* box =
      Scene().stickerParent->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<DUBoxPlayerDraggable>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->spritePath, picture);
  // The path alone would not prove that the picture could be read; a sprite shows that it was
  // loaded.
  EXPECT_NE(box->childSpriteRenderer->GetSprite(), nullptr);
  Relaunch();
  Step(3);
  ASSERT_EQ(Placed(), 1);
  // Its picture gone, the placed character goes with its record at the next start.
  std::filesystem::remove(picture);
  // Read before the relaunch, as neither the object nor its record exists afterwards.
  const std::string name = Scene().stickerParent->GetTransform()->GetChild(0)->GetSceneObject()->Name();
  Relaunch();
  Step(3);
  EXPECT_EQ(Placed(), 0);
  EXPECT_FALSE(DUSerialization::HasBeenSaved(name));
}

TEST_F(ScreenTest, SavedPicturesAreKeptAndShownHoweverTheDataFolderIsSpelled) {
  // Records of this build (relative), of earlier builds (whole paths, one spelled with the
  // folder's trailing slash) and of a data folder since moved elsewhere.
  const std::string folder = dataDir.string();
  SaveCharacter("1700000000000", true, "SaveSprite/1700000000000.png");
  SaveCharacter("1700000001000", true, folder + "//SaveSprite/1700000001000.png");
  // The folder in this path does not exist, but the picture lies in the current SaveSprite folder,
  // so it has to be found by the end of the path.
  SaveCharacter("1700000002000", true, "/a/moved/data/folder/SaveSprite/1700000002000.png");
  // The next start is told the folder with a trailing slash.
  Engine::Application::SetPersistentDataPath(folder + "/");
  Relaunch();
  Step(10);
  EXPECT_EQ(RosterOrder(), (std::vector<std::string>{"", "1700000002000", "1700000001000", "1700000000000"}));
  // Placed, the moved character keeps its picture across a restart, stored in the new form.
  Roster().content->GetChild(1)->GetSceneObject()->GetComponent<DUShowPeopleItem>()->OnClick();
  Step(3);
  ASSERT_EQ(Placed(), 1);
  const std::string placed = Scene().stickerParent->GetTransform()->GetChild(0)->GetSceneObject()->Name();
  // The character's own record held the old whole path; the placed object's record holds the path
  // relative to the data folder, so it stays valid if the folder moves again.
  EXPECT_EQ(DUSerialization::LoadDictionary(placed)->Get<std::string>("spritePath"), "SaveSprite/1700000002000.png");
  // A third spelling of the same folder, so the paths cannot be matched by comparing plain text.
  Engine::Application::SetPersistentDataPath(folder + "/./");
  Relaunch();
  Step(3);
  EXPECT_EQ(Placed(), 1);
  // Nothing a record names is deleted, whatever way it is spelled.
  EXPECT_EQ(DUDeltetFile::DeleteUnused(folder + "/SaveSprite/", DUDeltetFile::PathsNamedBySavedRecords()), 0);
  DUDeltetFile cleanup;
  // The clean-up is also run through its own entry point, since the check above passed the folder
  // and the paths in by hand.
  cleanup.Delete();
  for (const char* id : {"1700000000000", "1700000001000", "1700000002000"})
    EXPECT_TRUE(std::filesystem::exists(dataDir / "SaveSprite" / (std::string(id) + ".png"))) << id;
}

TEST_F(ScreenTest, TheCleanUpKeepsEveryPictureASavedRecordNamesWhateverTheTiming) {
  const std::string character = SaveCharacter("1700000000000");
  // A placed character's picture that no roster entry shows (its character was re-saved).
  const std::filesystem::path placed = dataDir / "SaveSprite" / "placed.png";
  WritePng(placed);
  // The dictionary entry and the record are written directly, without an object on the screen, so
  // the picture is known through the saved data alone.
  DUSerialization::AddOffSceneObject(DUSerialization::kObjectDictionary, "obj", "PlayerBox");
  Engine::SaveRecord record;
  record.Set("spritePath", placed.string());
  DUSerialization::SaveDictionary("obj", record);
  const std::filesystem::path stale = dataDir / "SaveSprite" / "stale.png";
  WritePng(stale);
  // Run before anything on the screen registered a path.
  DUDeltetFile cleanup;
  // The result is the number of files deleted: of the three pictures, only the one that no record
  // names. The checks below make sure it was the right one.
  EXPECT_EQ(DUDeltetFile::DeleteUnused((dataDir / "SaveSprite").string(), DUDeltetFile::PathsNamedBySavedRecords()), 1);
  EXPECT_TRUE(std::filesystem::exists(character));
  EXPECT_TRUE(std::filesystem::exists(placed));
  EXPECT_FALSE(std::filesystem::exists(stale));
}

}  // namespace
}  // namespace Testing
