#pragma once
// AppStartup: the first game code that runs. Placed on an object of the opening scene, it
// configures the engine, publishes the author-set advertising identifiers into Consts, starts
// analytics and has the save service read the save file into memory — all once, when its
// object is created, and before any screen loads saved data.
//
// Analytics and the save service live in layers that are wired at boot, so the two steps call
// services installed with SetAnalyticsStarter and SetSaveCacheLoader.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Nimbra {

class AppStartup : public Engine::Behaviour {
 public:
  static constexpr int kTargetFrameRate = 60;
  static constexpr int kTweenCapacity = 3000;
  static constexpr int kSequenceCapacity = 200;

  std::string adsSdkKey;
  std::string appID;
  std::string bannerID;
  std::string interstitialID;
  std::string rewardVideoID;
  std::string rewardVideo2ID;
  std::string attributionAppToken;
  // Identifiers for another platform: declared for the scene author, never read here.
  std::string bannerID_iOS;
  std::string interstitialID_iOS;
  std::string rewardVideoID_iOS;
  std::string rewardVideo2ID_iOS;

  /// Installs what step 5 runs (social, attribution with Consts::attributionAppToken, then
  /// analytics in the background). Returns at once.
  static void SetAnalyticsStarter(std::function<void()> starter);
  /// Installs what step 6 runs: the save service reading the save file into its cache.
  static void SetSaveCacheLoader(std::function<void()> loader);

 protected:
  void Awake() override;

 private:
  void CopyIdentifiersToConsts() const;
  static void ReserveTweenCapacity();
  static void InitAnalytics();
  static void LoadSaveCache();
};

}  // namespace Nimbra
