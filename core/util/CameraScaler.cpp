/*
 * Turns the screen's width-to-height ratio into an orthographic size or a field of view for the
 * camera. Awake sorts the configs by ratio, an order the fit depends on, and every Update calls
 * Adjust, which returns early while the whole-pixel screen size is unchanged.
 */
#include "core/util/CameraScaler.h"

#include <algorithm>

#include "engine/render/Display.h"

namespace Nimbra {
namespace {
std::optional<Engine::Vector2>& ScreenOverride() {
  static std::optional<Engine::Vector2> size;
  return size;
}
}  // namespace

bool CameraScaler::Config::DefaultComparer(const std::optional<Config>& a, const std::optional<Config>& b) {
  // A null is less than a config and two nulls are equal, which gives the sort the strict ordering
  // it requires.
  if (!a || !b) return !a && b;
  return a->AspectRatio() < b->AspectRatio();
}

void CameraScaler::SetScreenSizeOverride(std::optional<Engine::Vector2> size) { ScreenOverride() = size; }

Engine::Vector2 CameraScaler::ScreenSize() {
  if (ScreenOverride()) return *ScreenOverride();
  return {static_cast<float>(Engine::Display::Width()), static_cast<float>(Engine::Display::Height())};
}

void CameraScaler::Awake() {
  std::stable_sort(configs.begin(), configs.end(), Config::DefaultComparer);
  Adjust();
}

void CameraScaler::Update() { Adjust(); }

void CameraScaler::Adjust() {
  if (!_targetCamera) _targetCamera = GetComponent<Engine::Camera>();
  if (!_targetCamera || configs.empty()) return;
  const Engine::Vector2 raw = ScreenSize();
  // Dropping the fraction avoids refits for sub-pixel changes: widths 1080.4 and 1080.9 both count
  // as 1080.
  const Engine::Vector2 screen{static_cast<float>(static_cast<int>(raw.x)),
                               static_cast<float>(static_cast<int>(raw.y))};
  if (screen.x == _screenSize.x && screen.y == _screenSize.y) return;
  if (screen.x <= 0 || screen.y <= 0) return;  // no screen yet: nothing to fit
  // Stored only when a fit goes ahead, so an empty screen is tried again next frame. Editing
  // configs alone does not cause a refit.
  _screenSize = screen;
  ScaleCamera(CalculateCameraSize());
}

float CameraScaler::CalculateCameraSize() const {
  const Engine::Vector2 screen = ScreenSize();
  return CalculateCameraSize(screen.y > 0 ? screen.x / screen.y : 1.0f);
}

float CameraScaler::CalculateCameraSize(float target) const {
  // Null configs sort first and take no part in the fit.
  std::vector<Config> sorted;
  for (const auto& c : configs)
    if (c) sorted.push_back(*c);
  if (sorted.empty()) return _targetCamera ? _targetCamera->OrthographicSize() : 0.0f;
  for (size_t k = 0; k < sorted.size(); ++k) {
    const float ratio = sorted[k].AspectRatio();
    if (ratio <= target) continue;
    // Narrower than every config: the designed width is kept by growing the size. A 9:16 design
    // (0.5625) of size 5 on a 0.45 screen gives 6.25.
    if (k == 0) return sorted[0].designCameraSize * ratio / target;
    const Config& prev = sorted[k - 1];
    const float prevRatio = prev.AspectRatio();
    // Linear blend between the neighbours. With ratios 0.5 (size 6) and 0.75 (size 4), a target of
    // 0.6 gives 4 + 2 * 0.6 = 5.2. The divisor cannot be zero, because prevRatio <= target <
    // ratio.
    return sorted[k].designCameraSize +
           (prev.designCameraSize - sorted[k].designCameraSize) * (target - ratio) / (prevRatio - ratio);
  }
  const Config& last = sorted.back();
  return last.designCameraSize * last.AspectRatio() / target;
}

void CameraScaler::ScaleCamera(float value) {
  if (!_targetCamera) return;
  if (orthographic())
    _targetCamera->SetOrthographicSize(value);
  else
    _targetCamera->SetFieldOfView(value);
}

}  // namespace Nimbra
