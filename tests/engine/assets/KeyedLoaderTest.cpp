// The keyed asset loader: every request completes on the main thread in a later frame, by key
// or label, with clean failures for unknown keys, wrong types and dead parents; scenes load by
// key with percent complete and held activation.
#include <gtest/gtest.h>

#include <thread>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "tests/engine/assets/AssetsFixture.h"

namespace {

using namespace Engine;

// Registers small in-memory assets, templates and scenes with the loader, requests them by key or
// label, and steps the engine until the returned handles finish. A request only queues work, so
// the tests call Step between asking and checking a handle's status, result or error. Notes stand
// in for real assets, so no files are needed, and their text shows which loader ran. The final
// test reaches the same handle through a coroutine instead of polling it.
struct Note {
  std::string text;
};

class KeyedLoaderTest : public Testing::AssetsFixture {};

TEST_F(KeyedLoaderTest, RequestsCompleteOnTheMainThreadInALaterFrame) {
  AssetLoader::Register<Note>("note", [] { return std::make_shared<Note>(Note{"hi"}); });
  Templates::Register("Box", [](SceneObject&) {});
  AssetLoader::RegisterTemplate("box", "Box");
  SceneManager::Register("Next", [](Scene&) {});

  const auto mainThread = std::this_thread::get_id();
  struct Seen {
    int frame = -1;
    std::thread::id thread;
  };
  // One slot per request kind, filled by index from the Completed callbacks. The frame starts at
  // -1, so a slot whose callback never ran also fails the later check against the asking frame.
  std::vector<Seen> seen(4);
  auto mark = [&](int i) { seen[i] = {Time::FrameCount(), std::this_thread::get_id()}; };
  Step(1);
  const int asked = Time::FrameCount();
  AssetLoader::LoadAssetAsync<Note>("note").Completed([&](auto&) { mark(0); });
  AssetLoader::LoadAssetsAsync<Note>("note", nullptr).Completed([&](auto&) { mark(1); });
  AssetLoader::InstantiateAsync("box").Completed([&](auto&) { mark(2); });
  AssetLoader::LoadSceneAsync("Next").Completed([&](auto&) { mark(3); });
  // Checked before any Step: a callback run inside the request itself would already have replaced
  // the -1.
  for (const auto& s : seen) EXPECT_EQ(s.frame, -1) << "completed inside the request";
  Step(5);
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    // Strictly greater, so completing later within the asking frame would not be enough.
    EXPECT_GT(seen[i].frame, asked);
    EXPECT_EQ(seen[i].thread, mainThread);
  }
}

TEST_F(KeyedLoaderTest, LabelLoadsCallBackOncePerAssetInRegistrationOrder) {
  // Registered as b, a, c so that registration order differs from alphabetical order. Only b and a
  // carry the label "pair"; c has an empty label list and must stay out of the result.
  for (const char* key : {"b", "a", "c"})
    AssetLoader::Register<Note>(
        key, [key] { return std::make_shared<Note>(Note{key}); },
        std::string(key) == "c" ? std::vector<std::string>{} : std::vector<std::string>{"pair"});
  std::vector<std::string> calls;
  auto handle =
      AssetLoader::LoadAssetsAsync<Note>("pair", [&](const std::shared_ptr<Note>& n) { calls.push_back(n->text); });
  Step(2);
  ASSERT_TRUE(handle.IsDone());
  EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(handle.Result().size(), 2u);
}

TEST_F(KeyedLoaderTest, BadRequestsFailWithAReason) {
  AssetLoader::Register<Note>("note", [] { return std::make_shared<Note>(); });
  AssetLoader::Register<Note>("broken", [] { return std::shared_ptr<Note>(); });
  AssetLoader::Register<Note>("throws", []() -> std::shared_ptr<Note> { throw std::runtime_error("disk on fire"); });
  struct Case {
    const char* name;
    AssetHandle<std::shared_ptr<Sprite>> spriteHandle;
    AssetHandle<std::shared_ptr<Note>> noteHandle;
    const char* errorPart;
  };
  // Capturing starts before the first request, so an error counts whether it is logged while
  // asking or during the later steps.
  Testing::LogCapture log;
  // Each case fills one of the two handles and leaves the other default-constructed. The loop uses
  // IsValid on the sprite handle to tell which one to read.
  std::vector<Case> cases;
  cases.push_back({"unknown key", AssetLoader::LoadAssetAsync<Sprite>("nope"), {}, "no asset registered"});
  cases.push_back({"wrong type", AssetLoader::LoadAssetAsync<Sprite>("note"), {}, "not a sprite"});
  // A loader that returns a null pointer counts as a failure, not as a success with an empty
  // result.
  cases.push_back({"loader gave nothing", {}, AssetLoader::LoadAssetAsync<Note>("broken"), "could not be loaded"});
  // The exception is caught by the loader, and its message ends up in the handle's error text.
  cases.push_back({"loader threw", {}, AssetLoader::LoadAssetAsync<Note>("throws"), "disk on fire"});
  Step(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool isSprite = c.spriteHandle.IsValid();
    const auto status = isSprite ? c.spriteHandle.Status() : c.noteHandle.Status();
    const auto& error = isSprite ? c.spriteHandle.Error() : c.noteHandle.Error();
    EXPECT_EQ(status, AsyncOperationStatus::Failed);
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }
  EXPECT_GE(log.Count(LogType::Error), 4);
  // A label that matches nothing fails; it does not succeed with an empty list. This request comes
  // after the error count, so it has no part in the four expected there.
  auto empty = AssetLoader::LoadAssetsAsync<Note>("no-such-label", nullptr);
  Step(2);
  EXPECT_EQ(empty.Status(), AsyncOperationStatus::Failed);
}

TEST_F(KeyedLoaderTest, InstantiatesUnderItsParentOrFailsWhenTheParentDied) {
  Templates::Register("Sticker", [](SceneObject& root) { SceneObject::Create("Face", root.GetTransform()); });
  auto* parent = SceneObject::Create("Parent");
  auto* doomed = SceneObject::Create("Doomed");
  auto placed = AssetLoader::InstantiateAsync("Sticker", parent->GetTransform());  // template name as key
  auto orphan = AssetLoader::InstantiateAsync("Sticker", doomed->GetTransform());
  // The parent dies after the request but before the step that completes it, so the loader has to
  // check the parent again at completion. The sibling request with a living parent must still
  // succeed.
  DestroyImmediate(doomed);
  Step(2);
  ASSERT_EQ(placed.Status(), AsyncOperationStatus::Succeeded);
  ASSERT_TRUE(placed.Result());
  EXPECT_EQ(placed.Result()->Name(), "Sticker(Clone)");
  EXPECT_EQ(placed.Result()->GetTransform()->Parent(), parent->GetTransform());
  EXPECT_EQ(orphan.Status(), AsyncOperationStatus::Failed);
}

TEST_F(KeyedLoaderTest, SceneByKeyWaitsForActivationWhenHeld) {
  bool built = false;
  SceneManager::Register("Studio", [&](Scene&) { built = true; });
  AssetLoader::RegisterScene("studio-key", "Studio");
  // Passing false holds activation: the handle can finish loading while the scene's build function
  // has not run yet.
  auto handle = AssetLoader::LoadSceneAsync("studio-key", false);
  std::vector<float> percents;
  // Capped at six frames, so a load that never finishes fails the status check below instead of
  // hanging the test.
  for (int i = 0; i < 6 && !handle.IsDone(); ++i) {
    Step(1);
    percents.push_back(handle.PercentComplete());
  }
  ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_FLOAT_EQ(handle.PercentComplete(), 1.0f);
  // Progress may stand still between frames but must never go backwards.
  for (std::size_t i = 1; i < percents.size(); ++i) EXPECT_GE(percents[i], percents[i - 1]);
  // Extra frames after completion show that the scene is really held and not just about to
  // activate.
  Step(3);
  EXPECT_FALSE(built) << "activation was held";
  EXPECT_FALSE(handle.Result().IsActivated());
  // Activation is also asynchronous, so the build and the change of active scene are checked only
  // after more steps.
  handle.Result().ActivateAsync();
  Step(2);
  EXPECT_TRUE(built);
  EXPECT_TRUE(handle.Result().IsActivated());
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Studio");

  auto unknown = AssetLoader::LoadSceneAsync("nowhere");
  Step(2);
  EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
}

}  // namespace

namespace {

using namespace Engine;

// The handle is taken by value, so the coroutine's frame owns a copy that lives across the
// suspension. Execution resumes after co_await once the load completes, and the note's text
// becomes the task's result.
Task<std::string> AwaitNote(AssetHandle<std::shared_ptr<Note>> handle) {
  auto note = co_await handle.ToTask();
  co_return note->text;
}

TEST_F(KeyedLoaderTest, HandlesCanBeAwaitedAsTasks) {
  AssetLoader::Register<Note>("note", [] { return std::make_shared<Note>(Note{"awaited"}); });
  auto task = AwaitNote(AssetLoader::LoadAssetAsync<Note>("note"));
  // Still pending here: the coroutine has suspended at its co_await, because the load cannot
  // complete before a later frame.
  EXPECT_FALSE(task.IsDone());
  Step(3);
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.GetResult(), "awaited");
}

}  // namespace
