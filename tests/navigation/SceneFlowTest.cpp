// The way from launch to the working screens: the video splash, the title's start button and
// the loading panel's loaders.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/app/Consts.h"
#include "core/app/SceneChange.h"
#include "core/app/Session.h"
#include "core/prefs/Prefs.h"
#include "core/remote/RemoteConfig.h"
#include "engine/assets/AssetLoader.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/GameScenes.h"
#include "game/shared/LoadingPanelTemplate.h"
#include "game/splash/SplashScenes.h"
#include "navigation/flow/AsyncLoadScene.h"
#include "navigation/flow/SplashStartButton.h"
#include "navigation/flow/SplashVideo.h"
#include "save/DUSerialization.h"
#include "tests/navigation/NavigationFixture.h"
#include "widgets/panels/BackAction.h"

namespace {

using namespace Engine;
using Nimbra::Consts;
using Nimbra::Session;
using Nimbra::Utils::Prefs;
using ::testing::ElementsAre;

// A clip of seconds length at 2 frames per second, tiny frames.
std::string WriteClip(const std::filesystem::path& folder, int seconds) {
  // Writes seconds * 2 numbered PNG files and a clip.json naming them in order, then returns the
  // folder, which serves as the clip's path. For 2 seconds that is 1000.png to 1003.png.
  std::filesystem::create_directories(folder);
  Image image;
  image.width = image.height = 4;
  image.rgba.assign(4 * 4 * 4, 200);
  std::string frames;
  for (int i = 0; i < seconds * 2; ++i) {
    const std::string name = std::to_string(1000 + i) + ".png";
    ImageCodec::EncodePngFile(image, (folder / name).string());
    // The first name gets no leading comma, which keeps the JSON array valid.
    frames += (i ? ",\"" : "\"") + name + "\"";
  }
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before the path is returned.
  std::ofstream(folder / "clip.json") << R"({"format": "tinselle-clip", "version": 1, "fps": 2, "width": 4, )"
                                      << R"("height": 4, "frames": [)" << frames << "]}";
  return folder.string();
}

// Adds builders for the splash and the start button to the fixture, plus two counters that the
// tests use to show that something happened exactly once.
class SceneFlowTest : public Testing::NavigationFixture {
 protected:
  // Loads a splash scene, built the way the game builds one; with a clip path its video object
  // plays the clip, without it has no video.
  SplashVideo* MakeSplash(const std::string& clip = {}) {
    // The clip path is captured by value because the registered builder outlives this call's
    // parameter.
    SceneManager::Register("TestSplash", [clip](Scene&) {
      SceneObject* fallback = SceneObject::Create("Fallback");
      // Starts hidden, so a test that finds it active knows the splash switched it on.
      fallback->SetActive(false);
      SceneObject* video = SceneObject::Create("Video");
      if (!clip.empty()) video->AddComponent<VideoPlayer>()->SetUrl(clip);
      auto* splash = SceneObject::Create("SplashVideo")->AddComponent<SplashVideo>();
      splash->video = video;
      splash->oldAnim = fallback;
      splash->startAds = [] {};  // the ad layer stays out of these tests
    });
    SceneManager::LoadScene("TestSplash");
    // Found without a Step in between, so the caller can still change the component before its
    // first frame.
    return SceneManager::GetActiveScene().Find("SplashVideo")->GetComponent<SplashVideo>();
  }
  // Counts exact names, so loading "TestSplash" does not add to the count for "Splash".
  int Loads(const std::string& scene) const {
    return static_cast<int>(std::count(Loaded().begin(), Loaded().end(), scene));
  }
  // The title's start button, as the title scene makes it.
  SplashStartButton* MakeStartButton() {
    SceneObject* object = SceneObject::CreateRect("StartButton");
    object->AddComponent<Button>();
    auto* start = object->AddComponent<SplashStartButton>();
    start->newUsernextScene = "PlayerCreator";
    start->nextScene = "Main";
    start->key = "objectDictionary";
    return start;
  }
  static int PanelCount() {
    int n = 0;
    // Only root objects of the active scene are looked at; each comparison adds 0 or 1.
    for (Transform* root : SceneManager::GetActiveScene().Roots())
      n += root->GetSceneObject()->Name() == "LoadingPanel(Clone)";
    return n;
  }
};

// Three things could each load the title here: the direct call, the clip's end and the
// eight-second count. The ten seconds stepped cover them all, so a count of one shows that the
// later ones are ignored.
TEST_F(SceneFlowTest, TheSplashLoadsTheTitleOnceWhateverEndsItFirst) {
  SplashVideo* splash = MakeSplash(WriteClip(dataDir / "clip", 2));
  Step();
  // The clip ends after 2 s; the 8 s count and extra calls change nothing after that.
  splash->LoadMainScene();
  StepSeconds(10);
  EXPECT_EQ(Loads("Splash"), 1);
  EXPECT_EQ(ActiveScene(), "Splash");
}

// The first tap falls at about 1 s and the second at about 3.5 s. The clip lasts 6 s, so the load
// seen after the second tap cannot come from the clip's end.
TEST_F(SceneFlowTest, ATapSkipsTheVideoOnlyAfterThreeSecondsOfPlayback) {
  MakeSplash(WriteClip(dataDir / "clip", 6));
  StepSeconds(1.0);
  TapScreen(100, 100);
  StepSeconds(0.5);
  EXPECT_EQ(Loads("Splash"), 0) << "a tap in the first 3 s must not skip";
  StepSeconds(2.0);
  TapScreen(100, 100);
  Step(3);
  EXPECT_EQ(Loads("Splash"), 1);
}

// The path names a clip that was not written, so playback fails. The checks at roughly 7.5 s and
// 8.5 s enclose the eight-second limit from both sides: no load before it, one load after it.
TEST_F(SceneFlowTest, ABrokenVideoShowsTheFallbackAndLeavesWithinEightSeconds) {
  Testing::LogCapture log;
  SplashVideo* splash = MakeSplash((dataDir / "missing.clip").string());
  Step(3);
  EXPECT_TRUE(log.Contains(LogType::Error, SplashVideo::kVideoError));
  EXPECT_TRUE(splash->oldAnim->ActiveSelf());
  EXPECT_FALSE(splash->video->ActiveSelf());
  StepSeconds(7.5);
  EXPECT_EQ(Loads("Splash"), 0);
  StepSeconds(1.0);
  EXPECT_EQ(Loads("Splash"), 1);
}

TEST_F(SceneFlowTest, TheGamesFirstSceneStartsEveryServiceBeforeTheTitle) {
  int adsStarted = 0;
  Tinselle::RegisterSplashVideoScene();
  SceneManager::LoadScene(Tinselle::kVideoSplashScene);
  // The splash starts its services on its first frame; until then its ad start can be stood in.
  SplashVideo* splash = SceneManager::GetActiveScene().Find("SplashVideo")->GetComponent<SplashVideo>();
  ASSERT_TRUE(splash);
  // Has to be replaced before the first Step, when the splash would call it. The check inside the
  // lambda runs at the moment of the call and so tests the order, not just the final state.
  splash->startAds = [&] {
    EXPECT_EQ(Consts::interstitialID, "tinselle-interstitial") << "the ad units are in place first";
    ++adsStarted;
  };
  // No frame has run yet, so the identifiers and the save file must be ready as soon as the scene
  // is loaded.
  EXPECT_EQ(Consts::rewardVideoID, "tinselle-rewarded") << "AppStartup copied the identifiers";
  EXPECT_TRUE(Engine::SaveFile::Default().IsLoaded());
  StepSeconds(0.5);
  EXPECT_TRUE(Nimbra::Utils::RemoteConfig::ContainsKey("NewGamePanelVersion")) << "the defaults are loaded";
  EXPECT_EQ(adsStarted, 1);
  // Together with the earlier 0.5 s this makes 6.5 s, past the clip's end but short of the
  // eight-second count, so it is the clip that brings up the title.
  StepSeconds(6.0);  // the shipped clip plays 6 s
  EXPECT_EQ(ActiveScene(), "Splash") << "the clip ends and the title follows";
}

// ElementsAre compares the whole list, so a second load of the title, or a load of another scene,
// would fail the test.
TEST_F(SceneFlowTest, DUStartLoadOpensTheTitleOnceForRepeatedEvents) {
  auto* start = SceneObject::Create("Anim")->AddComponent<DUStartLoad>();
  start->LoadScene();
  start->LoadScene();
  Step(4);
  EXPECT_THAT(Loaded(), ElementsAre("Splash"));
}

// The animation event is called by hand. Only four frames follow, far fewer than the eight-second
// count needs, so the load is the result of that call.
TEST_F(SceneFlowTest, TheFallbackAnimationsEndLeavesTheSplash) {
  SplashVideo* splash = MakeSplash();
  SceneObject* anim = SceneObject::Create("Anim");
  anim->AddComponent<SplashAnimFinishLoadScene>()->target = splash;
  Step();
  anim->GetComponent<SplashAnimFinishLoadScene>()->OnAnimationEnd();
  Step(4);
  EXPECT_EQ(Loads("Splash"), 1);
}

TEST_F(SceneFlowTest, AFirstStartBeginsANewCharacterInTheCreatorThroughOneLoadingPanel) {
  Tinselle::RegisterLoadingPanelTemplate();
  SplashStartButton* start = MakeStartButton();
  Step();
  Button* button = start->GetComponent<Button>();
  button->Press();
  // No frame runs between the presses, so the second arrives while the first one's panel is still
  // up.
  button->Press();  // a quick second tap
  EXPECT_EQ(PanelCount(), 1);
  // The default is the opposite of the expected value, so a key that was never written fails the
  // check.
  EXPECT_FALSE(Prefs::GetBool(SplashStartButton::kNewUserKey, true));
  EXPECT_EQ(Prefs::GetString(SplashStartButton::kLastSceneKey, ""), "Splash");
  EXPECT_EQ(Session::Current().nextSceneName, "PlayerCreator");
  // Stops the test on a short name; with fewer than three characters, size() - 3 below would wrap
  // to a huge unsigned value and substr would throw.
  ASSERT_GE(Session::Current().currentName.size(), 4u);
  EXPECT_EQ(Session::Current().currentName.substr(Session::Current().currentName.size() - 3), "000");
  // npos means that no character other than a digit was found.
  EXPECT_EQ(Session::Current().currentName.find_first_not_of("0123456789"), std::string::npos);
  StepSeconds(3);
  EXPECT_EQ(ActiveScene(), "PlayerCreator");
}

// With the new-user key false, the button takes nextScene instead of newUsernextScene and leaves
// the current name alone. The saved object is filed under "objectDictionary", the same key
// MakeStartButton gives the button, which is how the preload finds it.
TEST_F(SceneFlowTest, ALaterStartOpensTheMainScreenAndPreloadsItsPlacedObjects) {
  Tinselle::RegisterLoadingPanelTemplate();
  Prefs::SetBool(SplashStartButton::kNewUserKey, false);
  // An empty builder is enough, since the test only asks whether the template was preloaded.
  Templates::Register("StickerHeart", [](SceneObject&) {});
  DUSerialization::AddOffSceneObject("objectDictionary", "guid-1", "StickerHeart");
  DUSerialization::WriteFile();
  SplashStartButton* start = MakeStartButton();
  Session::Current().currentName = "kept";
  Step();
  start->GetComponent<Button>()->Press();
  EXPECT_EQ(Session::Current().nextSceneName, "Main");
  EXPECT_EQ(Session::Current().currentName, "kept");
  StepSeconds(3);
  EXPECT_EQ(ActiveScene(), "Main");
  EXPECT_NE(DUSerialization::FindPreloadedTemplate("StickerHeart"), nullptr);
}

// AsyncLoadScene with the scene manager's real load, or with one that never moves.
class StuckLoad : public AsyncLoadScene {
 protected:
  // Nothing drives this fresh operation, so its progress stays where it began and the loader has
  // to notice the stall itself.
  std::shared_ptr<AsyncOperation> BeginLoad(const std::string&) override { return std::make_shared<AsyncOperation>(); }
};

TEST_F(SceneFlowTest, TheBarShowsOneHundredPercentBeforeTheSceneActivates) {
  Session::Current().nextSceneName = "Main";
  auto* loader = SceneObject::Create("Panel")->AddComponent<AsyncLoadScene>();
  auto* text = SceneObject::CreateRect("Percent")->AddComponent<Text>();
  loader->loadingText = text;
  loader->loadingSpeed = 4.0f;
  Step();
  int frames = 0;
  // Declared outside the loop but refreshed after each frame, so it holds the text that belongs to
  // the activation flag being compared.
  std::string shown;
  // Each frame: activation is allowed exactly when the bar reads 100 %, and the target is full
  // once the load reported 0.9.
  while (frames++ < 600) {
    ASSERT_TRUE(loader->operation);
    // Read before the frame, so the loader has had this progress available by the time its target
    // is checked. A reading taken after the Step could be newer than the one the loader used.
    const float progress = loader->operation->Progress();
    Step();
    // Leaves before the loader and text are used again, as they belonged to the scene that was
    // just replaced.
    if (ActiveScene() == "Main") break;
    shown = text->GetText();
    // Compares both ways: activation allowed below 100% fails, and so does 100% with activation
    // still held back.
    EXPECT_EQ(loader->operation->AllowSceneActivation(), shown == "100%") << "at " << shown;
    if (progress >= 0.9f) {
      EXPECT_EQ(loader->targetValue, 1.0f);
    }
  }
  EXPECT_EQ(ActiveScene(), "Main");
}

// The checks at 1.9 s and about 2.2 s enclose the stall limit. The error is expected first, and
// one more frame is given for the direct load to take effect.
TEST_F(SceneFlowTest, ALoadStuckAtZeroIsLoggedAndReplacedByADirectLoad) {
  Testing::LogCapture log;
  Session::Current().nextSceneName = "Main";
  SceneObject::Create("Panel")->AddComponent<StuckLoad>();
  StepSeconds(1.9);
  EXPECT_EQ(ActiveScene(), "");
  StepSeconds(0.3);
  EXPECT_TRUE(log.Contains(LogType::Error, std::string(AsyncLoadScene::kStallError) + "Main"));
  Step();
  EXPECT_EQ(ActiveScene(), "Main");
}

// Splash is loaded first so that there is a screen to fall back to. The panel does appear for the
// unknown name, and must be gone 2.5 s later with Splash still active.
TEST_F(SceneFlowTest, ALoadingPanelForAnUnknownSceneGoesAwayAndLeavesTheScreen) {
  Tinselle::RegisterLoadingPanelTemplate();
  SceneManager::LoadScene("Splash");
  Nimbra::ChangeScene("NoSuchScene");
  EXPECT_EQ(PanelCount(), 1);
  StepSeconds(2.5);
  EXPECT_EQ(PanelCount(), 0);
  EXPECT_EQ(ActiveScene(), "Splash");
}

// Unlike the test above, this adds the loader directly to an object, without the panel template; a
// missing scene must remove that object within five frames.
TEST_F(SceneFlowTest, TheKeyedLoaderLogsAnUnknownSceneAndGoesAway) {
  Testing::LogCapture log;
  SceneManager::LoadScene("Splash");
  Session::Current().nextSceneName = "NoSuchScene";
  SceneObject::CreateRect("Panel")->AddComponent<DUAsyncLoadScene>();
  Step(5);
  EXPECT_TRUE(log.Contains(LogType::Warning, "Failed to load scene of address NoSuchScene: "));
  EXPECT_EQ(SceneManager::GetActiveScene().Find("Panel"), nullptr);
  EXPECT_EQ(ActiveScene(), "Splash");
}

TEST_F(SceneFlowTest, TheKeyedLoaderStartsAtItsFloorAndActivatesAtTheTop) {
  Session::Current().nextSceneName = "Main";
  SceneObject* panel = SceneObject::CreateRect("Panel");
  auto* loader = panel->AddComponent<DUAsyncLoadScene>();
  auto* bar = SceneObject::CreateRect("Bar")->AddComponent<Scrollbar>();
  loader->loadingScrollbar = bar;
  Step();
  EXPECT_FLOAT_EQ(loader->value, 0.4f);
  float previous = bar->Value();
  int frames = 0;
  // The scene is checked first, so the loader and bar are not read once Main has replaced their
  // scene. The frame limit ends the loop if the load never finishes, and the check after it then
  // fails.
  while (ActiveScene() != "Main" && frames++ < 1200) {
    EXPECT_GE(loader->value, 0.4f);
    EXPECT_GE(bar->Value(), previous) << "the bar only moves towards its target";
    previous = bar->Value();
    Step();
  }
  EXPECT_EQ(ActiveScene(), "Main");
  // Holds the last bar value read before the frame in which Main became active.
  EXPECT_GT(previous, 0.98f) << "the scene waits for a nearly full bar";
}

// The panel is created after the screen, so it is the newer handler and gets the first call. Once
// its object is inactive, the same call reaches the screen.
TEST_F(SceneFlowTest, BackGoesToTheNewestOpenPanelThenToTheScreensBackButton) {
  std::vector<std::string> calls;
  SceneManager::LoadScene("Main");
  auto* screen = SceneObject::Create("Screen")->AddComponent<Nimbra::BackAction>();
  screen->action = [&] { calls.push_back("screen"); };
  SceneObject* panelObject = SceneObject::Create("Panel");
  auto* panel = panelObject->AddComponent<Nimbra::BackAction>();
  panel->action = [&] { calls.push_back("panel"); };
  Step();
  EXPECT_TRUE(Nimbra::BackAction::HandleBack());
  panelObject->SetActive(false);
  EXPECT_TRUE(Nimbra::BackAction::HandleBack());
  EXPECT_THAT(calls, ElementsAre("panel", "screen"));

  // Now neither action can answer, one because its object is inactive and the other because its
  // component is disabled, so the call falls through to the button found by its name.
  screen->SetEnabled(false);
  SceneObject* back = SceneObject::CreateRect(Nimbra::BackAction::kBackButtonName);
  int pressed = 0;
  back->AddComponent<Button>()->onClick.AddListener([&] { ++pressed; });
  EXPECT_TRUE(Nimbra::BackAction::HandleBack());
  EXPECT_EQ(pressed, 1);
}

}  // namespace
