#pragma once
// CameraScaler: keeps the designed framing on any screen shape. Each config gives a design
// screen shape and the camera size that frames it; the screen's aspect picks (or interpolates
// between) the two configs around it. Wider than every config keeps the scene's width as
// designed for the last config (size × design aspect / screen aspect).
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Nimbra {

class CameraScaler : public Engine::Behaviour {
 public:
  struct Config {
    Engine::Vector2 designScreenSize{9, 16};
    /// Orthographic size (or field of view) that fits the design screen.
    float designCameraSize = 5;
    float AspectRatio() const { return designScreenSize.x / designScreenSize.y; }
    /// Orders by design aspect ratio, ascending; null configs first.
    static bool DefaultComparer(const std::optional<Config>& a, const std::optional<Config>& b);
  };

  std::vector<std::optional<Config>> configs;
  Engine::Ref<Engine::Camera> _targetCamera;
  Engine::Vector2 _screenSize{0, 0};

  /// Fits the camera when the screen size changed since the last fit.
  void Adjust();
  /// The camera size for the current screen.
  float CalculateCameraSize() const;
  /// The camera size for a screen of this aspect (width / height), from the sorted configs.
  float CalculateCameraSize(float targetAspect) const;
  void ScaleCamera(float value);
  bool orthographic() const { return _targetCamera && _targetCamera->Orthographic(); }
  /// The screen size Adjust fits to; the display's by default (tests set their own).
  static void SetScreenSizeOverride(std::optional<Engine::Vector2> size);

 protected:
  void Awake() override;
  void Update() override;

 private:
  static Engine::Vector2 ScreenSize();
};

}  // namespace Nimbra
