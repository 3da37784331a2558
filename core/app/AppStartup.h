#pragma once
// AppStartup: the first game code that runs. Placed on an object of the opening scene, it
// configures the engine, publishes the author-set advertising identifiers into Consts, starts
// analytics and has the save service read the save file into memory — all once, when its
// object is created, and before any screen loads saved data.
//
// The save service lives on a floor above this one, so the scene that places the component
// hands it the step that reads the save file (loadSaveCache), and may hand it how analytics
// start (startAnalytics); both are set before the component wakes.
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

  /// Step 5 (social, attribution with Consts::attributionAppToken, then analytics in the
  /// background; returns at once). Empty: Utils::Analytics::Initialize.
  std::function<void()> startAnalytics;
  /// Step 6: the save service reading the save file into its cache. Empty: a logged warning,
  /// and nothing is read.
  std::function<void()> loadSaveCache;

 protected:
  void Awake() override;

 private:
  void CopyIdentifiersToConsts() const;
  static void ReserveTweenCapacity();
  void InitAnalytics() const;
  void LoadSaveCache() const;
};

}  // namespace Nimbra
