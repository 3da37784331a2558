#pragma once
// HSVPicker: a hue / saturation / value colour picker over three sliders (each 0..1; hue is a
// fraction of a full turn). Moving a slider makes the current colour the HSV colour of the
// three values (keeping its alpha), runs RGBChanged and repaints the sliders' gradient
// backgrounds, so each track shows what moving its handle would give.
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"

class HSVPicker : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Slider> HSlider;
  Engine::Ref<Engine::Slider> SSlider;
  Engine::Ref<Engine::Slider> VSlider;
  /// Gradient backgrounds of the hue, saturation and value tracks, in that order.
  std::vector<Engine::Ref<Engine::UiImage>> colorSliderImages;

  const Engine::Color& CurrentColor() const { return color_; }
  /// Stores color and runs RGBChanged, unless it equals the current colour.
  void SetCurrentColor(Engine::Color color);
  /// The sliders' values (0 with a missing slider).
  float H() const;
  float S() const;
  float V() const;

  /// HSV (hue in degrees, saturation and value 0..1) to RGB, alpha 1.
  static Engine::Color HsvToRgb(float hueDegrees, float s, float v);
  /// RGB to HSV: hue in degrees [0, 360), saturation and value 0..1.
  static void RgbToHsv(Engine::Color c, float& hueDegrees, float& s, float& v);

 protected:
  /// What follows a change of the current colour (the base does nothing).
  virtual void RGBChanged() {}
  /// Listens to the three sliders.
  void Start() override;
  /// Paints the three gradients for the current slider values.
  void RefreshGradients();
  /// Sets the current colour without running RGBChanged (the panels load it from the character).
  void AssignColor(Engine::Color color) { color_ = color; }

 private:
  void OnSliderChanged();
  void Paint(int which);

  Engine::Color color_ = Engine::Color::black();
  std::vector<Engine::TexturePtr> gradients_;
};
