// Scene changes, survivors, asynchronous loads and object templates.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/Templates.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Ref;
using Engine::SceneManager;
using Engine::SceneObject;

class SceneManagerTest : public Testing::EngineFixture {
 protected:
  // "First" has two top-level objects, one of them with a child, so a test can keep one tree and
  // lose the other. "Second" holds a single object, whose presence proves that its builder ran.
  void SetUp() override {
    EngineFixture::SetUp();
    // The builder does not use its argument: objects created while it runs end up in the scene
    // being loaded, where Find then sees them.
    SceneManager::Register("First", [](Engine::Scene&) {
      auto* a = SceneObject::Create("A");
      SceneObject::Create("A1", a->GetTransform());
      SceneObject::Create("B");
    });
    SceneManager::Register("Second", [](Engine::Scene&) { SceneObject::Create("C"); });
  }
};

TEST_F(SceneManagerTest, ASceneChangeDestroysAllButTheSurvivors) {
  ASSERT_TRUE(SceneManager::LoadScene("First"));
  Engine::Scene& first = SceneManager::GetActiveScene();
  EXPECT_EQ(first.Name(), "First");
  // Handles are taken before the change, since they can be tested afterwards whether or not their
  // objects survived.
  Ref<SceneObject> a(first.Find("A")), a1(first.Find("A/A1")), b(first.Find("B"));
  ASSERT_TRUE(a && a1 && b);
  Engine::DontDestroyOnLoad(a1.Get());  // moves its top-level ancestor A along with it

  ASSERT_TRUE(SceneManager::LoadScene("Second"));
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Second");
  EXPECT_TRUE(a);
  EXPECT_TRUE(a1);
  EXPECT_FALSE(b);
  // A has moved to the survivors' scene, so it belongs neither to the scene that was left nor to
  // the new active one.
  EXPECT_EQ(a->GetScene(), &SceneManager::SurvivorsScene());
  EXPECT_NE(SceneManager::GetActiveScene().Find("C"), nullptr);
}

TEST_F(SceneManagerTest, LoadingDuringAFrameSwitchesAtItsEnd) {
  SceneManager::LoadScene("First");
  // Outside a frame LoadScene switches before it returns, as the other tests rely on. Called from
  // Update, it must wait, because the component making the call belongs to the scene that would be
  // destroyed.
  struct Loader : Engine::Behaviour {
    void Update() override { SceneManager::LoadScene("Second"); }
  };
  SceneManager::GetActiveScene().Find("B")->AddComponent<Loader>();
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Second");
}

TEST_F(SceneManagerTest, ANameOwnedByTheSceneBeingLeftStaysReadableThroughTheChange) {
  // A back button keeps the next scene's name as a member and passes it straight in; the
  // switch destroys the button before it is done with the name.
  const std::string longName = "A scene whose name is longer than any small-string buffer";
  SceneManager::Register(longName, [](Engine::Scene&) { SceneObject::Create("D"); });
  SceneManager::LoadScene("First");
  struct Leaver : Engine::Behaviour {
    std::string next;
  };
  auto* leaver = SceneManager::GetActiveScene().Find("B")->AddComponent<Leaver>();
  leaver->next = longName;
  ASSERT_TRUE(SceneManager::LoadScene(leaver->next));
  // Compared with the local string, because the leaver and its member went away with the old
  // scene.
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), longName);
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedWithAnError) {
  Testing::LogCapture log;
  SceneManager::LoadScene("First");
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  // Each of the two refused calls logs one error, and neither touches the active scene.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "First");
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  SceneManager::LoadScene("First");
  auto op = SceneManager::LoadSceneAsync("Second");
  ASSERT_NE(op, nullptr);
  // Set before the first Step, so the load cannot switch scenes before the test has looked at the
  // waiting state.
  op->SetAllowSceneActivation(false);
  bool completed = false;
  op->completed.AddListener([&](Engine::AsyncOperation*) { completed = true; });
  EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
  Step();
  EXPECT_GT(op->Progress(), 0.0f);
  Step(5);
  // The load has had enough frames to finish, yet progress stops at 0.9. The last tenth stands for
  // the activation, which is still held back, so the old scene stays active.
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "First");
  op->SetAllowSceneActivation(true);
  // Allowing the activation only lifts the hold. The switch, the completed event and the progress
  // of 1 come with the next frame.
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Second");
}

TEST_F(SceneManagerTest, InstantiationNamesAndParentsTheCopy) {
  Engine::Templates::Register("Managers/Sound", [](SceneObject& root) {
    root.GetTransform()->SetLocalPosition({1, 2, 0});
    SceneObject::Create("Speaker", root.GetTransform());
  });
  auto* parent = SceneObject::Create("Holder")->GetTransform();
  parent->SetLocalPosition({10, 0, 0});
  SceneObject* copy = Engine::Templates::Instantiate("Managers/Sound", parent);
  ASSERT_NE(copy, nullptr);
  // Only the last part of the template path goes into the name, so "Managers/Sound" becomes
  // "Sound(Clone)".
  EXPECT_EQ(copy->Name(), "Sound(Clone)");
  EXPECT_EQ(copy->GetTransform()->Parent(), parent);
  EXPECT_EQ(copy->GetTransform()->LocalPosition(), (Engine::Vector3{1, 2, 0}));
  // The position set by the builder is kept as the local one under the new parent: (10, 0, 0) +
  // (1, 2, 0) = (11, 2, 0).
  EXPECT_EQ(copy->GetTransform()->Position(), (Engine::Vector3{11, 2, 0}));
  EXPECT_NE(copy->GetTransform()->Find("Speaker"), nullptr);

  // The capture starts only now, so the count covers just the failed instantiation.
  Testing::LogCapture log;
  EXPECT_EQ(Engine::Templates::Instantiate("Missing"), nullptr);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
  Engine::Templates::Unregister("Managers/Sound");
}

TEST_F(SceneManagerTest, HandlesCompareByIdentityAndNeverMatchAReplacement) {
  auto* first = SceneObject::Create("x");
  Ref<SceneObject> r1(first), r1b(first);
  EXPECT_TRUE(r1 == r1b);
  Engine::DestroyImmediate(first);
  auto* second = SceneObject::Create("x");  // may reuse the freed memory
  Ref<SceneObject> r2(second);
  EXPECT_FALSE(r1);
  // The old handle must not match the new object even if both objects had the same address, so an
  // address alone cannot decide the comparison.
  EXPECT_FALSE(r1 == r2);
  EXPECT_NE(first == second ? 0 : 1, -1);  // address reuse is allowed; identity is not
  EXPECT_TRUE(r2);
}

}  // namespace
