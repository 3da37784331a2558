#pragma once
// Consts: the process-wide values every screen may read: geometric sentinels, the scene
// hand-over fields, the advertising identifiers and a few game-wide flags. Written only by the
// components that own each value; never persisted, so each run starts from the values below.
//
// Text fields that start out "unset" (nextSceneName, appID) are empty strings.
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

  /// Scene the next loading panel loads.
  static inline std::string nextSceneName;
  /// Identifier of the character being created or edited.
  static inline std::string currentName;
  /// Label of the item category last chosen in the creator.
  static inline std::string selectType;
  /// One-shot flag of the category toggles, cleared the first time it is used.
  static inline bool isFirstDelete = true;
  /// Countdown of the rating prompt.
  static inline int appRatedTimes = 2;

  static inline std::string appID;
  static inline std::string appLovinSdkKey;
  static inline std::string bannerID;
  static inline std::string interstitialID;
  static inline std::string rewardVideoID;
  static inline std::string rewardVideo2ID;
  static inline std::string attributionAppToken;

  static inline int creatorNum = 0;
  static inline int saveNum = 0;
  /// Advertising revenue figure read by the gift drop's high-value test.
  static inline double revenue = 0.0;
  /// True once the second rewarded unit has an ad loaded.
  static inline bool fillAds2 = false;
};

}  // namespace Nimbra
