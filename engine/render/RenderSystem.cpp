/*
 * Draws the cameras, then the overlays, then the added screen drawers. For each camera the
 * registry's world renderables are filtered, keyed, sorted and drawn inside the camera's viewport.
 * With still frames on, the same drawing code runs first as a fingerprint pass and, if the frame
 * has to be redrawn, a second time for real; FrameFingerprint::Active() tells the two apart.
 * Render targets, clears and clips are set only when no fingerprint is being taken. The capture
 * hook, the drawers and the sort storage live in function statics shared by all calls.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "engine/app/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/FrameCache.h"
#include "engine/render/FrameFingerprint.h"
#include "engine/render/RenderRegistryState.h"
#include "engine/render/Texture.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

struct Keyed {
  RenderSortKey key;
  IRenderable* renderable;
};

// std::sort may swap equal keys, so a steady order from frame to frame rests on the sequence the
// callers put in each key. out is cleared but keeps its capacity for the next use.
void SortInto(std::vector<Keyed>& items, std::vector<IRenderable*>& out) {
  std::sort(items.begin(), items.end(), [](const Keyed& a, const Keyed& b) { return DrawsBefore(a.key, b.key); });
  out.clear();
  for (auto& k : items) out.push_back(k.renderable);
}

std::vector<IRenderable*> SortedBy(std::vector<Keyed> items) {
  std::vector<IRenderable*> out;
  out.reserve(items.size());
  SortInto(items, out);
  return out;
}

void CollectVisible(const Camera& camera, std::vector<Keyed>& items) {
  items.clear();
  for (const auto& [r, seq] : RenderRegistryState::Get().entries) {
    if (r->Space() != RenderSpace::World || !r->IsVisibleTo(camera)) continue;
    RenderSortKey key = r->SortKey(&camera);
    // The map has no useful order of its own; the registration sequence stored as its value
    // replaces whatever the renderable put there and breaks ties.
    key.sequence = seq;
    items.push_back({key, r});
  }
}

// The sort storage of the cameras' draws, kept from frame to frame: after the first frames a
// frame allocates nothing to order what it draws.
struct Scratch {
  std::vector<Keyed> items;
  std::vector<IRenderable*> sorted;
};

std::function<void()>& BeforeCaptureHook() {
  static std::function<void()> hook;
  return hook;
}

void DrawGuarded(IRenderable* r, const RenderContext& ctx) {
  // An exception derived from std::exception costs only this renderable's draw; the ones sorted
  // after it still draw.
  try {
    r->Draw(ctx);
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

}  // namespace

void RenderSystem::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  FrameLoop::AddSystem(
      FramePhase::Render, "render.cameras", [] { RenderFrame(); }, 0);
}

std::vector<IRenderable*> RenderSystem::VisibleSorted(const Camera& camera) {
  std::vector<Keyed> items;
  CollectVisible(camera, items);
  return SortedBy(std::move(items));
}

void RenderSystem::SetBeforeCapture(std::function<void()> hook) { BeforeCaptureHook() = std::move(hook); }

std::vector<IRenderable*> RenderSystem::OverlaysSorted() {
  std::vector<Keyed> items;
  for (const auto& [r, seq] : RenderRegistryState::Get().entries) {
    if (r->Space() != RenderSpace::ScreenOverlay) continue;
    RenderSortKey key = r->SortKey(nullptr);
    key.sequence = seq;
    items.push_back({key, r});
  }
  return SortedBy(std::move(items));
}

void RenderSystem::RenderCamera(const Camera& camera) {
  SDL_Renderer* sdl = Display::Renderer();
  if (!sdl) return;
  // A target left over from a closed renderer must not turn into drawing on the screen.
  if (camera.TargetTexture() && !camera.TargetTexture()->Handle()) return;
  const bool fingerprint = FrameFingerprint::Active();
  std::optional<ScopedRenderTarget> target;
  if (!fingerprint) target.emplace(camera.TargetTexture() ? camera.TargetTexture().get() : FrameCache::ScreenTarget());
  const Vector2Int size = camera.TargetSize();
  const Rect p = camera.PixelRect();
  // Both edges are rounded instead of the width, so neighbouring viewports meet without a gap: on
  // a target 101 pixels wide, halves from 0 to 50.5 and from 50.5 to 101 become 0 to 51 and 51 to
  // 101. y is flipped because PixelRect counts up from the bottom.
  const int x0 = static_cast<int>(std::lround(p.x)), x1 = static_cast<int>(std::lround(p.x + p.width));
  const int yTop = static_cast<int>(std::lround(size.y - p.y - p.height)),
            yBottom = static_cast<int>(std::lround(size.y - p.y));
  const SDL_Rect viewport{x0, yTop, x1 - x0, yBottom - yTop};
  // A viewport rounded away to nothing ends here, before any clear or draw.
  if (viewport.w <= 0 || viewport.h <= 0) return;

  if (fingerprint) {
    // The camera's draws land in its target's viewport: part of what each of them draws.
    const struct {
      std::uint64_t target;
      SDL_Rect viewport;
    } context{camera.TargetTexture() ? camera.TargetTexture()->ContentId() : 0, viewport};
    FrameFingerprint::SetContext(context);
    FrameFingerprint::AddTexture(camera.TargetTexture().get());
    FrameFingerprint::Add(viewport);
    FrameFingerprint::Add(camera.ClearFlags());
    if (camera.ClearFlags() == CameraClearFlags::SolidColor) {
      FrameFingerprint::Add(camera.BackgroundColor());
      FrameFingerprint::EndDraw(viewport, true);
    }
  } else if (camera.ClearFlags() == CameraClearFlags::SolidColor) {
    const Color32 c = Color32::From(camera.BackgroundColor());
    // With blending off, the background colour replaces the old pixels, alpha included; the mode
    // goes back to BLEND after the fill.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
    for (int pass = 0, passes = FrameCache::Admit(); pass < passes; ++pass) {
      const FrameCache::PassClip part(pass);
      SDL_RenderFillRect(sdl, &viewport);
    }
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
  }
  // Everything this camera draws stays inside its viewport; draws that pass the same clip
  // then change nothing, so the renderer keeps batching.
  if (!fingerprint) SDL_RenderSetClipRect(sdl, &viewport);
  RenderContext ctx;
  ctx.camera = &camera;
  ctx.worldToTarget = camera.WorldToTargetPixels();
  ctx.viewport = viewport;
  ctx.targetWidth = size.x;
  ctx.targetHeight = size.y;
  // A camera drawn from inside another draw (a capture) gets its own storage.
  static std::vector<std::unique_ptr<Scratch>> pool;
  // Counts the RenderCamera calls in progress: the outer one uses pool[0], a nested one pool[1].
  // Each Scratch sits behind a unique_ptr, so growing the vector in a nested call does not move
  // the storage the outer call is still looping over.
  static std::size_t depth = 0;
  if (pool.size() <= depth) pool.push_back(std::make_unique<Scratch>());
  Scratch& scratch = *pool[depth];
  ++depth;
  CollectVisible(camera, scratch.items);
  SortInto(scratch.items, scratch.sorted);
  for (IRenderable* r : scratch.sorted) DrawGuarded(r, ctx);
  --depth;
}

RenderTexturePtr RenderSystem::Capture(Camera& camera, int width, int height) {
  // The hook runs before anything is drawn, so what it brings in shows in the picture.
  // RenderCamera reads its target from the camera, hence the swap below; own holds the former
  // target, null for the screen, until it is put back.
  if (BeforeCaptureHook()) BeforeCaptureHook()();
  auto target = RenderTexture::Create(width, height, "capture");
  if (!target) return nullptr;
  RenderTexturePtr own = camera.TargetTexture();
  camera.SetTargetTexture(target);
  RenderCamera(camera);
  camera.SetTargetTexture(std::move(own));
  return target;
}

namespace {

std::vector<std::pair<int, std::function<void()>>>& Drawers() {
  static std::vector<std::pair<int, std::function<void()>>> drawers;
  return drawers;
}

// Runs twice in a redrawn frame when still frames are skipped, so renderables and drawers must
// issue the same draws both times; a side effect in one of them happens twice.
void DrawCamerasAndOverlays() {
  for (Camera* c : Camera::AllCameras()) RenderSystem::RenderCamera(*c);
  const auto overlays = RenderSystem::OverlaysSorted();
  if (!overlays.empty()) {
    std::optional<ScopedRenderTarget> screen;
    if (!FrameFingerprint::Active()) screen.emplace(FrameCache::ScreenTarget());
    RenderContext ctx;
    ctx.viewport = {0, 0, Display::Width(), Display::Height()};
    ctx.targetWidth = Display::Width();
    ctx.targetHeight = Display::Height();
    for (IRenderable* r : overlays) DrawGuarded(r, ctx);
  }
  if (Drawers().empty()) return;
  std::optional<ScopedRenderTarget> screen;
  if (!FrameFingerprint::Active()) screen.emplace(FrameCache::ScreenTarget());
  for (const auto& [id, draw] : Drawers()) draw();
}

// A camera drawing into a texture of its own during the frame: its draws are not the screen's.
bool AllCamerasDrawOnTheScreen() {
  for (Camera* c : Camera::AllCameras())
    if (c->TargetTexture()) return false;
  return true;
}

}  // namespace

int RenderSystem::AddScreenDrawer(std::function<void()> draw) {
  static int next = 0;
  Install();
  // Ids start at 1 and are not reused, so removing an id a second time cannot hit a later drawer.
  Drawers().emplace_back(++next, std::move(draw));
  return next;
}

void RenderSystem::RemoveScreenDrawer(int id) {
  auto& d = Drawers();
  d.erase(std::remove_if(d.begin(), d.end(), [id](const auto& e) { return e.first == id; }), d.end());
}

void RenderSystem::RenderFrame() {
  if (!Display::Renderer()) return;
  if (Display::SkipsStillFrames() && Display::IsDrawingFrame()) {
    static std::uint64_t last = 0;
    FrameFingerprint::Begin();
    FrameFingerprint::Add(Display::Generation());
    FrameFingerprint::Add(Display::Width());
    FrameFingerprint::Add(Display::Height());
    FrameFingerprint::Add(Display::ClearColor());
    DrawCamerasAndOverlays();
    const std::uint64_t print = FrameFingerprint::End();
    const bool invalidated = Display::TakeInvalidated();
    if (print == last && !invalidated && !Display::ScreenshotPending()) {
      Display::KeepLastFrame();
      return;
    }
    last = print;
    // The frame's still beginning comes from the picture kept of it.
    const bool covered = FrameCache::Plan(FrameFingerprint::Draws(), AllCamerasDrawOnTheScreen());
    // Plan works on the draws the fingerprint pass has just recorded, so it comes after that pass
    // and before the real drawing.
    Display::BeginDrawing(!covered);
    FrameCache::BeginFrame();
    DrawCamerasAndOverlays();
    FrameCache::EndFrame();
    return;
  }
  Display::BeginDrawing();
  DrawCamerasAndOverlays();
}

}  // namespace Engine
