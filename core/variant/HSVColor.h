#pragma once
// HSVColor: an integer HSV colour as the colour pickers hold it — hue 0..359, saturation and
// value 0..255 — with its conversion to the engine's RGBA colour.
#include <string>

#include "engine/math/Color.h"

namespace Nimbra::Structs {

class HSVColor {
 public:
  HSVColor() = default;
  HSVColor(int h_, int s_, int v_) : h(h_), s(s_), v(v_) {}

  int h = 0;  ///< hue, 0 to 359
  int s = 0;  ///< saturation, 0 to 255
  int v = 0;  ///< value, 0 to 255
  int _signH = 1;
  int _signS = 1;
  int _signV = 1;

  /// Hue as a fraction: h / 359 (so 359 is a full turn).
  float H() const { return static_cast<float>(h / 359.0); }
  float S() const { return static_cast<float>(s / 255.0); }
  float V() const { return static_cast<float>(v / 255.0); }

  void Set(int h_, int s_, int v_) {
    h = h_;
    s = s_;
    v = v_;
  }
  /// The RGB colour of (H, S, V); V is not clamped, alpha is 1.
  Engine::Color ToRGB() const;
  /// "(h, s, v)".
  std::string ToString() const;
};

}  // namespace Nimbra::Structs
