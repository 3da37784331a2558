#pragma once
// The extension point of the render system: anything that draws in the world (sprite
// renderers, world- and camera-space canvases) or over the screen (overlay canvases)
// implements IRenderable and registers itself while enabled. Each camera draws the
// renderables it sees, sorted by RenderSortKey; overlays draw after every camera that
// renders to the screen, sorted by the same key.
#include <SDL.h>

#include <optional>

#include "engine/render/Affine2D.h"

namespace Engine {

class Camera;

/// What decides the draw order: sorting layer position, then order in layer, then distance
/// from the camera (farther first), then registration order.
struct RenderSortKey {
  int layerValue = 0;  ///< SortingLayers::GetLayerValueFromID
  int orderInLayer = 0;
  float distance = 0;      ///< along the camera's view direction; larger draws first
  long long sequence = 0;  ///< filled in by the registry
};

/// True when a draws before b.
bool DrawsBefore(const RenderSortKey& a, const RenderSortKey& b);

/// Handed to each renderable while it draws.
struct RenderContext {
  const Camera* camera = nullptr;  ///< null for overlays
  /// World (x, y; y up) to target pixels (y down). For overlays: identity.
  Affine2D worldToTarget;
  /// Pixels of the target this camera owns (the clip of everything it draws).
  SDL_Rect viewport{0, 0, 0, 0};
  int targetWidth = 0;
  int targetHeight = 0;
};

enum class RenderSpace { World, ScreenOverlay };

class IRenderable {
 public:
  virtual ~IRenderable() = default;
  virtual RenderSpace Space() const { return RenderSpace::World; }
  /// Whether camera should draw this (culling mask, target camera, visibility).
  virtual bool IsVisibleTo(const Camera& camera) const = 0;
  /// The sort key as seen from camera (null for overlays).
  virtual RenderSortKey SortKey(const Camera* camera) const = 0;
  /// Draws through Draw2D into the current target.
  virtual void Draw(const RenderContext& context) = 0;
};

/// Renderables known to the render system. Register while enabled (this also starts the
/// render system); unregister before dying.
class RenderRegistry {
 public:
  static void Register(IRenderable* renderable);
  static void Unregister(IRenderable* renderable);
  static bool IsRegistered(const IRenderable* renderable);
  /// Registration sequence of a registered renderable (tie-breaker of the sort), or -1.
  static long long SequenceOf(const IRenderable* renderable);
};

}  // namespace Engine
