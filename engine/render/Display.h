#pragma once
// Display: the output the frame is drawn into — a desktop window with an accelerated
// renderer, or (headless) a window on SDL's dummy driver with the software renderer. Owns the
// SDL window and renderer; cameras and canvases draw through Renderer() during the Render
// phase. The frame is cleared before drawing and presented after, and screenshots asked for
// during a frame are read back just before it is presented.
#include <SDL.h>

#include <cstdint>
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
  /// Changes each time a renderer is opened or its device is reset; textures made under an
  /// older one are gone (they remake themselves on their next use).
  static unsigned Generation();
  /// Changes each time a renderer is opened: the renderer that owns a texture.
  static unsigned RendererId();
  /// The renderer's device lost its textures (SDL_RENDER_DEVICE_RESET): every texture is made
  /// again on its next use.
  static void OnDeviceReset();
  /// The SDL pixel format of the screen's pixels (what a render target needs to compute every
  /// draw exactly as the screen does); 0 without a display.
  static std::uint32_t ScreenPixelFormat();
  /// True when the renderer cuts the rectangles of level copies and fills down to whole pixels
  /// (the software renderer): two such draws that cut down alike put the same pixels.
  static bool DrawsWholePixels();
  /// True when a draw cut by the clip rectangle puts inside it exactly the pixels it puts there
  /// drawn whole (a GPU renderer clips each pixel); the software renderer scales a cut picture
  /// from a cut-down source, which samples it differently.
  static bool ClipsExactly();
  /// Size of the drawing surface in pixels.
  static int Width();
  static int Height();

  /// Colour the frame is cleared to before anything draws.
  static void SetClearColor(Color color);
  static Color ClearColor();
  /// Saves a PNG of this frame's picture once it has been drawn. Returns at once.
  static void RequestScreenshot(const std::string& path);
  /// True while a requested screenshot has not been written yet.
  static bool ScreenshotPending();
  /// Reads what has been drawn so far and writes it as a PNG now.
  static bool SaveScreenshot(const std::string& path);

  /// Still frames: when on, a frame whose draws would be the same as the last drawn frame's
  /// (the same FrameFingerprint) is neither drawn nor presented; the screen keeps the last
  /// frame. A frame with a screenshot to take, or after Invalidate, is always drawn. Off by
  /// default (tests that count draws per frame); the game's host turns it on.
  static void SetSkipStillFrames(bool skip);
  static bool SkipsStillFrames();
  /// The next frame is drawn whatever its fingerprint (the window was uncovered or resized).
  static void Invalidate();
  /// True once per Invalidate (the frame's draw asks).
  static bool TakeInvalidated();
  /// Between the frame's clear and present.
  static bool IsDrawingFrame();
  /// Clears the screen for this frame's draw unless that is done (the render system calls it
  /// before drawing a frame that changed); with clear false the caller covers every pixel.
  static void BeginDrawing(bool clear = true);
  /// This frame shows the same as the last one: nothing is drawn or presented.
  static void KeepLastFrame();
  /// Frames not drawn because nothing changed, since the display opened.
  static long StillFrames();
};

}  // namespace Engine
