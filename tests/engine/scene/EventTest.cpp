// Listener lists: order, removal during a call, listeners tied to owners.
#include <gtest/gtest.h>

#include "engine/scene/Event.h"
#include "engine/scene/SceneModel.h"
#include "tests/support/EngineFixture.h"

namespace {

class EventTest : public Testing::EngineFixture {};

TEST_F(EventTest, ListenersRunInOrderAndMayRemoveThemselvesOrOthers) {
  Engine::Event<int> e;
  std::vector<std::string> calls;
  Engine::Event<int>::Id second = 0;
  e.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    e.RemoveListener(second);  // removed before its turn: not called
  });
  second = e.AddListener([&](int) { calls.push_back("second"); });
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

}  // namespace
