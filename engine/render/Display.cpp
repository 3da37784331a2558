/*
 * Keeps the one SDL window and renderer in a shared state that the static methods read and change.
 * Open creates both and adds two Render systems to the frame loop: BeginFrame, which starts the
 * picture, and EndFrame, which saves queued screenshots and presents. Between them the drawing
 * code either calls BeginDrawing or, for an unchanged picture, KeepLastFrame, and EndFrame acts on
 * the flags those leave behind. Close removes the systems before it destroys the renderer they
 * use.
 */
#include "engine/render/Display.h"

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/render/Text.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

struct DisplayState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool headless = false;
  int width = 0;
  int height = 0;
  Color clear{0, 0, 0, 1};
  std::vector<std::string> screenshots;
  std::vector<int> systems;
  // Raised by Open, Close and OnDeviceReset, so a texture stamped with an older value can tell
  // that its pixels are gone.
  unsigned generation = 0;
  unsigned rendererId = 0;
  bool skipStill = false;
  bool wholePixels = false;
  // Starts true, as there is no earlier frame for the first one to repeat.
  bool invalidated = true;
  bool inFrame = false;
  // Cleared and still hold for one frame: BeginFrame resets both and EndFrame reads them.
  bool cleared = false;
  bool still = false;
  long stillFrames = 0;
};

// A function-local static is built on first use, so it is ready even for a call made during
// another file's static initialisation.
DisplayState& D() {
  static DisplayState state;
  return state;
}

// SDL clears whichever target is current, so the screen is selected first; it stays selected for
// the drawing that follows.
void Clear() {
  auto& d = D();
  const Color32 c = Color32::From(d.clear);
  SDL_SetRenderTarget(d.renderer, nullptr);
  SDL_SetRenderDrawColor(d.renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(d.renderer);
  d.cleared = true;
}

void BeginFrame() {
  auto& d = D();
  d.inFrame = true;
  d.cleared = false;
  d.still = false;
  SDL_SetRenderTarget(d.renderer, nullptr);
  // With still frames the clear waits for the render system's verdict.
  if (!d.skipStill) Clear();
}

void EndFrame() {
  auto& d = D();
  SDL_SetRenderTarget(d.renderer, nullptr);
  // With still frames on, nobody may have called BeginDrawing; clearing here keeps leftover pixels
  // from being presented.
  if (!d.still && !d.cleared) Clear();
  std::vector<std::string> shots;
  // Emptying the queue first means each path is tried once, even when saving fails, and a request
  // made while saving waits for the next frame.
  shots.swap(d.screenshots);
  // Must come before the present, after which SDL no longer guarantees the back buffer's contents.
  for (auto& path : shots) Display::SaveScreenshot(path);
  if (d.still)
    ++d.stillFrames;
  else
    SDL_RenderPresent(d.renderer);
  d.inFrame = false;
}

}  // namespace

bool Display::Open(const DisplayOptions& options) {
  auto& d = D();
  // An open display is kept as it is: the new options are ignored and the frame systems are not
  // added twice.
  if (d.renderer) return true;
  d.headless = options.headless;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (!options.headless) flags |= SDL_WINDOW_SHOWN;
  d.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
  if (!d.window) {
    Debug::LogError(std::string("could not open a window: ") + SDL_GetError());
    return false;
  }
  // Headless runs use the software renderer: no GPU needed and the same pixels every run.
  const Uint32 rendererFlags =
      options.headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  d.renderer = SDL_CreateRenderer(d.window, -1, rendererFlags | SDL_RENDERER_TARGETTEXTURE);
  // Without a usable GPU a windowed run falls back to software. A headless run has just tried
  // that, so it goes straight to the error.
  if (!d.renderer && !options.headless) d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
  if (!d.renderer) {
    Debug::LogError(std::string("could not create a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(d.window);
    d.window = nullptr;
    return false;
  }
  SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
  ++d.generation;
  ++d.rendererId;
  d.invalidated = true;
  // Asked of the renderer because on a high-DPI screen the output can be larger than the window:
  // 540x960 may give 1080x1920 pixels.
  SDL_GetRendererOutputSize(d.renderer, &d.width, &d.height);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(d.renderer, &info);
  d.wholePixels = info.name && std::string(info.name) == "software";
  Debug::Log(std::string("display ") + std::to_string(d.width) + "x" + std::to_string(d.height) + " on the " +
             info.name + " renderer" + (options.headless ? " (headless)" : ""));

  // The far-apart order values leave room between them for everything that draws; a system outside
  // that range would draw before the clear or after the present.
  d.systems.push_back(FrameLoop::AddSystem(FramePhase::Render, "display.begin", BeginFrame, -1000000));
  d.systems.push_back(FrameLoop::AddSystem(FramePhase::Render, "display.present", EndFrame, 1000000));
  return true;
}

void Display::Close() {
  auto& d = D();
  for (int id : d.systems) FrameLoop::RemoveSystem(id);
  d.systems.clear();
  Fonts::CloseAll();  // cached text textures and open fonts go with the renderer
  if (d.renderer) SDL_DestroyRenderer(d.renderer);
  if (d.window) SDL_DestroyWindow(d.window);
  d.renderer = nullptr;
  d.window = nullptr;
  d.inFrame = false;
  ++d.generation;  // the textures went with the renderer
}

bool Display::IsOpen() { return D().renderer != nullptr; }
bool Display::IsHeadless() { return D().headless; }
SDL_Window* Display::Window() { return D().window; }
SDL_Renderer* Display::Renderer() { return D().renderer; }

std::optional<RendererInfo> Display::GetRendererInfo() {
  SDL_RendererInfo info{};
  if (!D().renderer || SDL_GetRendererInfo(D().renderer, &info) != 0) return std::nullopt;
  return RendererInfo{info.name ? info.name : "", info.max_texture_width, info.max_texture_height};
}
unsigned Display::Generation() { return D().generation; }
unsigned Display::RendererId() { return D().rendererId; }

void Display::SetSkipStillFrames(bool skip) {
  D().skipStill = skip;
  D().invalidated = true;
}
bool Display::SkipsStillFrames() { return D().skipStill; }
void Display::Invalidate() { D().invalidated = true; }
// Reading resets the flag, so a second call before the next Invalidate returns false.
bool Display::TakeInvalidated() {
  const bool was = D().invalidated;
  D().invalidated = false;
  return was;
}
bool Display::IsDrawingFrame() { return D().inFrame; }
void Display::BeginDrawing(bool clear) {
  auto& d = D();
  // Ignored outside a frame, and a second call in the same frame cannot wipe what was already
  // drawn.
  if (!d.inFrame || d.cleared) return;
  if (clear) {
    Clear();
  } else {
    SDL_SetRenderTarget(d.renderer, nullptr);
    // Marked as cleared although nothing was, or EndFrame would clear over the caller's drawing.
    d.cleared = true;
  }
}
void Display::KeepLastFrame() {
  if (D().inFrame) D().still = true;
}
long Display::StillFrames() { return D().stillFrames; }

void Display::OnDeviceReset() {
  if (!D().renderer) return;
  // RendererId stays the same, since the renderer itself survives and only its textures are lost.
  ++D().generation;
  Debug::Log("the renderer lost its textures; they are made again as they are used");
}
std::uint32_t Display::ScreenPixelFormat() {
  auto& d = D();
  if (!d.renderer) return 0;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(d.renderer, &info);
  // The software renderer draws into the window's surface (asking for it again returns the
  // same one); a GPU renderer's render targets are what it draws in anyway.
  if (info.name && std::string(info.name) == "software")
    if (SDL_Surface* surface = SDL_GetWindowSurface(d.window)) return surface->format->format;
  return SDL_PIXELFORMAT_ARGB8888;
}

bool Display::DrawsWholePixels() { return D().renderer && D().wholePixels; }
// Not simply the opposite of DrawsWholePixels: both are false while the display is closed.
bool Display::ClipsExactly() { return D().renderer && !D().wholePixels; }
int Display::Width() { return D().width; }
int Display::Height() { return D().height; }
void Display::SetClearColor(Color color) { D().clear = color; }
Color Display::ClearColor() { return D().clear; }
void Display::RequestScreenshot(const std::string& path) { D().screenshots.push_back(path); }
bool Display::ScreenshotPending() { return !D().screenshots.empty(); }

bool Display::SaveScreenshot(const std::string& path) {
  auto& d = D();
  if (!d.renderer) {
    Debug::LogError("no display to take a screenshot of");
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, d.width, d.height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  bool ok = SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch) == 0;
  if (ok) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // An error here is not checked, because the PNG write below then fails and reports it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    ok = IMG_SavePNG(surface, path.c_str()) == 0;
  }
  if (!ok)
    Debug::LogError("could not save the screenshot " + path + ": " + SDL_GetError());
  else
    Debug::Log("screenshot saved: " + path);
  SDL_FreeSurface(surface);
  return ok;
}

bool Display::OpenHeadless(int width, int height) {
  // Has to be set before SDL video starts, which is when the driver is chosen; the final 0 keeps a
  // value already in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Debug::LogError(std::string("cannot start SDL video: ") + SDL_GetError());
    return false;
  }
  if (!Open({width, height, true, "headless"})) {
    // SDL counts subsystem starts, so the one above is paired with a quit here on failure, or in
    // CloseHeadless after success.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  return true;
}

void Display::CloseHeadless() {
  Close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Engine
