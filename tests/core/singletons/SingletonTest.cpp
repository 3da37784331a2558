// Singleton copies: which copy survives, what instance() reports, and what the registries hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/singletons/AppSingleton.h"
#include "core/singletons/GlobalManager.h"
#include "core/singletons/SceneSingleton.h"
#include "core/singletons/SingletonManager.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace Probe {
// A namespaced type, so the template path shows that only the simple name is used.
class Jukebox : public GlobalManager<Jukebox> {};
}  // namespace Probe

namespace {

using Engine::SceneObject;
using Nimbra::Utils::SingletonManager;

// Names of the objects whose Interstitials component got as far as OnAwake, in order. It outlives
// a single test, so SetUp empties it before the next one reads it.
std::vector<std::string> awoken;

class Interstitials : public Nimbra::Utils::AppSingleton<Interstitials> {
 public:
  int calls = 0;

 protected:
  void OnAwake() override {
    AppSingleton::OnAwake();
    awoken.push_back(GetSceneObject()->Name());
  }
};

class OtherAppSingleton : public Nimbra::Utils::AppSingleton<OtherAppSingleton> {};

class Screen : public Nimbra::Utils::SceneSingleton<Screen> {};

class SingletonTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    awoken.clear();
  }
};

TEST_F(SingletonTest, SecondAppSingletonWithTheSameNameDestroysItselfBeforeOnAwake) {
  auto* first = SceneObject::Create("AdsController")->AddComponent<Interstitials>();
  // The builder runs during LoadScene, so the second AdsController is created inside the new scene
  // while the first one is still alive.
  Engine::SceneManager::Register(
      "Again", [](Engine::Scene&) { SceneObject::Create("AdsController")->AddComponent<Interstitials>(); });
  Engine::SceneManager::LoadScene("Again");
  Step();

  EXPECT_EQ(awoken, (std::vector<std::string>{"AdsController"}));  // the copy never woke
  EXPECT_EQ(Interstitials::instance(), first);                     // and the first survived the load
  // The first AdsController is alive under this very name, so null here also means that the
  // survivor is not part of the active scene.
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().Find("AdsController"), nullptr);
  EXPECT_TRUE(SingletonManager::HasAppSingleton("AdsController"));
}

TEST_F(SingletonTest, AppRegistryKeysOnObjectNamesNotTypes) {
  SceneObject::Create("Shared")->AddComponent<Interstitials>();
  // The class differs but the object name is taken, so this one is refused. instance() is kept per
  // class, which is why it stays null for OtherAppSingleton.
  auto* other = SceneObject::Create("Shared")->AddComponent<OtherAppSingleton>();
  EXPECT_TRUE(other->GetSceneObject()->IsDestroyPending());
  EXPECT_EQ(OtherAppSingleton::instance(), nullptr);
}

TEST_F(SingletonTest, DestroyingTheOlderSceneSingletonClearsInstanceAndRegistry) {
  auto* older = SceneObject::Create("MainScene")->AddComponent<Screen>();
  auto* newer = SceneObject::Create("MainScene")->AddComponent<Screen>();
  // The newest copy takes over instance() here, the reverse of an AppSingleton, where the first
  // copy stays.
  EXPECT_EQ(Screen::instance(), newer);
  EXPECT_TRUE(SingletonManager::HasSceneSingleton("MainScene"));

  Engine::DestroyImmediate(older->GetSceneObject());
  EXPECT_EQ(Screen::instance(), nullptr);  // although the newer one is alive
  EXPECT_FALSE(SingletonManager::HasSceneSingleton("MainScene"));
}

TEST_F(SingletonTest, SceneSingletonIsGoneWithItsScene) {
  SceneObject::Create("Creator")->AddComponent<Screen>();
  // Without this check, an instance() that was null from the start would let the test pass for the
  // wrong reason.
  ASSERT_NE(Screen::instance(), nullptr);
  Engine::SceneManager::Register("Empty", [](Engine::Scene&) {});
  Engine::SceneManager::LoadScene("Empty");
  EXPECT_EQ(Screen::instance(), nullptr);
  EXPECT_FALSE(SingletonManager::HasSceneSingleton("Creator"));
}

TEST_F(SingletonTest, GlobalManagerLoadsItsTemplateOnceAndKeepsTheFirstCopy) {
  int built = 0;
  Engine::Templates::Register("Managers/Jukebox", [&built](SceneObject& root) {
    ++built;
    root.AddComponent<Probe::Jukebox>();
  });
  Probe::Jukebox* first = Probe::Jukebox::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Probe::Jukebox::instance(), first);
  // Two instance() calls ran the builder once, so the second was answered from the copy already
  // made.
  EXPECT_EQ(built, 1);
  EXPECT_EQ(first->GetSceneObject()->Name(), "Jukebox");

  // Instantiating by hand bypasses instance() and runs the builder again. The extra copy marks its
  // own object for destruction, and the object can still be queried because the destruction is
  // pending.
  SceneObject* stray = Engine::Templates::Instantiate("Managers/Jukebox");
  EXPECT_TRUE(stray->IsDestroyPending());
  EXPECT_EQ(Probe::Jukebox::instance(), first);
  // The builder refers to the local variable built, so it must not stay registered after this test
  // returns. The next test also counts on this template being absent.
  Engine::Templates::Unregister("Managers/Jukebox");
}

TEST_F(SingletonTest, GlobalManagerWithoutTemplateIsNullAndSilent) {
  Testing::LogCapture log;
  EXPECT_EQ(Probe::Jukebox::instance(), nullptr);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

TEST(SimpleTypeNameTest, DropsNamespacesAndTemplateArguments) {
  EXPECT_EQ(Nimbra::Utils::SimpleTypeName<Probe::Jukebox>(), "Jukebox");
  // Template arguments have to be cut before the namespaces: cutting after the last "::" of the
  // whole text would leave a piece of the argument, "Jukebox>".
  EXPECT_EQ(Nimbra::Utils::SimpleTypeName<GlobalManager<Probe::Jukebox>>(), "GlobalManager");
  EXPECT_EQ(Nimbra::Utils::SimpleTypeName<int>(), "int");
}

}  // namespace
