#pragma once
// DUPlayerCreatorCanvas: the creator's three whole-character buttons. Undo takes back the
// newest change (and is greyed out while there is none); suits opens the suits panel; random
// dresses the character in a random outfit as one undo step. The first two random outfits are
// free (the badge counts "2", "1"); every later one costs a rewarded video, after which the
// random animation plays and its clip applies the outfit.
#include <memory>
#include <string>

#include "ads/locks/IDUAdsLock.h"
#include "core/config/ScriptableDictionaries.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "undo/IDURevocation.h"
#include "undo/Revocations.h"

class DUSelectPlayer;

class DUAdsController;

class DUPlayerCreatorCanvas : public Engine::Behaviour, public IDUAdsLock, public IDURevocationItem {
 public:
  static constexpr const char* kRandClothCount = "RandClothCount";
  static constexpr const char* kSuitButton = "SuitButton";
  static constexpr int kFreeRandomOutfits = 2;
  static constexpr const char* kRandomEvent = "OnClick_UI_Random";
  static constexpr const char* kSuitEvent = "OnClick_UI_Gift";
  /// The random animation's clip, whose event applies the outfit.
  static constexpr const char* kRandomClip = "RandomCloth";

  /// The creator's reward controller, handed down by the screen's builder.
  Engine::Ref<DUAdsController> rewards;
  Engine::Ref<Engine::Button> suitBtn;
  Engine::Ref<Engine::Button> revocationBtn;
  Engine::Ref<Engine::Button> randomBtn;
  /// Icons of the undo button: usable, not usable.
  Engine::SpritePtr revocationClick;
  Engine::SpritePtr revocationUnClick;
  Engine::Ref<DUSelectPlayer> selectPlayer;
  /// Body label → skin colour.
  std::shared_ptr<Nimbra::Scriptables::ScriptableColorDictionary> bodyColors;
  /// The whole-look record prepared by the last press of the random button.
  std::shared_ptr<DUSuitRevocation> duSuitRevocation;

  // IDUAdsLock: the random button as the reward's caller (no key, never locked).
  std::string Key() const override { return {}; }
  bool AdsLock() const override { return false; }
  /// The reward for a random outfit: plays the random animation.
  void AdsUnLock() override;
  void OnRewardedAdDisplayedEvent() override {}

  // IDURevocationItem: the whole-look record's item.
  void AddRevocation(std::shared_ptr<IDURevocation> record) override;

  /// The random button.
  void RandomOnClick();
  /// Applies a random outfit (one undo step); called by the random animation's clip.
  void RandCloth();
  /// Shows the free outfits left ("2", "1") or the video mark.
  void CheckLock();
  void RevocationOnClick();
  void SuitOnClick();
  /// Enables the undo button (or greys it out) from the creator's undo stack.
  void SetRevocationState();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void PlayRandomAnimation();
  bool registered_ = false;
};
