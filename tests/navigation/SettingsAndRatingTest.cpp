// The settings panel (mute switches, language, documents), the sound restored at start, the
// rating prompt's cadence and its version-keyed flag, and the hidden debug switch.
#include <gmock/gmock.h>

#include "core/app/App.h"
#include "core/app/Consts.h"
#include "core/app/Log.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizationEvent.h"
#include "core/prefs/Prefs.h"
#include "core/util/AudioPlayer.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameInfo.h"
#include "game/shared/SettingPanelTemplate.h"
#include "navigation/Services.h"
#include "navigation/settings/DURRatePanel.h"
#include "navigation/settings/DUSettingPanel.h"
#include "navigation/settings/ParticleTrigger.h"
#include "tests/navigation/NavigationFixture.h"
#include "widgets/kit/GameUi.h"

namespace {

using namespace Engine;
using Nimbra::Utils::AudioPlayer;
using Nimbra::Utils::Prefs;

// Each test decides when the screen is built. State that has to exist before the panels start,
// such as the mute flags, is set first and LoadScreen is called afterwards; tests that need no
// panel skip it. The two members record side effects: offers counts the interstitials the settings
// panel offers, and opened collects in call order the addresses the code asks to open.
class SettingsAndRatingTest : public Testing::NavigationFixture {
 protected:
  void SetUp() override {
    NavigationFixture::SetUp();
    Tinselle::RegisterSettingPanelTemplate();
    Tinselle::RegisterRatingPanelTemplate();
    // The opener captures this, so it must be removed in TearDown before the fixture goes away.
    // While it is installed, requested addresses end up in opened and can be compared.
    Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
  }
  void TearDown() override {
    Application::SetUrlOpener(nullptr);
    // One test configures the application with another version. Configuring it again here keeps
    // that version from reaching the next test, which matters because the rated flag is looked up
    // by version.
    Tinselle::ConfigureApplication();
    NavigationFixture::TearDown();
  }
  // A scene with a few labels, the settings panel (hidden) and the rating panel (hidden).
  void LoadScreen() {
    // The lambda only describes the scene. The objects exist once LoadScene has run it, so the
    // lookup of the panel has to come after that call.
    SceneManager::Register("Screen", [](Scene&) {
      RectTransform* canvas = Nimbra::UI::Kit::ScreenCanvas("Canvas");
      for (const char* key : {"Play", "MoreGames", "Undo"})
        Nimbra::UI::Kit::LocalizedLabel(Nimbra::UI::Kit::Fill(key, canvas), key);
      Tinselle::CreateSettingPanel();
      Tinselle::CreateRatingPanel();
    });
    SceneManager::LoadScene("Screen");
    // The panel offers its interstitials to the test, which counts them.
    Find("SettingPanel(Clone)")->GetComponent<DUSettingPanel>()->offerInterstitial = [this] { ++offers; };
  }
  static SceneObject* Find(const std::string& path) { return SceneManager::GetActiveScene().Find(path); }
  // Activates the panel and runs one frame, after which its toggles and dropdown can be used.
  // Opening already makes two offers, so a test that counts offers after this call starts from 2,
  // not 0.
  DUSettingPanel* OpenSettings() {
    SceneObject* panel = Find("SettingPanel(Clone)");
    panel->SetActive(true);
    Step();
    return panel->GetComponent<DUSettingPanel>();
  }

  int offers = 0;
  std::vector<std::string> opened;
};

// A toggle that is on means muted. Muted sound and audible music give the two toggles opposite
// states, so a mix-up between them would show in each pair of checks.
TEST_F(SettingsAndRatingTest, OpeningTheSettingsShowsAndStoresTheMuteStatesWithoutChangingThem) {
  AudioPlayer::SetMuteSound(true);
  AudioPlayer::SetMuteMusic(false);
  LoadScreen();
  DUSettingPanel* panel = OpenSettings();
  EXPECT_TRUE(AudioPlayer::muteSound());
  EXPECT_FALSE(AudioPlayer::muteMusic());
  EXPECT_TRUE(panel->soundToggle->IsOn());
  EXPECT_FALSE(panel->musicToggle->IsOn());
  // Each default is the opposite of the expected value. A key that was never stored would return
  // that default and fail the check instead of passing by chance.
  EXPECT_TRUE(Prefs::GetBool(DUSettingPanel::kSoundKey, false));
  EXPECT_FALSE(Prefs::GetBool(DUSettingPanel::kMusicKey, true));
  // The clip follows the audible state, not the toggle's own: the sound toggle is on because sound
  // is muted, and it plays the off clip.
  EXPECT_TRUE(panel->soundToggle->GetComponent<Animation>()->IsPlaying(DUSettingPanel::kToggleOffClip));
  EXPECT_TRUE(panel->musicToggle->GetComponent<Animation>()->IsPlaying(DUSettingPanel::kToggleOnClip));
  EXPECT_EQ(offers, 2) << "applying both states offers two interstitials";
}

TEST_F(SettingsAndRatingTest, MutedMusicStaysMutedFromTheFirstSceneOfTheNextRun) {
  LoadScreen();
  DUSettingPanel* panel = OpenSettings();
  panel->musicToggle->SetIsOn(true);
  EXPECT_TRUE(AudioPlayer::muteMusic());
  EXPECT_FALSE(AudioPlayer::muteSound());
  // The relaunch clears the mute flags held in memory, while the stored preferences survive. The
  // check that follows proves the flag is really gone, so the later true can only come from
  // storage.
  Relaunch();
  EXPECT_FALSE(AudioPlayer::muteMusic()) << "a new run starts with the device's defaults";
  // No frame runs between adding the component and the checks, so the stored states must be
  // applied while it is being added.
  SceneObject::Create("SoundController")->AddComponent<DUStartSound>();
  EXPECT_TRUE(AudioPlayer::muteMusic());
  EXPECT_FALSE(AudioPlayer::muteSound());
}

TEST_F(SettingsAndRatingTest, ChoosingALanguageRelabelsEveryVisibleTextAtOnce) {
  LoadScreen();
  DUSettingPanel* panel = OpenSettings();
  auto localization = Corvane::Localization::Default();
  // The dropdown's value is an index into languages. The assertion stops the test if position 1
  // holds another language, since every later expectation relies on it.
  ASSERT_EQ(panel->languages.at(1), SystemLanguage::ChineseSimplified);
  // No Step follows, so the labels must change within this call and not on the next frame.
  panel->dropdown->SetValue(1);
  EXPECT_EQ(localization->currentLanguage(), SystemLanguage::ChineseSimplified);
  int checked = 0;
  // Both roots are searched because the language must reach texts outside the panel that changed
  // it. Each label is compared with what the localization returns for its own key.
  for (const char* root : {"Canvas", "SettingPanel(Clone)"}) {
    for (auto* event : Find(root)->GetComponentsInChildren<Corvane::LocalizationEvent>()) {
      std::string expected;
      ASSERT_TRUE(localization->GetLocalizedString(event->key(), expected));
      EXPECT_EQ(event->GetComponent<Text>()->GetText(), expected) << event->key();
      ++checked;
    }
  }
  // Guards against a loop that finds few labels or none and passes without checking much.
  // LoadScreen puts three labels on the canvas, so the others must come from the settings panel.
  EXPECT_GE(checked, 8);
  std::string play;
  localization->GetLocalizedString("Play", play);
  // The loop compares labels with the table only, so it would also pass if the table still
  // returned the old language. One literal translation rules that out.
  EXPECT_EQ(play, "开始玩");
  // Two offers from opening the panel plus one for the language change.
  EXPECT_EQ(offers, 3);
}

TEST_F(SettingsAndRatingTest, TheDocumentButtonsOpenTheirAddresses) {
  LoadScreen();
  DUSettingPanel* panel = OpenSettings();
  panel->termBut->Press();
  panel->privacyBut->Press();
  EXPECT_THAT(opened, ::testing::ElementsAre("https://tinselle.example/terms", "https://tinselle.example/privacy"));
}

// Ten starts are simulated in one run. The prompt is due at 2, 6 and 10, but the version is marked
// as rated after start 6, so start 10 must stay silent and the list ends at 6.
TEST_F(SettingsAndRatingTest, ThePromptShowsAtTheSecondMainStartAndEveryFourthUntilRated) {
  LoadScreen();
  SceneObject* rating = Find("RatingPanel(Clone)");
  std::vector<int> shownAt;
  for (int start = 1; start <= 10; ++start) {
    // Hidden again before every start, so that ActiveSelf below reports this start's decision and
    // not a leftover from an earlier one.
    rating->SetActive(false);
    SceneObject* checker = SceneObject::Create("Check");
    // The panel is assigned before the Step, so the component has its target by the time it
    // decides whether to show it.
    checker->AddComponent<CheckRatingOnStart>()->ratingPanel = rating;
    Step();
    if (rating->ActiveSelf()) shownAt.push_back(start);
    // Every start gets a fresh component, so the number of starts has to be kept outside it for
    // the cadence to work.
    DestroyImmediate(checker);
    if (start == 6) Nimbra::App::SetRated(true);
  }
  EXPECT_THAT(shownAt, ::testing::ElementsAre(2, 6));
}

// Stars are numbered from zero, so Star2 is the third. Pressing it lights images 0 to 2 and leaves
// 3 and 4 dark, opens the store, sets the rated flag and hides the panel.
TEST_F(SettingsAndRatingTest, TheThirdStarRatesOnceAndClosesThePrompt) {
  LoadScreen();
  SceneObject* rating = Find("RatingPanel(Clone)");
  rating->SetActive(true);
  Step();
  auto* panel = rating->GetComponent<DURRatePanel>();
  Find("RatingPanel(Clone)/Dim/Card/Stars/Star2")->GetComponent<Button>()->Press();
  ASSERT_EQ(panel->images.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->images[i]->ActiveSelf(), i <= 2) << i;
  EXPECT_FALSE(rating->ActiveSelf());
  EXPECT_THAT(opened, ::testing::ElementsAre("https://play.google.com/store/apps/details?id=com.nimbra.tinselle"));
  EXPECT_TRUE(Nimbra::App::rated());
  rating->SetActive(true);
  // Calls the handler directly on the reopened panel. The rated flag is now set, so the list of
  // opened addresses must stay at one entry.
  panel->ButtonClick2();
  EXPECT_EQ(opened.size(), 1u) << "a rated version never opens the store again";
}

// The flag is stored under a key that ends in the version. After the switch to 1.0.1 the lookup
// uses Rated_1.0.1, where nothing has been stored, so the app counts as unrated again.
TEST_F(SettingsAndRatingTest, TheRatedFlagBelongsToOneVersion) {
  Nimbra::App::Rate();
  EXPECT_TRUE(Nimbra::App::rated());
  auto info = Tinselle::GameAppInfo();
  info.version = "1.0.1";
  Application::Configure(info);
  EXPECT_FALSE(Nimbra::App::rated());
  EXPECT_EQ(Nimbra::App::RatedKey(), "Rated_1.0.1");
}

TEST_F(SettingsAndRatingTest, TheDebugSwitchTurnsLoggingOnAtTheEleventhClickOnly) {
  // The log level is global to the process, so it is saved here and put back on the last line. The
  // checks in between are EXPECTs, which do not leave the test early, so a failed one still
  // reaches the restore.
  const auto saved = Nimbra::Log::level;
  Nimbra::Log::level = Nimbra::Log::Level::Error;
  SceneObject* object = SceneObject::CreateRect("Title");
  auto* button = object->AddComponent<Button>();
  object->AddComponent<DebugButton>();
  Step();
  // Ten presses must leave the level alone; the eleventh, made separately below, is the one that
  // switches it.
  for (int i = 0; i < 10; ++i) button->Press();
  EXPECT_EQ(Nimbra::Log::level, Nimbra::Log::Level::Error);
  button->Press();
  EXPECT_EQ(Nimbra::Log::level, Nimbra::Log::Level::Debug);
  // The level is lowered by hand so that the twelfth press can be judged. If the switch fired on
  // every click from the eleventh on, the level would jump back to Debug.
  Nimbra::Log::level = Nimbra::Log::Level::Error;
  button->Press();
  EXPECT_EQ(Nimbra::Log::level, Nimbra::Log::Level::Error) << "later clicks do nothing";
  Nimbra::Log::level = saved;
}

// Two flags are set and two left at their defaults, so both outcomes are covered: a set flag gives
// Callback, a clear one Ignore.
TEST_F(SettingsAndRatingTest, TheParticleTriggerSetsEachReactionFromItsFlag) {
  SceneObject* object = SceneObject::Create("Sparkles");
  auto* ps = object->AddComponent<ParticleSystem>();
  auto* trigger = object->AddComponent<ParticleTrigger>();
  trigger->enter = true;
  trigger->outside = true;
  Step();
  EXPECT_TRUE(ps->trigger.enabled);
  EXPECT_EQ(ps->trigger.enter, ParticleTriggerAction::Callback);
  EXPECT_EQ(ps->trigger.exit, ParticleTriggerAction::Ignore);
  EXPECT_EQ(ps->trigger.inside, ParticleTriggerAction::Ignore);
  EXPECT_EQ(ps->trigger.outside, ParticleTriggerAction::Callback);
  // The flags are read again while running, not just at the start, so clearing one takes effect
  // after the next frame.
  trigger->enter = false;
  Step();
  EXPECT_EQ(ps->trigger.enter, ParticleTriggerAction::Ignore);
  // A null collider for slot 0 must leave the zone list empty rather than add an entry without a
  // collider.
  trigger->setCollider(nullptr, 0);
  EXPECT_TRUE(ps->trigger.zones.empty());
}

}  // namespace
