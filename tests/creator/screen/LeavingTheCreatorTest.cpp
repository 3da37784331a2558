// Keeping the work on the creator: the reset button asks and starts over, the save point asks
// and saves, the back button's yes waits for a due interstitial and then saves, and a save that
// cannot be written keeps the player here with the change and says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/listeners/InterstitialAdsController.h"
#include "core/localization/LocalizationEvent.h"
#include "core/util/Util.h"
#include "creator/roster/DUPlayerPoint.h"
#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "save/SavedPicturePath.h"
#include "tests/creator/screen/CreatorFixture.h"
#include "widgets/panels/DUSelectPanel.h"
#include "widgets/panels/DUTipsPanel.h"

namespace CreatorTesting {
namespace {

// Drives the creator screen through its reset button and its two ways out. Every test puts a
// change on the character, presses a button through its click event, answers yes on the one select
// panel that all the questions share, and then reads the result from the active scene, the undo
// records and the stored dictionaries. Yes() must run inside a frame, and further Step calls
// follow wherever a scene change has to finish before its result is read.
class LeavingTheCreatorTest : public CreatorFixture {
 protected:
  void SetUp() override {
    CreatorFixture::SetUp();
    // An empty builder is enough, because the tests only compare the active scene's name with
    // "Main".
    Engine::SceneManager::Register("Main", [](Engine::Scene&) {});
    // Each test starts from a reset controller. The one test that wants a due interstitial sets
    // its two flags itself.
    InterstitialAdsController::GetOrCreate()->ResetInterstitialAd();
  }
  static DUSelectPanel& Question() { return *Scene().selectTipsPanel->GetComponent<DUSelectPanel>(); }
  // Compares the localization key and not the shown text, so the answer does not depend on the
  // language. A key left on a hidden panel does not count, and a missing label or binding gives
  // false instead of a crash.
  static bool Asks(const std::string& key) {
    DUSelectPanel& panel = Question();
    auto* binding = panel.tips ? panel.tips->GetComponent<Corvane::LocalizationEvent>() : nullptr;
    return panel.GetSceneObject()->ActiveInHierarchy() && binding && binding->key() == key;
  }
  static std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().Name(); }
  /// Answers yes as a tap does: inside a frame, so that a scene change waits for its end.
  void Yes() {
    Nimbra::Utils::Util::Do([] { Question().AffirmClick(); }, 0.0f);
    Step();
  }
  // A null button fails the test but returns from this helper only, so the calling test carries on
  // with its next line.
  static void Press(Engine::Button* button) {
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
  }
  // Reads the player dictionary back from storage, so it sees what was written and not what the
  // screen holds. A dictionary that does not load counts as not saved.
  static bool Saved() {
    auto list = DUSerialization::LoadDictionary(DUSerialization::kPlayerDictionary);
    return list && list->Contains(kCharacterId);
  }
  void Change() {
    Player().SetClothEvent(PlayerEvent::SetShoe, "clothes2");
    // Without this check the later claims about keeping or dropping the change could pass with
    // nothing changed.
    ASSERT_TRUE(Scene().alterPlayer);
  }
};

TEST_F(LeavingTheCreatorTest, TheResetButtonAsksThenPutsTheBasicLookBackAndCannotBeUndone) {
  auto* reset = Get<DUEmptyPlayerButton>("Reset");
  ASSERT_NE(reset, nullptr);
  Seconds(0.2);
  EXPECT_FALSE(reset->button->Interactable()) << "a new character already wears the basic look";
  Change();
  EXPECT_TRUE(reset->button->Interactable());
  Press(reset->button.Get());
  ASSERT_TRUE(Asks("ResetCharacterTips"));
  Yes();
  EXPECT_TRUE(DUEmptyPlayerButton::IsAtDefaults(Player()));
  EXPECT_EQ(Records(), 0);
  EXPECT_FALSE(reset->button->Interactable());
}

TEST_F(LeavingTheCreatorTest, TheSavePointAsksThenSavesTheCharacterWithItsPictureAndGoesToTheMainScreen) {
  auto* point = Scene().playerPoint->GetComponent<DUPlayerPoint>();
  ASSERT_NE(point, nullptr);
  Change();
  Press(point->saveBtn.Get());
  ASSERT_TRUE(Asks("SaveCharacterTips"));
  Yes();
  // These extra frames let the scene change take effect before the active scene is read.
  Step(3);
  EXPECT_EQ(ActiveScene(), "Main");
  ASSERT_TRUE(Saved());
  // The picture's path sits in the character's own dictionary, not in the player list, and has to
  // go through Resolve before the file can be looked up.
  const std::string stored = DUSerialization::LoadDictionary(kCharacterId)->Get<std::string>("spritePath").value_or("");
  EXPECT_TRUE(std::filesystem::exists(SavedPicturePath::Resolve(stored))) << stored;
}

TEST_F(LeavingTheCreatorTest, TheBackButtonsYesShowsADueInterstitialFirstThenSavesAndLeaves) {
  Change();
  InterstitialAdsController* interstitials = InterstitialAdsController::GetOrCreate();
  interstitials->adsTimeStart = true;
  interstitials->buttonNeedAds = true;
  Press(Get<Engine::Button>("Back"));
  ASSERT_TRUE(Asks("BackSaveTips"));
  Yes();
  Step(3);
  EXPECT_NE(network.CurrentShow(), nullptr) << "the interstitial that was due";
  // The yes has been given, but while the interstitial is showing neither the scene change nor the
  // way out may have happened. Closing it below is what lets them go on.
  EXPECT_EQ(ActiveScene(), "PlayerCreator");
  WatchToTheEndAndClose();
  Step(3);
  EXPECT_EQ(ActiveScene(), "Main");
  EXPECT_TRUE(Saved());
}

TEST_F(LeavingTheCreatorTest, ASaveThatCannotBeWrittenKeepsThePlayerHereWithTheChangeAndSaysSo) {
  Change();
  // Counted after the change, so the loop can tell that a failed save neither adds nor removes an
  // undo record.
  const int records = Records();
  // A file stands where the pictures' folder should be: no snapshot can be written.
  std::ofstream(std::filesystem::path(Engine::Application::PersistentDataPath()) / "SaveSprite") << "in the way";
  auto* point = Scene().playerPoint->GetComponent<DUPlayerPoint>();
  ASSERT_NE(point, nullptr);
  // The second button is pressed in the state the first failure left, which also shows that a
  // failed save can be followed by another try.
  for (Engine::Button* button : {Get<Engine::Button>("Back"), point->saveBtn.Get()}) {
    Press(button);
    Yes();
    Step(3);
    EXPECT_EQ(ActiveScene(), "PlayerCreator");
    EXPECT_TRUE(Scene().alterPlayer);
    EXPECT_EQ(Records(), records) << "the change can still be undone";
    EXPECT_FALSE(Saved());
    Engine::SceneObject* notice = Find("NoticePanel");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->ActiveSelf());
    auto* binding = notice->GetComponent<DUTipsPanel>()->tips->GetComponent<Corvane::LocalizationEvent>();
    EXPECT_EQ(binding ? binding->key() : "", "SaveFailedTips");
    // Hidden again so that the next round has to raise the notice itself and cannot pass on the
    // old one.
    notice->SetActive(false);
  }
}

}  // namespace
}  // namespace CreatorTesting
