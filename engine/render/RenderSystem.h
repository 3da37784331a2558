#pragma once
// The render system: in the Render phase of every frame (between the display's clear and
// present) it draws each enabled camera in depth order — clear its viewport, then its visible
// renderables sorted by RenderSortKey — and then the screen overlays. It installs itself in
// the frame loop the first time a camera or renderable is enabled. With still frames on (see
// Display) it first takes the frame's fingerprint and draws nothing when that is unchanged.
#include <functional>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/render/Texture.h"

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
  /// Renders camera once into a new width x height render texture (its own target is kept)
  /// and returns it, e.g. to encode a capture. Null without a display.
  static RenderTexturePtr Capture(Camera& camera, int width, int height);
  /// The renderables camera would draw, in draw order (for tests and tools).
  static std::vector<IRenderable*> VisibleSorted(const Camera& camera);
  /// Runs hook at the start of every Capture (the asset layer uses it to bring in pictures
  /// still being decoded, so a capture shows the latest look).
  static void SetBeforeCapture(std::function<void()> hook);
  /// Overlays in draw order.
  static std::vector<IRenderable*> OverlaysSorted();
  /// Adds a drawing onto the screen made every frame after the cameras and overlays (through
  /// Draw2D, so it counts in the frame's fingerprint); returns its id.
  static int AddScreenDrawer(std::function<void()> draw);
  static void RemoveScreenDrawer(int id);
};

}  // namespace Engine
