/*
 * Turns three sliders into a colour and paints each slider's track with a gradient. A slider move
 * rebuilds color_ from all three positions, calls the RGBChanged hook for subclasses and repaints
 * the tracks, because two of them depend on the other sliders. SetCurrentColor changes color_ and
 * calls the hook but does not move the sliders.
 */
#include "creator/colors/HSVPicker.h"

#include <algorithm>
#include <cmath>

#include "creator/character/DUSelectPlayer.h"
#include "engine/render/Sprite.h"

namespace {
constexpr int kGradientWidth = 64;
}

float HSVPicker::H() const { return HSlider ? HSlider->Value() : 0.0f; }
float HSVPicker::S() const { return SSlider ? SSlider->Value() : 0.0f; }
float HSVPicker::V() const { return VSlider ? VSlider->Value() : 0.0f; }

void HSVPicker::Start() {
  for (Engine::Slider* slider : {HSlider.Get(), SSlider.Get(), VSlider.Get()}) {
    if (slider) slider->onValueChanged.AddListener(this, [this](float) { OnSliderChanged(); });
  }
  RefreshGradients();
}

void HSVPicker::SetCurrentColor(Engine::Color color) {
  if (!DUSelectPlayer::ColorsDiffer(color, color_)) return;
  color_ = color;
  RGBChanged();
}

void HSVPicker::OnSliderChanged() {
  Engine::Color c = HsvToRgb(H() * 360.0f, S(), V());
  // HsvToRgb returns alpha 1, so the alpha of the old colour is carried over.
  c.a = color_.a;
  color_ = c;
  RGBChanged();
  RefreshGradients();
}

void HSVPicker::RefreshGradients() {
  for (int i = 0; i < static_cast<int>(colorSliderImages.size()) && i < 3; ++i) Paint(i);
}

void HSVPicker::Paint(int which) {
  Engine::UiImage* target = colorSliderImages[static_cast<size_t>(which)].Get();
  if (!target) return;
  Engine::Image image = Engine::Image::Filled(kGradientWidth, 1, Engine::Color32{0, 0, 0, 255});
  for (int x = 0; x < kGradientWidth; ++x) {
    const float t = static_cast<float>(x) / (kGradientWidth - 1);
    // The saturation track uses a value of at least 0.2, so it does not turn wholly black when the
    // value slider is at 0.
    Engine::Color c = which == 0   ? HsvToRgb(t * 360.0f, 1.0f, 1.0f)
                      : which == 1 ? HsvToRgb(H() * 360.0f, t, std::max(V(), 0.2f))
                                   : HsvToRgb(H() * 360.0f, S(), t);
    image.Set(x, 0, Engine::Color32::From(c));
  }
  if (gradients_.size() < 3) gradients_.resize(3);
  Engine::TexturePtr& texture = gradients_[static_cast<size_t>(which)];
  // An existing texture is refilled in place; the sprite made from it stays on the image.
  if (texture) {
    texture->SetPixels(image);
  } else {
    texture = Engine::Texture::FromImage(image, "HSVGradient");
    if (!texture) return;  // no renderer (headless tests): the track keeps its own picture
    texture->SetFilterMode(Engine::FilterMode::Bilinear);
    target->SetSprite(Engine::Sprite::Create(texture));
    target->SetType(Engine::UiImage::Type::Simple);
  }
}

Engine::Color HSVPicker::HsvToRgb(float hueDegrees, float s, float v) {
  float h = std::fmod(hueDegrees, 360.0f);
  if (h < 0) h += 360.0f;
  const float c = v * s;
  const float hp = h / 60.0f;
  const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  if (hp < 1) {
    r = c, g = x;
  } else if (hp < 2) {
    r = x, g = c;
  } else if (hp < 3) {
    g = c, b = x;
  } else if (hp < 4) {
    g = x, b = c;
  } else if (hp < 5) {
    r = x, b = c;
  } else {
    r = c, b = x;
  }
  const float m = v - c;
  return {r + m, g + m, b + m, 1.0f};
}

// Greys have no hue and report 0; black also reports saturation 0, which avoids dividing by zero.
void HSVPicker::RgbToHsv(Engine::Color c, float& hueDegrees, float& s, float& v) {
  const float max = std::max({c.r, c.g, c.b});
  const float min = std::min({c.r, c.g, c.b});
  const float d = max - min;
  v = max;
  s = max > 0 ? d / max : 0.0f;
  if (d <= 0) {
    hueDegrees = 0;
  } else if (max == c.r) {
    hueDegrees = 60.0f * std::fmod((c.g - c.b) / d, 6.0f);
  } else if (max == c.g) {
    hueDegrees = 60.0f * ((c.b - c.r) / d + 2.0f);
  } else {
    hueDegrees = 60.0f * ((c.r - c.g) / d + 4.0f);
  }
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives -30, which becomes 330.
  if (hueDegrees < 0) hueDegrees += 360.0f;
}
