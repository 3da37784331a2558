#pragma once
// Consts: the process-wide values every screen may read: geometric sentinels and the
// advertising identifiers, which start-up copies in once from the game's settings. What changes
// as the player goes lives in the Session (core/app/Session.h).
//
// Text fields that start out "unset" (appID) are empty strings.
#include <limits>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Nimbra {

class Consts {
 public:
  static constexpr float kFloatMax = std::numeric_limits<float>::max();

  static constexpr Engine::Vector2 minVec2{-kFloatMax, -kFloatMax};
  static constexpr Engine::Vector2 maxVec2{kFloatMax, kFloatMax};
  static constexpr Engine::Vector3 minVec3{-kFloatMax, -kFloatMax, -kFloatMax};
  static constexpr Engine::Vector3 maxVec3{kFloatMax, kFloatMax, kFloatMax};
  /// Practically unbounded rectangle centred on the origin.
  static constexpr Engine::Rect maxRect{maxVec2 * -0.5f, maxVec2};
  /// Practically unbounded box centred on the origin.
  static constexpr Engine::Bounds maxBounds{Engine::Vector3{0, 0, 0}, maxVec3};

  static inline std::string appID;
  static inline std::string appLovinSdkKey;
  static inline std::string bannerID;
  static inline std::string interstitialID;
  static inline std::string rewardVideoID;
  static inline std::string rewardVideo2ID;
  static inline std::string attributionAppToken;
};

}  // namespace Nimbra
