#include "creator/items/DUItems.h"

#include "ads/locks/AdsLockKeys.h"
#include "core/bus/MessagerCenter.h"
#include "core/prefs/Prefs.h"
#include "creator/colors/HairColorPanel.h"
#include "creator/screen/CreatorCommon.h"

using Nimbra::Scriptables::DressUpItem;
using Nimbra::Scriptables::DressUpItemPtr;

namespace {
constexpr const char* kLockSuffix = "IsLockAds";
}

// The creator's items show what its character wears.
std::optional<std::string> DUItem::WornKey() const { return Creator::WornKey(type); }
std::optional<std::string> DUEyebrowItem::WornKey() const { return Creator::WornKey(type); }
std::optional<std::string> DUHairItem::WornKey() const { return Creator::WornKey(type); }

// ---- DUItem ----

void DUItem::OnClick() {
  if (IsWorn()) return;
  DUItemBase::OnClick();
}

// ---- DUEyebrowItem ----

void DUEyebrowItem::Initialize(const DressUpItemPtr& item, IDUSpriteScrollView* list) {
  DUItemBase::Initialize(item, list);
  evenName.clear();
  UpdateColor();
}

void DUEyebrowItem::UpdateColor() {
  DUSelectPlayer* player = Creator::Player();
  if (Engine::UiImage* picture = image.Get(); picture && player) picture->SetColor(player->eyebrowColor);
}

void DUEyebrowItem::OnClick() {
  if (IsWorn()) return;
  DUItemBase::OnClick();
}

void DUEyebrowItem::OnEnable() {
  DUItemBase::OnEnable();
  if (!colorRegistered_) {
    Nimbra::MessagerCenter<>::Register(Nimbra::Messages::UpdateColor, {this, &DUEyebrowItem::UpdateColor});
    colorRegistered_ = true;
  }
  UpdateColor();
}

void DUEyebrowItem::OnDisable() {
  DUItemBase::OnDisable();
  if (!colorRegistered_) return;
  Nimbra::MessagerCenter<>::UnRegister(Nimbra::Messages::UpdateColor, {this, &DUEyebrowItem::UpdateColor});
  colorRegistered_ = false;
}

// ---- DUHairItem ----

void DUHairItem::Start() {
  DUItemBase::Start();
  if (Engine::Button* button = colorBut.Get()) button->onClick.AddListener(this, [this] { OpenColorPanel(); });
}

std::string DUHairItem::ColorKey(int colorIndex) const { return key + "|" + std::to_string(colorIndex) + kLockSuffix; }

void DUHairItem::Initialize(const DressUpItemPtr& item, IDUSpriteScrollView* list) {
  hairsSprite = item ? item->sprites : std::vector<Engine::SpriteSource>{};
  // A recycled view shows the new style from its first colour until its colour refresh. The
  // first-colour flag belongs to the view, not to the style: a rebind keeps it.
  index = 0;
  DUItemBase::Initialize(item, list);
  UpdateColor();
}

void DUHairItem::UpdateColor() {
  if (!data) return;
  DUSelectPlayer* player = Creator::Player();
  const int count = static_cast<int>(hairsSprite.size());
  const int worn = player ? player->hairIndex : 0;
  if (worn < count) {
    int colour = worn;
    if (firstColor_ && !IsWorn()) {
      colour = 0;
      firstColor_ = false;
    }
    index = colour;
  }
  if (index >= count) index = 0;
  SetSprite(index);
  RefreshColorLock();
}

void DUHairItem::CheckLock(const DressUpItem& item) {
  adsLock = item.adsLock;
  RefreshColorLock();
}

void DUHairItem::RefreshColorLock() {
  if (!data) return;
  const std::string colourKey = ColorKey(index);
  bool locked = Nimbra::Ads::AdsLockKeys::IsHairColorLocked(key, Nimbra::Ads::AdsLockKeys::kHairCategory, index);
  if (!data->adsLock && index == 0) {
    locked = false;
    Nimbra::Utils::Prefs::SetBool(colourKey, false);
  }
  adsLock = locked;
  // The shared lock base keys its store by key + adsKey: for a hair colour that is "|<colour>".
  adsKey = "|" + std::to_string(index);
  if (locked) {
    if (Engine::SceneObject* badge = adsImg.Get()) {
      badge->SetActive(true);
      badge->GetTransform()->SetLocalScale(Engine::Vector3::one());
    }
  } else {
    CloseAdsImg();
  }
}

void DUHairItem::UpdateAdsState() {
  if (adsLock) RefreshColorLock();
}

void DUHairItem::OnClick() {
  if (!IsWorn()) {
    DUItemBase::OnClick();
    return;
  }
  if (DUSelectPlayer* player = Creator::Player())
    player->SetClothEvent(PlayerEvent::SetHair, key, Engine::Color::black(), index);
}

void DUHairItem::AdsUnLock() {
  // The base stores false under key + adsKey (the colour key), shows the unlock notice with
  // this picture, and hides the badge a second later.
  adsKey = "|" + std::to_string(index);
  DUAdsLock::AdsUnLock();
  // The hair style list sells the same colour under its own key: one video unlocks both.
  Nimbra::Ads::AdsLockKeys::UnlockHairColor(key, Nimbra::Ads::AdsLockKeys::kHairCategory, index);
}

void DUHairItem::OpenColorPanel() {
  Creator::PlayClick();
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  Engine::SceneObject* panel = scene ? scene->hairColorPanel.Get() : nullptr;
  if (!panel || !data) return;
  panel->SetActive(true);
  if (auto* grid = panel->GetComponentInChildren<HairColorPanel>(true)) grid->InitGrid(data, this);
}

void DUHairItem::OnEnable() {
  DUItemBase::OnEnable();
  if (!colorRegistered_) {
    Nimbra::MessagerCenter<>::Register(Nimbra::Messages::UpdateColor, {this, &DUHairItem::UpdateColor});
    colorRegistered_ = true;
  }
}

void DUHairItem::OnDisable() {
  DUItemBase::OnDisable();
  if (!colorRegistered_) return;
  Nimbra::MessagerCenter<>::UnRegister(Nimbra::Messages::UpdateColor, {this, &DUHairItem::UpdateColor});
  colorRegistered_ = false;
}
