#pragma once
// The two buttons of character codes. CopyCodeButton puts a character's code where the player
// can pass it on (the share sheet on a phone, the clipboard on a desktop) and says so;
// PasteCodeButton, beside the roster's create-new entry, reads a code from the clipboard and
// adds its character to the roster, or tells the player why it cannot. Adding follows the
// rules of creating: only while the create-new entry is offered, and after a rewarded video
// where creating needs one. Builders hand each button what it needs.
#include <functional>
#include <optional>
#include <string>

#include "ads/locks/IDUAdsLock.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "widgets/editing/PathNotice.h"

class DUCreatPlayerButton;
class DUCreatPlayerScrollView;

namespace CharacterCode {
struct Reading;
}

class CopyCodeButton : public Engine::Behaviour {
 public:
  /// The code to pass on; nothing when there is no character to take it from.
  std::function<std::optional<std::string>()> code;
  Engine::Ref<Nimbra::UI::PathNotice> notice;

  void OnClick();

 protected:
  void Start() override;
};

class PasteCodeButton : public Engine::Behaviour, public IDUAdsLock {
 public:
  Engine::Ref<DUCreatPlayerScrollView> roster;
  /// Its lock (a video from the third character on) is the paste's too.
  Engine::Ref<DUCreatPlayerButton> createButton;
  Engine::Ref<Nimbra::UI::PathNotice> notice;
  /// Where the character stands while its snapshot is taken (where the creator stands it).
  Engine::Vector3 standAt;

  void OnClick();
  /// The video was watched: the waiting character comes in.
  void AdsUnLock() override;
  std::string Key() const override { return "PasteCode"; }
  bool AdsLock() const override;
  void OnRewardedAdDisplayedEvent() override {}

 protected:
  void Start() override;

 private:
  void Add(const CharacterCode::Reading& reading);
  std::string waiting_;  // the code read before a video, added when it is watched
};
