// Cost of one broadcast on the message bus with 1, 10 and 100 listeners under the name,
// including the scan for destroyed targets that every broadcast makes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bus/MessagerCenter.h"
#include "engine/scene/Object.h"

namespace {

// Derives from Engine::Object so that the bus's scan for destroyed targets has real objects to
// check.
struct Listener : Engine::Object {
  long hits = 0;
  void OnMessage() { ++hits; }
  void OnText(const std::string& payload) { hits += static_cast<long>(payload.size()); }
};

void BM_Broadcast(benchmark::State& state) {
  // The listener count is part of the name, so the runs with 1, 10 and 100 listeners never share
  // registrations.
  const std::string name = "bench.plain." + std::to_string(state.range(0));
  // Each listener has its own allocation, so the pointer held by its delegate stays valid while
  // the vector grows.
  std::vector<std::unique_ptr<Listener>> listeners;
  for (int i = 0; i < state.range(0); ++i) {
    listeners.push_back(std::make_unique<Listener>());
    Nimbra::MessagerCenter<>::Register(name, Nimbra::DelegateDef(listeners.back().get(), &Listener::OnMessage));
  }
  for (auto _ : state) Nimbra::MessagerCenter<>::Broadcast(name);
  // Counts deliveries, not broadcasts: 1000 iterations with 10 listeners report 10000 items, which
  // makes the rates comparable per listener.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // Runs while the listeners are still alive. Without it the bus would keep delegates to freed
  // objects, and a repeat of this benchmark under the same name would meet them.
  for (auto& l : listeners)
    Nimbra::MessagerCenter<>::UnRegister(name, Nimbra::DelegateDef(l.get(), &Listener::OnMessage));
}
BENCHMARK(BM_Broadcast)->Arg(1)->Arg(10)->Arg(100);

void BM_BroadcastText(benchmark::State& state) {
  const std::string name = "bench.text." + std::to_string(state.range(0));
  const std::string payload = "ad-unit-0123456789";
  std::vector<std::unique_ptr<Listener>> listeners;
  for (int i = 0; i < state.range(0); ++i) {
    listeners.push_back(std::make_unique<Listener>());
    Nimbra::MessagerCenter<std::string>::Register(name, Nimbra::DelegateDef(listeners.back().get(), &Listener::OnText));
  }
  // Each delivery adds the payload's 18 characters to hits, so the handler really reads its
  // argument.
  for (auto _ : state) Nimbra::MessagerCenter<std::string>::Broadcast(name, payload);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  for (auto& l : listeners)
    Nimbra::MessagerCenter<std::string>::UnRegister(name, Nimbra::DelegateDef(l.get(), &Listener::OnText));
}
BENCHMARK(BM_BroadcastText)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
