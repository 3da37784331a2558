// Delivery semantics of the message bus: order, duplicates, changes to the list while it is
// being delivered, destroyed targets, throwing handlers, and the plain and text buses apart.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/bus/MessagerCenter.h"
#include "engine/scene/SceneModel.h"
#include "tests/support/EngineFixture.h"

namespace {

using Nimbra::DelegateDef;
using Plain = Nimbra::MessagerCenter<>;
using Text = Nimbra::MessagerCenter<std::string>;

// Shared record of deliveries, in call order, written by the Listener handlers. SetUp empties it,
// and tests clear it between broadcasts to judge each one alone.
std::vector<std::string> calls;

// Receiver whose handlers leave different marks for the same object: "a" from OnA, "a.B" from OnB
// and "a:unit-7" from OnText. One list thus shows who was called, by which method and in what
// order.
class Listener : public Engine::Behaviour {
 public:
  std::function<void()> onFirstCall;  // runs once, inside the first delivery to OnA
  void OnA() {
    calls.push_back(GetSceneObject()->Name());
    // The exchange empties the member before the action runs, so a nested or later delivery finds
    // nothing to run. The name is recorded first, so the call counts even if the action
    // unregisters this listener.
    if (auto f = std::exchange(onFirstCall, nullptr)) f();
  }
  void OnB() { calls.push_back(GetSceneObject()->Name() + ".B"); }
  void OnText(const std::string& payload) { calls.push_back(GetSceneObject()->Name() + ":" + payload); }
  void Throw() { throw std::runtime_error("handler failed on purpose"); }
  // Throws an int, which is not a std::exception, so the bus needs more than a handler for that
  // type to survive it.
  void ThrowOther() { throw 42; }
};

class MessagerCenterTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    calls.clear();
    // The bus lives for the process, so every test uses names of its own.
    static int serial = 0;
    // Gives "test.message.1", "test.message.2" and so on. Records left behind by one test are then
    // never reached by the broadcasts of the next.
    name = "test.message." + std::to_string(++serial);
  }
  // Returns the component, not the scene object. The object's name is what the handlers write into
  // calls, so listeners compared in one test need different names.
  Listener* Make(const std::string& objectName) {
    return Engine::SceneObject::Create(objectName)->AddComponent<Listener>();
  }
  std::string name;
};

TEST_F(MessagerCenterTest, DuplicateRegistrationIsCalledTwiceAndOneUnRegisterLeavesOne) {
  Listener* a = Make("a");
  Plain::Register(name, DelegateDef(a, &Listener::OnA));
  Plain::Register(name, DelegateDef(a, &Listener::OnA));
  Plain::Broadcast(name);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));

  calls.clear();
  // The delegate is built anew here, so a record is found by comparing target and method, not by
  // the identity of the object that was registered. One call removes one of the two equal records.
  Plain::UnRegister(name, DelegateDef(a, &Listener::OnA));
  Plain::Broadcast(name);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(MessagerCenterTest, UnRegisterMatchesTargetAndMethodBoth) {
  Listener* a = Make("a");
  Listener* b = Make("b");
  Plain::Register(name, DelegateDef(a, &Listener::OnA));
  Plain::Register(name, DelegateDef(b, &Listener::OnA));
  Plain::Register(name, DelegateDef(a, &Listener::OnB));
  // Matching on the target alone would take out a's OnA record, which comes first, and "a" would
  // be missing from the calls below.
  Plain::UnRegister(name, DelegateDef(a, &Listener::OnB));  // same target, other method than the first
  Plain::UnRegister(name, DelegateDef(b, &Listener::OnB));  // never registered: nothing happens
  Plain::UnRegister("test.message.never-registered", DelegateDef(a, &Listener::OnA));
  Plain::Broadcast(name);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(MessagerCenterTest, BroadcastOfUnknownOrEmptiedNameDoesNothing) {
  Listener* a = Make("a");
  Plain::Broadcast("test.message.nobody-listens");
  Plain::Register(name, DelegateDef(a, &Listener::OnA));
  Plain::UnRegister(name, DelegateDef(a, &Listener::OnA));
  Plain::Broadcast(name);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Plain::Count(name), 0u);
}

// What one handler does to the list while the list is being delivered, and who gets called.
struct DuringDelivery {
  const char* what;
  std::function<void(std::vector<Listener*>&, const std::string& name)> action;  // run by "l0"'s first call
  std::vector<std::string> first;   // calls of the broadcast in which the action runs
  std::vector<std::string> second;  // calls of the next broadcast
};

// Each case registers l0, l1 and l2 under a new name, lets l0 change the list during its first
// call, then broadcasts again to show the lasting effect. l3 is created but not registered, ready
// for the case that adds a listener.
TEST_F(MessagerCenterTest, ChangesDuringDeliveryFollowTheLiveList) {
  auto reg = [](Listener* l, const std::string& n) { Plain::Register(n, DelegateDef(l, &Listener::OnA)); };
  auto unreg = [](Listener* l, const std::string& n) { Plain::UnRegister(n, DelegateDef(l, &Listener::OnA)); };
  // Delivery goes by position in the live list. When l0 at position 0 removes itself, l1 slides to
  // 0 and l2 to 1; delivery moves on to position 1, so it calls l2 and misses l1. The next
  // broadcast starts over and reaches both. A record appended during delivery is reached for the
  // same reason.
  const std::vector<DuringDelivery> cases = {
      {"nothing", [](auto&, auto&) {}, {"l0", "l1", "l2"}, {"l0", "l1", "l2"}},
      {"unregister itself: the next one is skipped once",
       [&](auto& ls, auto& n) { unreg(ls[0], n); },
       {"l0", "l2"},
       {"l1", "l2"}},
      {"unregister a later one: it is not called",
       [&](auto& ls, auto& n) { unreg(ls[2], n); },
       {"l0", "l1"},
       {"l0", "l1"}},
      {"register a new one: it is called in the same broadcast",
       [&](auto& ls, auto& n) { reg(ls[3], n); },
       {"l0", "l1", "l2", "l3"},
       {"l0", "l1", "l2", "l3"}},
      {"destroy a later target at once: it is not called",
       [](auto& ls, auto&) { Engine::DestroyImmediate(ls[1]->GetSceneObject()); },
       {"l0", "l2"},
       {"l0", "l2"}},
  };
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A name for each case, because the listeners of the earlier cases are still registered under
    // theirs.
    const std::string n = name + "." + std::to_string(++serial);
    std::vector<Listener*> ls = {Make("l0"), Make("l1"), Make("l2"), Make("l3")};
    for (int i = 0; i < 3; ++i) reg(ls[i], n);
    // Capturing by reference is enough, since the action runs inside the first broadcast of this
    // same iteration, while c, ls and n are alive. It is used up there, so the second broadcast
    // changes nothing.
    ls[0]->onFirstCall = [&c, &ls, &n] { c.action(ls, n); };
    calls.clear();
    Plain::Broadcast(n);
    EXPECT_EQ(calls, c.first);
    calls.clear();
    Plain::Broadcast(n);
    EXPECT_EQ(calls, c.second);
  }
}

TEST_F(MessagerCenterTest, UnregisteringAnEarlierRecordSkipsTheNextOne) {
  std::vector<Listener*> ls = {Make("l0"), Make("l1"), Make("l2")};
  for (auto* l : ls) Plain::Register(name, DelegateDef(l, &Listener::OnA));
  // l1 is at position 1 when it removes l0. l2 then moves from position 2 to 1, which delivery has
  // already passed, so l2 is not called.
  ls[1]->onFirstCall = [&] { Plain::UnRegister(name, DelegateDef(ls[0], &Listener::OnA)); };
  Plain::Broadcast(name);
  EXPECT_EQ(calls, (std::vector<std::string>{"l0", "l1"}));
}

TEST_F(MessagerCenterTest, DestroyedTargetIsNotCalledAndItsRecordIsPruned) {
  Listener* gone = Make("gone");
  Listener* kept = Make("kept");
  Plain::Register(name, DelegateDef(gone, &Listener::OnA));
  Plain::Register(name, DelegateDef(kept, &Listener::OnA));
  Engine::Destroy(gone->GetSceneObject());
  Plain::Broadcast(name);  // destruction is deferred: still alive this frame
  EXPECT_EQ(calls, (std::vector<std::string>{"gone", "kept"}));

  Step();  // end of frame frees it
  calls.clear();
  EXPECT_EQ(Plain::Count(name), 2u);  // nothing prunes until the name is broadcast
  Plain::Broadcast(name);
  // Dropping the dead record does not skip the one behind it, unlike a handler that unregisters
  // itself during delivery.
  EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
  EXPECT_EQ(Plain::Count(name), 1u);
}

// Throwing handlers alternate with recording ones, so "a" and "a.B" show that delivery went on
// after each failure. Both the std::exception and the int are logged as exceptions, hence the
// count of 2, but only the first has a message to look for.
TEST_F(MessagerCenterTest, ThrowingHandlersAreLoggedAndDeliveryContinues) {
  Testing::LogCapture log;
  Listener* a = Make("a");
  Plain::Register(name, DelegateDef(a, &Listener::Throw));
  Plain::Register(name, DelegateDef(a, &Listener::OnA));
  Plain::Register(name, DelegateDef(a, &Listener::ThrowOther));
  Plain::Register(name, DelegateDef(a, &Listener::OnB));
  EXPECT_NO_THROW(Plain::Broadcast(name));
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a.B"}));
  EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "handler failed on purpose"));
  EXPECT_EQ(log.Count(Engine::LogType::Exception), 2);
}

// The same name is registered on both buses. Each instantiation of the template keeps its own
// records, so a broadcast, a count or an unregistration on one leaves the other alone.
TEST_F(MessagerCenterTest, PlainAndTextBusesDoNotShareNames) {
  Listener* a = Make("a");
  Plain::Register(name, DelegateDef(a, &Listener::OnA));
  Text::Register(name, DelegateDef(a, &Listener::OnText));
  Text::Broadcast(name, "unit-7");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:unit-7"}));
  calls.clear();
  Plain::Broadcast(name);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
  calls.clear();
  Text::UnRegister(name, DelegateDef(a, &Listener::OnText));
  EXPECT_EQ(Plain::Count(name), 1u);
  EXPECT_EQ(Text::Count(name), 0u);
}

TEST_F(MessagerCenterTest, HandlerWithoutTargetIsRejected) {
  Testing::LogCapture log;
  // The cast gives the null pointer the Listener type that the delegate needs. Registering reports
  // one error and stores nothing, so no later broadcast can meet a null target.
  Plain::Register(name, DelegateDef(static_cast<Listener*>(nullptr), &Listener::OnA));
  EXPECT_EQ(Plain::Count(name), 0u);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

// Targets that are not engine objects work too; nothing can tell that they died, so they
// stay until unregistered.
TEST_F(MessagerCenterTest, PlainObjectTargetsAreDeliveredAndNeverPruned) {
  struct Counter {
    int n = 0;
    void Bump() { ++n; }
  } counter;
  Plain::Register(name, DelegateDef(&counter, &Counter::Bump));
  Plain::Broadcast(name);
  Plain::Broadcast(name);
  EXPECT_EQ(counter.n, 2);
  // This answer separates the two kinds of target: a false here means the bus has no lifetime to
  // check before calling.
  EXPECT_FALSE(DelegateDef(&counter, &Counter::Bump).Target().IsEngineObject());
  // Needed before the test returns: counter lives on the stack while the bus outlives it, and the
  // record would be left pointing at a dead object.
  Plain::UnRegister(name, DelegateDef(&counter, &Counter::Bump));
  EXPECT_EQ(Plain::Count(name), 0u);
}

}  // namespace
