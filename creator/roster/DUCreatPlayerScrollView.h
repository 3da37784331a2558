#pragma once
// DUCreatPlayerScrollView: the main screen's roster of saved characters, newest first, behind
// the create-new entry. Built once when the screen starts, from "PlayerDictionary": characters
// without a record or whose snapshot picture is gone are left out (their records stay). The
// create-new entry is offered while there are at most 9 characters; from 3 characters on,
// creating needs a rewarded video.
//
// DUCreatPlayerButton is the create-new button: it begins a new character (a fresh ID) and
// goes to the creator.
#include <string>
#include <vector>

#include "ads/locks/IDUAdsLock.h"
#include "creator/roster/RosterHooks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "widgets/IScrollView.h"

class DUCreatPlayerScrollView : public Engine::Behaviour, public Nimbra::UI::IScrollView {
 public:
  /// The create-new entry is shown while the content has at most this many children...
  static constexpr int kMaxChildrenForNew = 10;
  /// ...and its video mark while it has more than this many.
  static constexpr int kVideoFromChildren = 3;
  static constexpr float kCheckDelay = 0.1f;

  /// The create-new entry (the content's first child).
  Engine::Ref<Engine::SceneObject> firstItem;
  /// Template of a roster entry.
  std::string showPeopleItem;
  Engine::Ref<Engine::Transform> content;
  /// The entries, in creation order.
  std::vector<Engine::Ref<Engine::SceneObject>> items;

  void FillItem(Engine::SceneObject*, int) override {}
  /// A character is being removed (its entry is still a child): re-applies the thresholds.
  void CheckItemNum();
  /// Builds the entries from the save file (called at start).
  void Build();
  /// Shows a character saved since the roster was built as its newest entry, and applies the
  /// thresholds again. Nothing for an ID without a record or a snapshot.
  void AddEntry(const std::string& id);
  /// Applies the thresholds for a content of childCount children (the create-new entry
  /// included) with the given limits.
  void ApplyThresholds(int childCount, int maxForNew, int videoFrom);

  /// ID parsed as a decimal number; 0 when it is not one.
  static double ParseCreatedTime(const std::string& id);

 protected:
  /// Builds the entries as soon as the screen is made (the roster's tab may be closed), and
  /// applies the thresholds a moment later.
  void Awake() override;

 private:
  /// The entry of a saved character at sibling position 1, named index; null for an ID
  /// without a record or whose snapshot is gone.
  Engine::SceneObject* MakeEntry(const std::string& id, int index);
};

class DUCreatPlayerButton : public Engine::Behaviour, public IDUAdsLock {
 public:
  std::string nextScene = "PlayerCreator";
  /// The video mark.
  Engine::Ref<Engine::SceneObject> adsImage;

  /// The button's press: a video first when locked, else straight on.
  void OnClick();
  /// Sets the lock and shows the video mark (scale 1) or hides it (scale 0).
  void OpenAdsButton(bool locked);
  /// The video was watched: on to the creator.
  void AdsUnLock() override;
  std::string Key() const override { return "CreatPlayer"; }
  /// Creating needs a rewarded video.
  bool AdsLock() const override { return adsLock_; }
  void OnRewardedAdDisplayedEvent() override {}
  /// A new character ID, the screen saved, then the creator.
  void LoadScene();

 protected:
  void Start() override;

 private:
  bool adsLock_ = false;
};
