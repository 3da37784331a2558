#pragma once
// Internal to engine/render: the registered renderables and cameras.
#include <unordered_map>
#include <vector>

#include "engine/render/Renderable.h"

namespace Engine {

class Camera;

struct RenderRegistryState {
  std::unordered_map<IRenderable*, long long> entries;
  long long nextSequence = 1;
  std::vector<Camera*> cameras;  // enabled, in enable order
  long long nextCameraSequence = 1;
  static RenderRegistryState& Get();
};

}  // namespace Engine
