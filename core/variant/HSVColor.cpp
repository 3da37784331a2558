/*
 * Turns integer hue, saturation and value into a float RGBA colour by the usual six-sector
 * formula, and prints the raw integers.
 */
#include "core/variant/HSVColor.h"

#include <cmath>

namespace Nimbra::Structs {

Engine::Color HSVColor::ToRGB() const {
  const float hue = H(), sat = S(), val = V();
  if (sat == 0.0f) return {val, val, val, 1.0f};
  const float scaled = hue * 6.0f;
  const float sector = std::floor(scaled);
  const float f = scaled - sector;
  const float p = val * (1.0f - sat);
  const float q = val * (1.0f - sat * f);
  const float t = val * (1.0f - sat * (1.0f - f));
  // Folds the sector into 0 to 5, also for negative hues: hue 359 scales to 6.0, whose sector 6
  // becomes 0, the same colour as hue 0.
  switch (static_cast<int>(sector) % 6 < 0 ? static_cast<int>(sector) % 6 + 6 : static_cast<int>(sector) % 6) {
    case 0:
      return {val, t, p, 1.0f};
    case 1:
      return {q, val, p, 1.0f};
    case 2:
      return {p, val, t, 1.0f};
    case 3:
      return {p, q, val, 1.0f};
    case 4:
      return {t, p, val, 1.0f};
    default:
      return {val, p, q, 1.0f};
  }
}

std::string HSVColor::ToString() const {
  return "(" + std::to_string(h) + ", " + std::to_string(s) + ", " + std::to_string(v) + ")";
}

}  // namespace Nimbra::Structs
