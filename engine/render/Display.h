#pragma once
// Display: the output the frame is drawn into — a desktop window with an accelerated
// renderer, or (headless) a window on SDL's dummy driver with the software renderer. Owns the
// SDL window and renderer; cameras and canvases draw through Renderer() during the Render
// phase. The frame is cleared before drawing and presented after, and screenshots asked for
// during a frame are read back just before it is presented.
#include <SDL.h>

#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace Engine {

/// What the renderer says about itself.
struct RendererInfo {
  std::string name;         ///< e.g. "software", "opengl"
  int maxTextureWidth = 0;  ///< 0 when the renderer sets no limit
  int maxTextureHeight = 0;
};

struct DisplayOptions {
  int width = 540;
  int height = 960;
  bool headless = false;
  std::string title = "Window";
};

class Display {
 public:
  /// Opens the window and renderer and hooks clearing, screenshots and presenting into the
  /// frame loop. SDL video must be initialised. False (and an error logged) on failure.
  static bool Open(const DisplayOptions& options);
  static void Close();
  /// For tools that draw without a game loop: starts SDL video on the dummy driver (unless
  /// SDL_VIDEODRIVER says otherwise) and opens a headless display. False (error logged) on
  /// failure. CloseHeadless undoes both.
  static bool OpenHeadless(int width = 64, int height = 64);
  static void CloseHeadless();
  static bool IsOpen();
  static bool IsHeadless();

  static SDL_Window* Window();
  static SDL_Renderer* Renderer();
  /// The open renderer's facts; nothing while the display is closed.
  static std::optional<RendererInfo> GetRendererInfo();
  /// Changes each time a renderer is opened; textures made under an older one are gone.
  static unsigned Generation();
  /// Size of the drawing surface in pixels.
  static int Width();
  static int Height();

  /// Colour the frame is cleared to before anything draws.
  static void SetClearColor(Color color);
  /// Saves a PNG of this frame's picture once it has been drawn. Returns at once.
  static void RequestScreenshot(const std::string& path);
  /// True while a requested screenshot has not been written yet.
  static bool ScreenshotPending();
  /// Reads what has been drawn so far and writes it as a PNG now.
  static bool SaveScreenshot(const std::string& path);
};

}  // namespace Engine
