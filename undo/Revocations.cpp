/*
 * Carries out undo records on the items they point at and builds the records that reverse them.
 * Execute resolves the weak handle at the moment it runs and passes the payload to the item's
 * interface. CaptureInverse reads the present state, so it has to run before Execute changes that
 * state. Records of placed objects delegate their inverse to the redo helpers, while key, clothing
 * and outfit records build one of their own kind. The outfit record differs in finding its
 * character through a shared provider.
 */
#include "undo/Revocations.h"

#include "core/bus/MessagerCenter.h"
#include "undo/RedoRevocations.h"

void DUInitRevocation::Execute() {
  if (auto* item = LiveItem("DUInitRevocation")) item->RevocationInit();
}

void DUDraggableRevocation::Execute() {
  if (auto* item = LiveItem("DUDraggableRevocation")) item->RevocationTransform(Attributes());
}

void DURemoveRevocation::Execute() {
  if (auto* item = LiveItem("DURemoveRevocation")) item->RevocationRemove();
}

void DUFlipRevocation::Execute() {
  if (auto* item = LiveItem("DUFlipRevocation")) item->RevocationFlip(Attributes());
}

std::shared_ptr<IDURevocation> DUInitRevocation::CaptureInverse() { return CapturePlacement(RevocationSubject()); }

std::shared_ptr<IDURevocation> DUDraggableRevocation::CaptureInverse() {
  // The inverse is a whole pose rather than another Trans, because a Trans lacks the parent and
  // sibling place.
  return CapturePlacedPose(RevocationItem().Get());
}

std::shared_ptr<IDURevocation> DURemoveRevocation::CaptureInverse() {
  return CapturePlacedPose(RevocationItem().Get());
}

std::shared_ptr<IDURevocation> DUFlipRevocation::CaptureInverse() {
  // The flip interface is unrelated to the draggable one, so the item is cast across to its engine
  // object; a dead handle or a non-object gives null.
  return CapturePlacedPose(dynamic_cast<Engine::Object*>(RevocationItem().Get()));
}

namespace {

/// The same kind of key record about the same item, holding the key it shows now.
template <class Record>
std::shared_ptr<IDURevocation> KeyInverse(const Engine::Ref<IDUSpriteKeyRevocationItem>& item) {
  IDUSpriteKeyRevocationItem* live = item.Get();
  if (!live) return nullptr;
  std::optional<std::string> key = live->CurrentSpriteKey();
  // Without a known key there is nothing to return to, so no inverse is made.
  if (!key) return nullptr;
  return std::make_shared<Record>(item, DUBackGroundRevocationAttributes(std::move(*key)));
}

}  // namespace

std::shared_ptr<IDURevocation> DUBackGroundRevocation::CaptureInverse() {
  return KeyInverse<DUBackGroundRevocation>(RevocationItem());
}

std::shared_ptr<IDURevocation> DUBianKuangRevocation::CaptureInverse() {
  return KeyInverse<DUBianKuangRevocation>(RevocationItem());
}

std::shared_ptr<IDURevocation> DUChangeClothRevocation::CaptureInverse() {
  IDUChangeClothRevocationItem* item = RevocationItem().Get();
  if (!item) return nullptr;
  // Asks only about the recorded event: a "SetShoe" record holding the old shoe gets an inverse
  // holding the shoe worn now.
  std::optional<DuChangeClothAttributes> now = item->CurrentClothAttributes(Attributes()._objEvent);
  if (!now) return nullptr;
  return std::make_shared<DUChangeClothRevocation>(RevocationItem(), std::move(*now));
}

void DUBackGroundRevocation::Execute() {
  if (auto* item = LiveItem("DUBackGroundRevocation")) item->LoadSprite(Attributes()._key);
}

void DUBianKuangRevocation::Execute() {
  if (auto* item = LiveItem("DUBianKuangRevocation")) item->LoadSprite(Attributes()._key);
}

void DUChangeClothRevocation::Execute() {
  if (auto* item = LiveItem("DUChangeClothRevocation")) {
    const auto& a = Attributes();
    item->Revocation(a._objEvent, a._key, a._color, a._hairIndex);
  }
}

namespace {
DUSuitRevocation::CharacterProvider& Provider() {
  // Being local to the function, the provider is constructed on first use, whatever the static
  // initialisation order.
  static DUSuitRevocation::CharacterProvider provider;
  return provider;
}
}  // namespace

void DUSuitRevocation::SetCurrentCharacterProvider(CharacterProvider provider) { Provider() = std::move(provider); }

std::shared_ptr<IDURevocation> DUSuitRevocation::CaptureInverse() {
  // Calling an empty std::function throws, hence the test before the call.
  Engine::Ref<IDUSuitTarget> character = Provider() ? Provider()() : Engine::Ref<IDUSuitTarget>();
  IDUSuitTarget* c = character.Get();
  if (!c) return nullptr;
  std::optional<DuSuitAttributes> now = c->CurrentSuit();
  if (!now) return nullptr;
  return std::make_shared<DUSuitRevocation>(item_, std::move(*now));
}

Engine::Object* DUSuitRevocation::RevocationSubject() const {
  Engine::Ref<IDUSuitTarget> character = Provider() ? Provider()() : Engine::Ref<IDUSuitTarget>();
  return dynamic_cast<Engine::Object*>(character.Get());
}

void DUSuitRevocation::Execute() {
  Engine::Ref<IDUSuitTarget> character = Provider() ? Provider()() : Engine::Ref<IDUSuitTarget>();
  IDUSuitTarget* c = character.Get();
  if (!c) {
    Nimbra::Log::Warning("DUSuitRevocation: there is no character to dress");
    return;
  }
  const DuSuitAttributes& a = attributes_;
  // Hair goes through its own setter because SetSlotLabel would use the current colour instead of
  // the recorded hairIndex; the loop therefore skips that slot.
  c->SetHair(a.Label(CharacterSlot::Hair), a.hairIndex);
  for (const CharacterSlotInfo& row : kCharacterSlots)
    if (row.slot != CharacterSlot::Hair) c->SetSlotLabel(row.slot, a.Label(row.slot));
  c->SetEyebrowColor(a.setEyebrowColor);
  c->SetHandColor(a.setHandColor);
  // Broadcast last, so listeners see the complete outfit and both colours.
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateToggle);
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateColor);
}
