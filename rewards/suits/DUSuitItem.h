#pragma once
// DUSuitItem: one outfit of the creator's suit panel. An ordinary suit is unlocked by two
// rewarded videos in a row — each reveals half of its six pieces — and then offers its use
// button; a free suit shows everything at once. Using a suit dresses the character in one
// step that a single undo takes back. The unlock progress lives in the creator scene for the
// visit (its suitDic): the next visit starts locked again.
//
// The entry's first child holds the six pieces; each piece has two children, [0] the locked
// look and [1] the unlocked one.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/locks/IDUAdsLock.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "undo/IDURevocation.h"

class DUAdsController;
class DUSuitPanel;
class DUSuitRevocation;
class IDUSuitTarget;

class DUSuitItem : public Engine::Behaviour, public IDUAdsLock, public IDURevocationItem {
 public:
  static constexpr int kPieces = 6;

  Engine::Ref<Engine::Button> adsBtn;
  Engine::Ref<Engine::Button> useBtn;
  std::string suitName;
  /// The record of the latest application of this suit (each application pushes a new one).
  std::shared_ptr<DUSuitRevocation> _duSuitRevocation;
  /// Shown before the first video / between the first and the second.
  Engine::Ref<Engine::SceneObject> oneAds;
  Engine::Ref<Engine::SceneObject> twoAds;
  /// Note shown once an ordinary suit is unlocked: the unlock lasts for this visit of the
  /// creator only, so its lock on the next visit is expected.
  Engine::Ref<Engine::SceneObject> visitUnlocked;
  /// Colour and label operations, in the order they apply.
  std::vector<std::pair<std::string, Engine::Color>> colorDic;
  std::vector<std::pair<std::string, std::string>> clothesDic;
  Engine::AudioClipPtr clip;
  Engine::Ref<Engine::Transform> imageParent;
  /// Free from the start.
  bool alwaysAvailable = false;
  /// The screen's reward controller (handed down by the builder) and the panel to close.
  Engine::Ref<DUAdsController> controller;
  Engine::Ref<DUSuitPanel> panel;

  std::string Key() const override { return suitName; }
  bool AdsLock() const override;
  /// The video for this suit started.
  void OnRewardedAdDisplayedEvent() override;
  /// A granted video: the next half of the pieces, then the use button.
  void AdsUnLock() override;
  /// Pushes record onto the creator's undo list.
  void AddRevocation(std::shared_ptr<IDURevocation> record) override;

  /// The watch button.
  void AdsBtnClick();
  /// The use button: the suit goes on as one undo step.
  void UseBtnClick();
  /// Shows the unlock progress the creator scene holds (done at start and when re-enabled).
  void Refresh();

  /// Applies the operations of the two tables to character (no undo, no messages); keys it
  /// does not know are skipped.
  static void ApplySuit(IDUSuitTarget& character, const std::vector<std::pair<std::string, std::string>>& clothes,
                        const std::vector<std::pair<std::string, Engine::Color>>& colors);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Absent (no video), false (one video) or true (unlocked), from the creator scene.
  int Progress() const;
  void SetProgress(bool whole);
  /// Shows the look of a progress: pieces, buttons and indicators.
  void ShowProgress(int progress, bool animate);
  void ShowPiece(int index, bool unlocked, bool animate);
  void OnRewardedVideoAdClosed();
  DUAdsController* Controller() const;
  void WireButtons();

  bool wired_ = false;
};
