#include "undo/Revocations.h"

#include "core/bus/MessagerCenter.h"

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
  static DUSuitRevocation::CharacterProvider provider;
  return provider;
}
}  // namespace

void DUSuitRevocation::SetCurrentCharacterProvider(CharacterProvider provider) { Provider() = std::move(provider); }

void DUSuitRevocation::Execute() {
  Engine::Ref<IDUSuitTarget> character = Provider() ? Provider()() : Engine::Ref<IDUSuitTarget>();
  IDUSuitTarget* c = character.Get();
  if (!c) {
    Nimbra::Log::Warning("DUSuitRevocation: there is no character to dress");
    return;
  }
  const DuSuitAttributes& a = attributes_;
  c->SetHeadgear(a.setHeadgear);
  c->SetHair(a.setHair, a.hairIndex);
  c->SetNecklace(a.setNecklace);
  c->SetFaceAccessories(a.setFaceAccessories);
  c->SetShoe(a.setShoe);
  c->SetEarrings(a.setEarrings);
  c->SetDownClothes(a.setDownClothes);
  c->SetUpClothes(a.setUpClothes);
  c->SetBody(a.setBody);
  c->SetBackOrnament(a.setBackOrnament);
  c->SetVest(a.setVest);
  c->SetSock(a.setSock);
  c->SetBags(a.setBags);
  c->SetEyebrow(a.setEyebrow);
  c->SetBlush(a.setBlush);
  c->SetMouth(a.setMouth);
  c->SetEye(a.setEye);
  c->SetGlasses(a.setGlasses);
  c->SetLegAccessories(a.setLegAccessories);
  c->SetEyebrowColor(a.setEyebrowColor);
  c->SetHandColor(a.setHandColor);
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateToggle);
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateColor);
}
