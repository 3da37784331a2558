// Start-up, the application key material, the surviving lifecycle holder and the sentinels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/App.h"
#include "core/app/AppLifecycle.h"
#include "core/app/AppStartup.h"
#include "core/app/Consts.h"
#include "core/app/Session.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneModel.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::SceneObject;
using Nimbra::App;
using Nimbra::AppStartup;
using Nimbra::Consts;
using Nimbra::Session;
using Ostrin::Nimbra::Scripts::Utils::AppLifecycle;

// Writes the high four bits of each byte before the low four, so 0xd4 becomes "d4" and the
// lowercase result compares directly with openssl output.
std::string Hex(const App::Key& key) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (auto b : key) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

class AppTest : public Testing::EngineFixture {};

// Expected digests made once with `printf %s <text> | openssl md5`.
TEST_F(AppTest, KeyMaterialIsTheMd5OfTheApplicationIdentity) {
  Engine::Application::Configure({"com.ostrin.tinselle", "1.2.0", "Ostrin", "Tinselle"});
  // The same digest as kTestKeyHex in TestIdentity.h, which hashes company, product and identifier
  // joined together. The version is not part of that text, so 1.2.0 here and 1.0.0 there give one
  // key.
  EXPECT_EQ(Hex(App::KeyBytes()), "d4c76da3c76793de075946566636895c");
  EXPECT_EQ(Hex(App::VersionKeyBytes()), "0520a76697d077dc140932702076e118");
  EXPECT_EQ(App::ID(), "com.ostrin.tinselle");

  // The key is kept for the process; the version key follows the version.
  Engine::Application::Configure({"com.ostrin.tinselle", "1.3.0", "Ostrin", "Other"});
  EXPECT_EQ(Hex(App::KeyBytes()), "d4c76da3c76793de075946566636895c");
  EXPECT_NE(Hex(App::VersionKeyBytes()), "0520a76697d077dc140932702076e118");
}

TEST_F(AppTest, KillAsksTheLoopToQuit) {
  // The quit request is state of the whole process. It is cleared first so that the check can pass
  // only through Kill(), and again at the end so that later tests don't see it.
  Engine::Application::ClearQuitRequest();
  App::Kill();
  EXPECT_TRUE(Engine::Application::IsQuitRequested());
  Engine::Application::ClearQuitRequest();
}

TEST_F(AppTest, StartupConfiguresTheEngineAndRunsItsStepsInOrder) {
  std::vector<std::string> steps;
  // Both settings start at values other than the expected 60 and true, so the checks below can't
  // pass on leftovers.
  Engine::Application::SetTargetFrameRate(-1);
  Engine::Application::SetRunInBackground(false);

  SceneObject* object = SceneObject::Create("Startup");
  {
    Engine::ConstructionScope scope;  // fields are set before the component wakes, as in a scene
    auto* startup = object->AddComponent<AppStartup>();
    // The token is read from Consts when the step runs, not when the lambda is made. The text
    // "token token" therefore shows that the IDs were copied into Consts before analytics started.
    startup->startAnalytics = [&] { steps.push_back("analytics with token " + Consts::attributionAppToken); };
    startup->loadSaveCache = [&] { steps.push_back("save cache"); };
    startup->adsSdkKey = "sdk";
    startup->appID = "app";
    startup->bannerID = "banner";
    startup->interstitialID = "inter";
    startup->rewardVideoID = "reward1";
    startup->rewardVideo2ID = "reward2";
    startup->attributionAppToken = "token";
    // Differs from bannerID, so the check on Consts::bannerID would fail if this build took the
    // iOS value.
    startup->bannerID_iOS = "ios-banner";
  }
  EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
  EXPECT_TRUE(Engine::Application::RunInBackground());
  EXPECT_EQ(steps, (std::vector<std::string>{"analytics with token token", "save cache"}));
  EXPECT_EQ(Consts::appLovinSdkKey, "sdk");
  EXPECT_EQ(Consts::appID, "app");
  EXPECT_EQ(Consts::bannerID, "banner");
  EXPECT_EQ(Consts::interstitialID, "inter");
  EXPECT_EQ(Consts::rewardVideoID, "reward1");
  EXPECT_EQ(Consts::rewardVideo2ID, "reward2");
}

TEST_F(AppTest, SecondLifecycleHolderDestroysItsOwnObject) {
  auto* first = SceneObject::Create("Lifecycle")->AddComponent<AppLifecycle>();
  // Both objects carry the name "Lifecycle", so the lookups below tell them apart by scene: the
  // newcomer must be gone from the active one, and the first must still be among the survivors.
  Engine::SceneManager::Register(
      "WithAnotherHolder", [](Engine::Scene&) { SceneObject::Create("Lifecycle")->AddComponent<AppLifecycle>(); });
  Engine::SceneManager::LoadScene("WithAnotherHolder");
  Step();
  EXPECT_EQ(AppLifecycle::instance.Get(), first);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().Find("Lifecycle"), nullptr);
  EXPECT_NE(Engine::SceneManager::SurvivorsScene().Find("Lifecycle"), nullptr);
}

TEST(ConstsTest, SentinelsSpanTheFloatRange) {
  EXPECT_EQ(Consts::maxRect.width, Consts::kFloatMax);
  EXPECT_EQ(Consts::maxRect.height, Consts::kFloatMax);
  // A width of kFloatMax centred on zero puts the edges near -1.7e38 and 1.7e38, so they stay
  // finite.
  EXPECT_EQ(Consts::maxRect.center().x, 0.0f);
  EXPECT_EQ(Consts::maxRect.center().y, 0.0f);
  // The lowest finite float, not the smallest positive one.
  EXPECT_EQ(Consts::minVec3.z, -3.4028235e38f);
  EXPECT_EQ(Consts::maxBounds.center, Engine::Vector3::zero());
}

TEST(SessionTest, AFreshSessionStartsWithTheRatingCountdownAndNoSceneOrCharacter) {
  const Session fresh;
  EXPECT_EQ(fresh.appRatedTimes, 2);
  EXPECT_TRUE(fresh.isFirstDelete);
  EXPECT_TRUE(fresh.nextSceneName.empty());
  EXPECT_TRUE(fresh.currentName.empty());
  EXPECT_FALSE(fresh.fillAds2);
}

}  // namespace
