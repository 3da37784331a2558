#include "creator/character/DUSelectPlayer.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "core/app/Consts.h"
#include "core/app/Log.h"
#include "core/bus/MessagerCenter.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "save/DUSerialization.h"
#include "undo/DURevocationMgr.h"
#include "undo/Revocations.h"

namespace {

using Engine::Color;
using PlainSetter = void (DUSelectPlayer::*)(const std::string&);

constexpr const char* kEmptyLook = "clothes0";

/// Whole-text decimal integer, or nothing.
std::optional<int> ParseDecimal(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

Engine::SpriteRenderer* RendererOf(const DUSelectPlayer::SpritePart& part) {
  Engine::SpriteResolver* resolver = part.Get();
  return resolver ? resolver->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

/// The label slots that undo restores with their plain setter, by undo name.
const std::pair<std::string_view, PlainSetter> kLabelUndo[] = {
    {"SetBody", &DUSelectPlayer::SetBody},
    {"SetEyebrow", &DUSelectPlayer::SetEyebrow},
    {"SetEye", &DUSelectPlayer::SetEye},
    {"SetMouth", &DUSelectPlayer::SetMouth},
    {"SetBlush", &DUSelectPlayer::SetBlush},
    {"SetVest", &DUSelectPlayer::SetVest},
    {"SetDownClothes", &DUSelectPlayer::SetDownClothes},
    {"SetUpClothes", &DUSelectPlayer::SetUpClothes},
    {"SetSock", &DUSelectPlayer::SetSock},
    {"SetShoe", &DUSelectPlayer::SetShoe},
    {"SetHeadgear", &DUSelectPlayer::SetHeadgear},
    {"SetEarrings", &DUSelectPlayer::SetEarrings},
    {"SetFaceAccessories", &DUSelectPlayer::SetFaceAccessories},
    {"SetNecklace", &DUSelectPlayer::SetNecklace},
    {"SetBags", &DUSelectPlayer::SetBags},
    {"SetBackOrnament", &DUSelectPlayer::SetBackOrnament},
    {"SetGlasses", &DUSelectPlayer::SetGlasses},
    {"SetLegAccessories", &DUSelectPlayer::SetLegAccessories},
};

}  // namespace

// ---- reading the parts ----

std::string DUSelectPlayer::LabelOf(const SpritePart& part) {
  Engine::SpriteResolver* resolver = part.Get();
  return resolver ? resolver->GetLabel() : std::string();
}

int DUSelectPlayer::SortingOrderOf(const SpritePart& part) {
  Engine::SpriteRenderer* r = RendererOf(part);
  return r ? r->SortingOrder() : 0;
}

Color DUSelectPlayer::TintOf(const SpritePart& part) {
  Engine::SpriteRenderer* r = RendererOf(part);
  return r ? r->GetColor() : Color::white();
}

bool DUSelectPlayer::ColorsDiffer(Color a, Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da >= kColorEpsilonSq;
}

void DUSelectPlayer::SetPartLabel(const SpritePart& part, const char* key, const std::string& label) {
  if (Engine::SpriteResolver* resolver = part.Get()) resolver->SetCategoryAndLabel(resolver->GetCategory(), label);
  Remember(key, label);
}

// ---- plain setters ----

void DUSelectPlayer::SetHair(const std::string& label, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= forntHairs.size()) {
    Nimbra::Log::ErrorFormat("DUSelectPlayer: hair colour {0} is outside the {1} hair colours", index,
                             forntHairs.size());
    return;
  }
  const auto at = static_cast<std::size_t>(index);
  for (std::size_t i = 0; i < forntHairs.size(); ++i) {
    if (auto* front = forntHairs[i].Get()) front->GetSceneObject()->SetActive(i == at);
    if (i < backHairs.size())
      if (auto* back = backHairs[i].Get()) back->GetSceneObject()->SetActive(i == at);
  }
  if (auto* front = forntHairs[at].Get()) front->SetCategoryAndLabel(front->GetCategory(), label);
  if (at < backHairs.size())
    if (auto* back = backHairs[at].Get()) back->SetCategoryAndLabel(back->GetCategory(), label);
  hairIndex = index;
  Remember(kHairLabel, label);
  Remember(kHairIndex, std::to_string(index));
}

void DUSelectPlayer::SetHeadgear(const std::string& label) { SetPartLabel(headgear, kHeadgearLabel, label); }
void DUSelectPlayer::SetEyebrow(const std::string& label) { SetPartLabel(eyebrow, kEyebrowLabel, label); }

void DUSelectPlayer::SetEye(const std::string& label) {
  SetPartLabel(eye.empty() ? SpritePart() : eye.front(), kEyeLabel, label);
}

void DUSelectPlayer::SetMouth(const std::string& label) { SetPartLabel(mouth, kMouthLabel, label); }
void DUSelectPlayer::SetBlush(const std::string& label) { SetPartLabel(blush, kBlushLabel, label); }
void DUSelectPlayer::SetBody(const std::string& label) { SetPartLabel(body, kBodyLabel, label); }
void DUSelectPlayer::SetVest(const std::string& label) { SetPartLabel(vest, kVestLabel, label); }
void DUSelectPlayer::SetDownClothes(const std::string& label) { SetPartLabel(downClothes, kDownClothesLabel, label); }

void DUSelectPlayer::SetUpClothes(const std::string& label) {
  for (const auto& part : upClothes)
    if (auto* resolver = part.Get()) resolver->SetCategoryAndLabel(resolver->GetCategory(), label);
  Remember(kUpClothesLabel, label);
}

void DUSelectPlayer::SetSock(const std::string& label) { SetPartLabel(sock, kSockLabel, label); }
void DUSelectPlayer::SetShoe(const std::string& label) { SetPartLabel(shoe, kShoeLabel, label); }
void DUSelectPlayer::SetEarrings(const std::string& label) { SetPartLabel(earrings, kEarringsLabel, label); }
void DUSelectPlayer::SetFaceAccessories(const std::string& label) {
  SetPartLabel(faceAccessories, kFaceAccessoriesLabel, label);
}
void DUSelectPlayer::SetNecklace(const std::string& label) { SetPartLabel(necklace, kNecklaceLabel, label); }
void DUSelectPlayer::SetBags(const std::string& label) { SetPartLabel(bags, kBagsLabel, label); }
void DUSelectPlayer::SetBackOrnament(const std::string& label) {
  SetPartLabel(backOrnament, kBackOrnamentLabel, label);
}
void DUSelectPlayer::SetGlasses(const std::string& label) { SetPartLabel(glasses, kGlassesLabel, label); }
void DUSelectPlayer::SetLegAccessories(const std::string& label) {
  SetPartLabel(legAccessories, kLegAccessoriesLabel, label);
}

void DUSelectPlayer::SetHandColor(Color color) {
  // The last element (the eyeshadow) keeps its own tint.
  for (std::size_t i = 0; i + 1 < handAndEyeshadow.size(); ++i)
    if (auto* r = RendererOf(handAndEyeshadow[i])) r->SetColor(color);
  handColor = color;
}

void DUSelectPlayer::SetEyebrowColor(Color color) {
  if (auto* r = RendererOf(eyebrow)) r->SetColor(color);
  eyebrowColor = color;
}

bool DUSelectPlayer::SetSortFromText(const SpritePart& part, const std::string& order, const char* what) {
  const std::optional<int> value = ParseDecimal(order);
  if (!value) {
    Nimbra::Log::ErrorFormat("DUSelectPlayer: {0} draw order \"{1}\" is not a whole number", what, order);
    return false;
  }
  if (auto* r = RendererOf(part)) r->SetSortingOrder(*value);
  return true;
}

void DUSelectPlayer::SetShoeSort(const std::string& order) { SetSortFromText(shoe, order, "shoe"); }
void DUSelectPlayer::SetUpClothesSort(const std::string& order) { SetSortFromText(vest, order, "vest"); }

// ---- undoable setters ----

void DUSelectPlayer::RevSetLabel(const char* undoName, const std::string& current, const std::string& label,
                                 PlainSetter apply) {
  if (current == label) return;
  AddRevocation(undoName, current, Color::white(), 0);
  (this->*apply)(label);
}

void DUSelectPlayer::RevSetHair(const std::string& label, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= forntHairs.size()) {
    SetHair(label, index);  // refuses and logs
    return;
  }
  const bool known = hairIndex >= 0 && static_cast<std::size_t>(hairIndex) < forntHairs.size();
  const std::string current = known ? LabelOf(forntHairs[static_cast<std::size_t>(hairIndex)]) : std::string();
  if (current == label && index == hairIndex) return;
  AddRevocation("SetHair", current, Color::white(), hairIndex);
  SetHair(label, index);
}

void DUSelectPlayer::RevSetHeadgear(const std::string& label) {
  RevSetLabel("SetHeadgear", LabelOf(headgear), label, &DUSelectPlayer::SetHeadgear);
}
void DUSelectPlayer::RevSetEyebrow(const std::string& label) {
  RevSetLabel("SetEyebrow", LabelOf(eyebrow), label, &DUSelectPlayer::SetEyebrow);
}
void DUSelectPlayer::RevSetEye(const std::string& label) {
  RevSetLabel("SetEye", eye.empty() ? std::string() : LabelOf(eye.front()), label, &DUSelectPlayer::SetEye);
}
void DUSelectPlayer::RevSetMouth(const std::string& label) {
  RevSetLabel("SetMouth", LabelOf(mouth), label, &DUSelectPlayer::SetMouth);
}
void DUSelectPlayer::RevSetBlush(const std::string& label) {
  RevSetLabel("SetBlush", LabelOf(blush), label, &DUSelectPlayer::SetBlush);
}

void DUSelectPlayer::RevSetBodyAndHandColor(const std::string& label, Color color) {
  const std::string current = LabelOf(body);
  if (current == label) return;  // the same body with another colour changes nothing
  AddRevocation("SetBodyAndHandColor", current, handColor, 0);
  SetBody(label);
  SetHandColor(color);
}

void DUSelectPlayer::RevSetVest(const std::string& label) {
  RevSetLabel("SetVest", LabelOf(vest), label, &DUSelectPlayer::SetVest);
}
void DUSelectPlayer::RevSetDownClothes(const std::string& label) {
  RevSetLabel("SetDownClothes", LabelOf(downClothes), label, &DUSelectPlayer::SetDownClothes);
}
void DUSelectPlayer::RevSetUpClothes(const std::string& label) {
  RevSetLabel("SetUpClothes", upClothes.empty() ? std::string() : LabelOf(upClothes.front()), label,
              &DUSelectPlayer::SetUpClothes);
}
void DUSelectPlayer::RevSetSock(const std::string& label) {
  RevSetLabel("SetSock", LabelOf(sock), label, &DUSelectPlayer::SetSock);
}
void DUSelectPlayer::RevSetShoe(const std::string& label) {
  RevSetLabel("SetShoe", LabelOf(shoe), label, &DUSelectPlayer::SetShoe);
}
void DUSelectPlayer::RevSetEarrings(const std::string& label) {
  RevSetLabel("SetEarrings", LabelOf(earrings), label, &DUSelectPlayer::SetEarrings);
}
void DUSelectPlayer::RevSetFaceAccessories(const std::string& label) {
  RevSetLabel("SetFaceAccessories", LabelOf(faceAccessories), label, &DUSelectPlayer::SetFaceAccessories);
}
void DUSelectPlayer::RevSetNecklace(const std::string& label) {
  RevSetLabel("SetNecklace", LabelOf(necklace), label, &DUSelectPlayer::SetNecklace);
}
void DUSelectPlayer::RevSetBags(const std::string& label) {
  RevSetLabel("SetBags", LabelOf(bags), label, &DUSelectPlayer::SetBags);
}
void DUSelectPlayer::RevSetBackOrnament(const std::string& label) {
  RevSetLabel("SetBackOrnament", LabelOf(backOrnament), label, &DUSelectPlayer::SetBackOrnament);
}
void DUSelectPlayer::RevSetGlasses(const std::string& label) {
  RevSetLabel("SetGlasses", LabelOf(glasses), label, &DUSelectPlayer::SetGlasses);
}
void DUSelectPlayer::RevSetLegAccessories(const std::string& label) {
  RevSetLabel("SetLegAccessories", LabelOf(legAccessories), label, &DUSelectPlayer::SetLegAccessories);
}

void DUSelectPlayer::RevSetShoeSort(const std::string& order) {
  if (!ParseDecimal(order)) {
    SetShoeSort(order);  // refuses and logs; nothing to undo
    return;
  }
  AddRevocation("SetShoeSort", std::to_string(SortingOrderOf(shoe)), Color::white(), 0);
  SetShoeSort(order);
}

void DUSelectPlayer::RevSetUpClothesSort(const std::string& order) {
  if (!ParseDecimal(order)) {
    SetUpClothesSort(order);
    return;
  }
  AddRevocation("SetUpClothesSort", std::to_string(SortingOrderOf(vest)), Color::white(), 0);
  SetUpClothesSort(order);
}

void DUSelectPlayer::RevSetEyebrowColor(Color color) {
  if (ColorsDiffer(color, eyebrowColor)) AddRevocation("SetEyebrowColor", std::string(), eyebrowColor, 0);
  SetEyebrowColor(color);
}

// ---- the player's changes and their undo ----

void DUSelectPlayer::MarkAltered() {
  if (PlayerCreatorScene* scene = PlayerCreatorScene::instance()) scene->alterPlayer = true;
}

void DUSelectPlayer::SetClothEvent(PlayerEvent playerEvent, const std::string& table, std::optional<Color> color,
                                   std::int32_t index) {
  MarkAltered();
  switch (playerEvent) {
    case PlayerEvent::SetHair:
      RevSetHair(table, index);
      break;
    case PlayerEvent::SetEyebrow:
      RevSetEyebrow(table);
      break;
    case PlayerEvent::SetEye:
      RevSetEye(table);
      break;
    case PlayerEvent::SetMouth:
      RevSetMouth(table);
      break;
    case PlayerEvent::SetBlush:
      RevSetBlush(table);
      break;
    case PlayerEvent::SetBodyAndHandColor:
      RevSetBodyAndHandColor(table, color.value_or(Color::black()));
      break;
    case PlayerEvent::SetVest:
      RevSetVest(table);
      break;
    case PlayerEvent::SetDownClothes:
      RevSetDownClothes(table);
      break;
    case PlayerEvent::SetUpClothes:
      RevSetUpClothes(table);
      break;
    case PlayerEvent::SetSock:
      RevSetSock(table);
      break;
    case PlayerEvent::SetShoe:
      RevSetShoe(table);
      break;
    case PlayerEvent::SetHeadgear:
      RevSetHeadgear(table);
      break;
    case PlayerEvent::SetEarrings:
      RevSetEarrings(table);
      break;
    case PlayerEvent::SetFaceAccessories:
      RevSetFaceAccessories(table);
      break;
    case PlayerEvent::SetNecklace:
      RevSetNecklace(table);
      break;
    case PlayerEvent::SetBags:
      RevSetBags(table);
      break;
    case PlayerEvent::SetBackOrnament:
      RevSetBackOrnament(table);
      break;
    case PlayerEvent::SetTattoo:
      break;
    case PlayerEvent::SetGlasses:
      RevSetGlasses(table);
      break;
    case PlayerEvent::SetLegAccessories:
      RevSetLegAccessories(table);
      break;
    case PlayerEvent::SetShoeSort:
      RevSetShoeSort(table);
      break;
    case PlayerEvent::SetUpClothesSort:
      RevSetUpClothesSort(table);
      break;
  }
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateEmptyBtn);
}

void DUSelectPlayer::Revocation(const std::string& objEvent, const std::string& key, Color color, std::int32_t index) {
  if (objEvent == "SetHair") {
    SetHair(key, index);
  } else if (objEvent == "SetBodyAndHandColor") {
    SetBody(key);
    SetHandColor(color);
  } else if (objEvent == "SetEyebrowColor") {
    SetEyebrowColor(color);
  } else if (objEvent == "SetShoeSort") {
    SetShoeSort(key);
  } else if (objEvent == "SetUpClothesSort") {
    SetUpClothesSort(key);
  } else {
    for (const auto& [name, apply] : kLabelUndo)
      if (name == objEvent) {
        (this->*apply)(key);
        break;
      }
  }
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateEmptyBtn);
}

void DUSelectPlayer::AddRevocation(const std::string& objEvent, const std::string& key, Color color,
                                   std::int32_t index) {
  AddRevocation(std::make_shared<DUChangeClothRevocation>(Engine::Ref<IDUChangeClothRevocationItem>(this),
                                                          DuChangeClothAttributes(objEvent, key, color, index)));
}

void DUSelectPlayer::AddRevocation(std::shared_ptr<IDURevocation> record) {
  DURevocationMgr::AddPlayerList(std::move(record));
}

// ---- whole looks ----

DuSuitAttributes DUSelectPlayer::GetSuitBeforeClothes() const {
  auto label = [this](const char* key) {
    auto it = playerLableData.find(key);
    return it == playerLableData.end() ? std::string() : it->second;
  };
  DuSuitAttributes a;
  a.setHeadgear = label(kHeadgearLabel);
  a.setHair = label(kHairLabel);
  a.hairIndex = ParseDecimal(label(kHairIndex)).value_or(0);
  a.setNecklace = label(kNecklaceLabel);
  a.setGlasses = label(kGlassesLabel);
  a.setLegAccessories = label(kLegAccessoriesLabel);
  a.setFaceAccessories = label(kFaceAccessoriesLabel);
  a.setShoe = label(kShoeLabel);
  a.setEarrings = label(kEarringsLabel);
  a.setDownClothes = label(kDownClothesLabel);
  a.setUpClothes = label(kUpClothesLabel);
  a.setBody = label(kBodyLabel);
  a.setBackOrnament = label(kBackOrnamentLabel);
  a.setVest = label(kVestLabel);
  a.setSock = label(kSockLabel);
  a.setBags = label(kBagsLabel);
  a.setEyebrow = label(kEyebrowLabel);
  a.setBlush = label(kBlushLabel);
  a.setMouth = label(kMouthLabel);
  a.setEye = label(kEyeLabel);
  a.setEyebrowColor = eyebrowColor;
  a.setHandColor = handColor;
  return a;
}

void DUSelectPlayer::SetSuit(const std::string& clothesLabel, const std::string& faceLabel, std::int32_t index) {
  SetHeadgear(clothesLabel);
  SetHair(clothesLabel, index);
  SetNecklace(clothesLabel);
  SetFaceAccessories(clothesLabel);
  SetShoe(clothesLabel);
  SetEarrings(clothesLabel);
  SetDownClothes(clothesLabel);
  SetUpClothes(clothesLabel);
  SetBody(clothesLabel);
  SetBackOrnament(clothesLabel);
  SetVest(clothesLabel);
  SetSock(clothesLabel);
  SetBags(clothesLabel);
  SetEyebrow(faceLabel);
  SetBlush(faceLabel);
  SetMouth(faceLabel);
  SetEye(faceLabel);
  SetGlasses(clothesLabel);
  SetLegAccessories(clothesLabel);
}

// ---- saving ----

void DUSelectPlayer::Start() {
  Engine::Transform* t = GetTransform();
  Engine::Transform* parent = t->Parent();
  GetSceneObject()->SetName(Nimbra::Consts::currentName);
  Load();
  // The record's parent is not used: the character stays where the scene put it.
  t->SetParent(parent, false);
  t->SetLocalPosition(kStartLocalPosition);
  t->SetLocalScale({1, 1, 1});
}

void DUSelectPlayer::Save() {
  DUSerialization::AddOffSceneObject(DUSerialization::kPlayerDictionary, ObjectName(),
                                     DUSerialization::kPlayerTemplate);
  DUTransform::Save();
}

void DUSelectPlayer::Serialize(Engine::SaveRecord& dict) {
  const bool knownHair = hairIndex >= 0 && static_cast<std::size_t>(hairIndex) < forntHairs.size();
  dict.Set(kHandColor, handAndEyeshadow.empty() ? handColor : TintOf(handAndEyeshadow.front()));
  dict.Set(kEyebrowColor, TintOf(eyebrow));
  dict.Set(kHairLabel, knownHair ? LabelOf(forntHairs[static_cast<std::size_t>(hairIndex)]) : std::string());
  dict.Set(kHairIndex, hairIndex);
  dict.Set(kHeadgearLabel, LabelOf(headgear));
  dict.Set(kEarringsLabel, LabelOf(earrings));
  dict.Set(kFaceAccessoriesLabel, LabelOf(faceAccessories));
  dict.Set(kBagsLabel, LabelOf(bags));
  dict.Set(kUpClothesLabel, upClothes.empty() ? std::string() : LabelOf(upClothes.front()));
  dict.Set(kNecklaceLabel, LabelOf(necklace));
  dict.Set(kVestLabel, LabelOf(vest));
  dict.Set(kDownClothesLabel, LabelOf(downClothes));
  dict.Set(kShoeLabel, LabelOf(shoe));
  dict.Set(kSockLabel, LabelOf(sock));
  dict.Set(kBodyLabel, LabelOf(body));
  dict.Set(kBackOrnamentLabel, LabelOf(backOrnament));
  dict.Set(kEyebrowLabel, LabelOf(eyebrow));
  dict.Set(kMouthLabel, LabelOf(mouth));
  dict.Set(kEyeLabel, eye.empty() ? std::string() : LabelOf(eye.front()));
  dict.Set(kBlushLabel, LabelOf(blush));
  dict.Set(kGlassesLabel, LabelOf(glasses));
  dict.Set(kLegAccessoriesLabel, LabelOf(legAccessories));
  dict.Set(kVestSort, static_cast<std::int32_t>(SortingOrderOf(vest)));
  dict.Set(kShoeSort, static_cast<std::int32_t>(SortingOrderOf(shoe)));
  dict.Set(kSpritePath, spritePath);
  DUTransform::Serialize(dict);
}

void DUSelectPlayer::Deserialize(const Engine::SaveRecord& dict) {
  DUTransform::Deserialize(dict);
  // Records are written only by Serialize; a missing or mistyped key is logged and its value
  // left as it is rather than guessed.
  auto missing = [this](const char* key) {
    Nimbra::Log::ErrorFormat("DUSelectPlayer: record of {0} lacks {1}", ObjectName(), key);
  };
  auto color = [&](const char* key, void (DUSelectPlayer::*apply)(Color)) {
    if (auto c = dict.Get<Color>(key))
      (this->*apply)(*c);
    else
      missing(key);
  };
  auto label = [&](const char* key, PlainSetter apply) {
    if (auto text = dict.Get<std::string>(key))
      (this->*apply)(*text);
    else
      missing(key);
  };
  // A sort order is read as text: written as an integer, but text holding one is accepted too.
  auto sort = [&](const char* key, PlainSetter apply) {
    if (auto number = dict.Get<std::int32_t>(key))
      (this->*apply)(std::to_string(*number));
    else if (auto text = dict.Get<std::string>(key))
      (this->*apply)(*text);
    else
      missing(key);
  };

  color(kHandColor, &DUSelectPlayer::SetHandColor);
  color(kEyebrowColor, &DUSelectPlayer::SetEyebrowColor);
  auto hair = dict.Get<std::string>(kHairLabel);
  auto index = dict.Get<std::int32_t>(kHairIndex);
  if (hair && index)
    SetHair(*hair, *index);
  else
    missing(hair ? kHairIndex : kHairLabel);
  label(kHeadgearLabel, &DUSelectPlayer::SetHeadgear);
  label(kEarringsLabel, &DUSelectPlayer::SetEarrings);
  label(kFaceAccessoriesLabel, &DUSelectPlayer::SetFaceAccessories);
  label(kBagsLabel, &DUSelectPlayer::SetBags);
  label(kUpClothesLabel, &DUSelectPlayer::SetUpClothes);
  label(kNecklaceLabel, &DUSelectPlayer::SetNecklace);
  label(kVestLabel, &DUSelectPlayer::SetVest);
  label(kDownClothesLabel, &DUSelectPlayer::SetDownClothes);
  label(kShoeLabel, &DUSelectPlayer::SetShoe);
  label(kSockLabel, &DUSelectPlayer::SetSock);
  label(kBodyLabel, &DUSelectPlayer::SetBody);
  label(kBackOrnamentLabel, &DUSelectPlayer::SetBackOrnament);
  label(kEyebrowLabel, &DUSelectPlayer::SetEyebrow);
  label(kMouthLabel, &DUSelectPlayer::SetMouth);
  label(kEyeLabel, &DUSelectPlayer::SetEye);
  label(kBlushLabel, &DUSelectPlayer::SetBlush);
  label(kGlassesLabel, &DUSelectPlayer::SetGlasses);
  label(kLegAccessoriesLabel, &DUSelectPlayer::SetLegAccessories);
  sort(kShoeSort, &DUSelectPlayer::SetShoeSort);
  sort(kVestSort, &DUSelectPlayer::SetUpClothesSort);
  if (auto path = dict.Get<std::string>(kSpritePath))
    spritePath = *path;
  else
    missing(kSpritePath);
}

void DUSelectPlayer::DefaultData() {
  MarkAltered();
  SetHandColor(kDefaultHandColor);
  SetEyebrowColor(kDefaultEyebrowColor);
  SetHair("clothes1", 0);
  SetHeadgear(kEmptyLook);
  SetEarrings(kEmptyLook);
  SetFaceAccessories(kEmptyLook);
  SetBags(kEmptyLook);
  SetUpClothes(kEmptyLook);
  SetNecklace(kEmptyLook);
  SetVest(kEmptyLook);
  SetDownClothes(kEmptyLook);
  SetShoe(kEmptyLook);
  SetSock(kEmptyLook);
  SetBackOrnament(kEmptyLook);
  SetEyebrow("clothes2");
  SetMouth("clothes1");
  SetEye("clothes1");
  SetBlush("clothes1");
  SetBody("clothes2");
  SetGlasses(kEmptyLook);
  SetLegAccessories(kEmptyLook);
  SetShoeSort(std::to_string(kDefaultShoeSort));
  SetUpClothesSort(std::to_string(kDefaultVestSort));
}
