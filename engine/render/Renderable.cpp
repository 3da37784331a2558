/*
 * Keeps the shared registry of drawable objects and the comparison that orders them. Registering
 * an object gives it the next number of a rising counter and makes sure the render system is
 * running. DrawsBefore uses such a number as its last tie-breaker.
 */
#include "engine/render/Renderable.h"

#include "engine/render/RenderRegistryState.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

bool DrawsBefore(const RenderSortKey& a, const RenderSortKey& b) {
  if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
  if (a.orderInLayer != b.orderInLayer) return a.orderInLayer < b.orderInLayer;
  // Greater distance goes first, so nearer things paint over it: 8 draws before 3.
  if (a.distance != b.distance) return a.distance > b.distance;
  return a.sequence < b.sequence;
}

RenderRegistryState& RenderRegistryState::Get() {
  static RenderRegistryState s;
  return s;
}

void RenderRegistry::Register(IRenderable* renderable) {
  auto& s = RenderRegistryState::Get();
  // Registering twice keeps the first number; unregistering and registering again takes a new,
  // later one.
  if (!renderable || s.entries.count(renderable)) return;
  s.entries[renderable] = s.nextSequence++;
  RenderSystem::Install();
}

void RenderRegistry::Unregister(IRenderable* renderable) { RenderRegistryState::Get().entries.erase(renderable); }

bool RenderRegistry::IsRegistered(const IRenderable* renderable) {
  return RenderRegistryState::Get().entries.count(const_cast<IRenderable*>(renderable)) > 0;
}

long long RenderRegistry::SequenceOf(const IRenderable* renderable) {
  auto& e = RenderRegistryState::Get().entries;
  auto it = e.find(const_cast<IRenderable*>(renderable));
  return it == e.end() ? -1 : it->second;
}

}  // namespace Engine
