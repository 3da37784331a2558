/*
 * Holds the sorting layers in one shared list, bottom to top. A layer's index is its draw
 * position, while its id is a handle that stays the same when the order changes, so callers can
 * store ids and look up the position when they sort.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace Engine {
namespace {

struct Layer {
  std::string name;
  int id;
};

struct State {
  std::vector<Layer> layers{{"Default", 0}};  // bottom to top
  int nextId = 1;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

int SortingLayers::Add(const std::string& name) {
  auto& s = S();
  if (int id = NameToID(name); id >= 0) return id;
  s.layers.push_back({name, s.nextId});
  return s.nextId++;
}

void SortingLayers::SetOrder(const std::vector<std::string>& namesBottomToTop) {
  auto& s = S();
  std::vector<Layer> ordered;
  for (const auto& name : namesBottomToTop) {
    // A name listed twice keeps its first, lower place.
    if (std::any_of(ordered.begin(), ordered.end(), [&](const Layer& l) { return l.name == name; })) continue;
    const int id = NameToID(name);
    ordered.push_back({name, id >= 0 ? id : s.nextId++});
  }
  // With Default 0 and A 1, the order {A, B} gives B id 2 and puts Default back below both.
  if (std::none_of(ordered.begin(), ordered.end(), [](const Layer& l) { return l.id == 0; }))
    ordered.insert(ordered.begin(), {"Default", 0});
  s.layers = std::move(ordered);
}

int SortingLayers::NameToID(const std::string& name) {
  for (const auto& l : S().layers)
    if (l.name == name) return l.id;
  return -1;
}

std::string SortingLayers::IDToName(int id) {
  for (const auto& l : S().layers)
    if (l.id == id) return l.name;
  return {};
}

int SortingLayers::GetLayerValueFromID(int id) {
  const auto& layers = S().layers;
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].id == id) return static_cast<int>(i);
  // The recursion ends because id 0 is in the starting list and SetOrder puts it back when
  // missing.
  return GetLayerValueFromID(0);
}

int SortingLayers::GetLayerValueFromName(const std::string& name) {
  const int id = NameToID(name);
  return GetLayerValueFromID(id >= 0 ? id : 0);
}

std::vector<std::string> SortingLayers::Names() {
  std::vector<std::string> out;
  for (const auto& l : S().layers) out.push_back(l.name);
  return out;
}

void SortingLayers::Reset() { S() = State{}; }

}  // namespace Engine
