/*
 * Switches a shoe or upper garment between lying in front of and behind the down clothes, and
 * shows which it is by picture and caption. Init chooses the garment; the state is then derived
 * from the character's actual sorting orders, again after each undo or toggle refresh. A click
 * sends the opposite order to the character and flips the shown state directly.
 */
#include "creator/toggles/DUSortButton.h"

#include "core/bus/MessagerCenter.h"
#include "core/localization/LocalizationEvent.h"
#include "creator/screen/CreatorCommon.h"
#include "engine/ui/Button.h"

void DUSortButton::OnEnable() {
  if (registered_) return;
  Nimbra::MessagerCenter<>::Register(Nimbra::Messages::OnRevocationRemovePlayerList,
                                     {this, &DUSortButton::OnRevocationRemovePlayerList});
  Nimbra::MessagerCenter<>::Register(Nimbra::Messages::UpdateToggle,
                                     {this, &DUSortButton::OnRevocationRemovePlayerList});
  registered_ = true;
}

void DUSortButton::Start() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener(this, [this] { OnClick(); });
}

void DUSortButton::OnDisable() {
  if (!registered_) return;
  Nimbra::MessagerCenter<>::UnRegister(Nimbra::Messages::OnRevocationRemovePlayerList,
                                       {this, &DUSortButton::OnRevocationRemovePlayerList});
  Nimbra::MessagerCenter<>::UnRegister(Nimbra::Messages::UpdateToggle,
                                       {this, &DUSortButton::OnRevocationRemovePlayerList});
  registered_ = false;
}

void DUSortButton::Init(const std::string& type) {
  // Other types are ignored, so the button keeps the garment it had before.
  if (type != kShoe && type != kUpClothes) return;
  type_ = type;
  if (DeriveState()) ShowState();
}

bool DUSortButton::DeriveState() {
  DUSelectPlayer* player = Creator::Player();
  // Before a successful Init the type is empty, so refresh messages change nothing.
  if (!player || type_.empty()) return false;
  // For up clothes the order is read from the vest part.
  const auto& part = player->PartOf(type_ == kShoe ? CharacterSlot::Shoe : CharacterSlot::Vest);
  // True means in front: down clothes at 10 and a shoe at 12 give true, while equal orders give
  // false.
  state_ =
      DUSelectPlayer::SortingOrderOf(player->PartOf(CharacterSlot::DownClothes)) < DUSelectPlayer::SortingOrderOf(part);
  return true;
}

void DUSortButton::OnClick() {
  Creator::PlayClick();
  DUSelectPlayer* player = Creator::Player();
  if (player && (type_ == kShoe || type_ == kUpClothes)) {
    // state_ still holds the old position here, so a garment in front is sent behind; the flip has
    // to come afterwards.
    player->SetClothEvent(type_ == kShoe ? PlayerEvent::SetShoeSort : PlayerEvent::SetUpClothesSort,
                          state_ ? kBehind : kInFront);
  }
  state_ = !state_;
  ShowState();
}

void DUSortButton::OnRevocationRemovePlayerList() {
  if (DeriveState()) ShowState();
}

void DUSortButton::ShowState() {
  if (Engine::UiImage* picture = image.Get()) {
    const Engine::SpritePtr& sprite = state_ ? upState : downState;
    if (sprite) picture->SetSprite(sprite);
  }
  if (Corvane::LocalizationEvent* text = caption.Get()) text->SetKey(state_ ? kFrontKey : kBackKey);
}
