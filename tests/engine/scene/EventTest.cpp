// Listener lists: order, removal during a call, listeners tied to owners.
#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

#include "engine/scene/Event.h"
#include "engine/scene/SceneModel.h"
#include "tests/support/EngineFixture.h"

namespace {

// Events under test are locals of each test, and listeners report back through captured counters
// or string lists. ListenerCount tells what is still subscribed, while EntryCount also shows
// whether removed entries pile up in the list.
class EventTest : public Testing::EngineFixture {};

TEST_F(EventTest, ListenersRunInOrderAndMayRemoveThemselvesOrOthers) {
  Engine::Event<int> e;
  std::vector<std::string> calls;
  // The first listener captures this by reference, so it sees the id that is assigned only after
  // it was added. In the second Invoke the same id is removed once more, which has to change
  // nothing.
  Engine::Event<int>::Id second = 0;
  e.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    e.RemoveListener(second);  // removed before its turn: not called
  });
  second = e.AddListener([&](int) { calls.push_back("second"); });
  // Each Invoke adds one more listener. The one added in call 7 first runs in call 8, and the one
  // added in call 8 stays silent, so the text appears once in the second list.
  e.AddListener([&](int) {
    calls.push_back("third");
    e.AddListener([&](int) { calls.push_back("added during the call"); });
  });
  e.Invoke(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "third"}));
  calls.clear();
  e.Invoke(8);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 8", "third", "added during the call"}));
}

TEST_F(EventTest, ListenersOfDestroyedOwnersAreDropped) {
  Engine::Event<> e;
  int calls = 0;
  auto* owner = Engine::SceneObject::Create("owner");
  e.AddListener(owner, [&] { ++calls; });
  e.Invoke();
  Engine::DestroyImmediate(owner);
  e.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(e.ListenerCount(), 0u);
}

TEST_F(EventTest, AThrowingListenerLeavesTheListUsable) {
  Engine::Event<> e;
  int after = 0;
  e.AddListener([] { throw std::runtime_error("listener failed"); });
  EXPECT_THROW(e.Invoke(), std::runtime_error);
  // Removals are compacted again, as after any call.
  for (int i = 0; i < 1000; ++i) e.RemoveListener(e.AddListener([] {}));
  // Only the throwing listener is left. If the exception had stopped compaction, the 1000 removed
  // entries would still count and give 1001.
  EXPECT_EQ(e.EntryCount(), 1u);
  e.RemoveAllListeners();
  e.AddListener([&] { ++after; });
  e.Invoke();
  EXPECT_EQ(after, 1);
  EXPECT_EQ(e.EntryCount(), 1u);
}

TEST_F(EventTest, DeadHandlesAreEqualAndHashAlike) {
  auto* a = Engine::SceneObject::Create("a");
  auto* b = Engine::SceneObject::Create("b");
  Engine::Ref<Engine::SceneObject> ra(a), rb(b), empty;
  EXPECT_NE(ra, rb);
  Engine::DestroyImmediate(a);
  Engine::DestroyImmediate(b);
  const std::hash<Engine::Ref<Engine::SceneObject>> hash;
  // Equal keys must hash alike for unordered_set to work, so two handles to different dead objects
  // and an empty one collapse into a single element below.
  for (const auto* dead : {&ra, &rb}) {
    EXPECT_EQ(*dead, empty);
    EXPECT_EQ(hash(*dead), hash(empty));
  }
  EXPECT_EQ(ra, rb);
  EXPECT_EQ(hash(ra), hash(rb));
  std::unordered_set<Engine::Ref<Engine::SceneObject>> set{ra, rb, empty};
  EXPECT_EQ(set.size(), 1u);
}

}  // namespace
