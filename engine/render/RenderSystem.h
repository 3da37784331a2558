#pragma once
// The render system: in the Render phase of every frame (between the display's clear and
// present) it draws each enabled camera in depth order — clear its viewport, then its visible
// renderables sorted by RenderSortKey — and then the screen overlays. It installs itself in
// the frame loop the first time a camera or renderable is enabled.
#include <vector>

#include "engine/render/Renderable.h"

namespace Engine {

class Camera;

class RenderSystem {
 public:
  /// Adds the Render-phase system (idempotent).
  static void Install();
  /// Draws every camera and overlay now (what the frame's Render phase does).
  static void RenderFrame();
  /// Draws one camera into its target (the screen or its target texture).
  static void RenderCamera(const Camera& camera);
  /// The renderables camera would draw, in draw order (for tests and tools).
  static std::vector<IRenderable*> VisibleSorted(const Camera& camera);
  /// Overlays in draw order.
  static std::vector<IRenderable*> OverlaysSorted();
};

}  // namespace Engine
