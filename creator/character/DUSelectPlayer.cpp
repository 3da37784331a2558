/*
 * Applies sprite labels, tints and sorting orders to the character's parts and keeps look in step
 * with them. A player's change enters at SetClothEvent or RevSetItemColor, which pushes the value
 * being replaced as an undo record and then calls a plain setter to draw the new one. Revocation
 * matches the event name in such a record and restores the value through the plain setters, so
 * undoing pushes no new step; CurrentClothAttributes reads the present values in the same layout.
 * The event names must therefore agree in all three places. Loading and reset both end in
 * ApplyLook, and hair is handled apart throughout because it has one part per colour.
 */
#include "creator/character/DUSelectPlayer.h"

#include <string_view>
#include <utility>

#include "core/app/Log.h"
#include "core/app/Session.h"
#include "core/bus/MessagerCenter.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "model/character/ItemColors.h"
#include "save/DUSerialization.h"
#include "undo/DURevocationMgr.h"
#include "undo/Revocations.h"

namespace {

using Engine::Color;

// Null when the handle is empty or no renderer is found, so callers test the result before using
// it.
Engine::SpriteRenderer* RendererOf(const DUSelectPlayer::SpritePart& part) {
  Engine::SpriteResolver* resolver = part.Get();
  return resolver ? resolver->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

// An item colour change is recorded as (ItemColorEvent, kHasItemColor and the colour it had, or
// empty text when it showed its authored colours).
constexpr const char* kItemColorEvent = "SetItemColor";
constexpr const char* kEmptyLook = "clothes0";
// Stored as the record's key. An uncoloured item is recorded with white in its colour field, so
// without this mark it could not be told from an item coloured white.
constexpr const char* kHasItemColor = "color";

/// The slot and label an item colour event is about; none for other events.
std::optional<std::pair<CharacterSlot, std::string>> ItemOfColorEvent(std::string_view event) {
  const std::string_view name = kItemColorEvent;
  // The size test comes first so that event[name.size()] is in range: the name has 12 characters,
  // so at least 13 are needed and the one at index 12 must be the colon.
  if (event.size() <= name.size() || event.substr(0, name.size()) != name || event[name.size()] != ':')
    return std::nullopt;
  event.remove_prefix(name.size() + 1);
  // Only the first colon after the prefix splits the text, so a label may contain colons itself:
  // with the setter name X, "SetItemColor:X:a:b" gives the label "a:b".
  const std::size_t colon = event.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto slot = SlotOfSetter(event.substr(0, colon));
  if (!slot || !SlotTakesItemColor(*slot)) return std::nullopt;
  return std::make_pair(*slot, std::string(event.substr(colon + 1)));
}

// Keeps the part's present category and changes only the label, so a category chosen by
// DrawItemColor stays in force until that method runs again.
void Show(const DUSelectPlayer::SpritePart& part, const std::string& label) {
  if (Engine::SpriteResolver* resolver = part.Get()) resolver->SetCategoryAndLabel(resolver->GetCategory(), label);
}

}  // namespace

// ---- reading the parts ----

const DUSelectPlayer::SpritePart& DUSelectPlayer::PartOf(CharacterSlot slot) const {
  // Static because the method returns a reference; a local empty handle would be gone by the time
  // the caller reads it.
  static const SpritePart kNone;
  const auto& parts = slotParts[SlotIndex(slot)];
  return parts.empty() ? kNone : parts.front();
}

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

// ---- plain setters ----

void DUSelectPlayer::SetSlotLabel(CharacterSlot slot, const std::string& label) {
  const CharacterSlotInfo& row = SlotInfo(slot);
  const auto& parts = slotParts[SlotIndex(slot)];
  switch (row.reach) {
    // Hair leaves early because SetHair stores the label itself, and only once it has accepted the
    // colour index.
    case SlotReach::HairColour:
      SetHair(label, look.hairIndex);
      return;
    case SlotReach::Part:
    case SlotReach::FirstPart:
      if (!parts.empty()) Show(parts.front(), label);
      break;
    case SlotReach::EveryPart:
      for (const SpritePart& part : parts) Show(part, label);
      break;
  }
  // The label is stored even when the slot has no parts to draw on, so the record and the undo
  // steps still see it.
  look.Label(slot) = label;
  playerLableData[row.labelKey] = label;
  // Must follow the change of look.Label above: the colour is looked up for the item the slot now
  // shows, and the previous item's tint would otherwise stay on the parts.
  if (SlotTakesItemColor(slot)) DrawItemColor(slot);
}

void DUSelectPlayer::DrawItemColor(CharacterSlot slot) {
  const CharacterSlotInfo& row = SlotInfo(slot);
  const std::optional<Color> color = look.ItemColor(slot);
  const auto& parts = slotParts[SlotIndex(slot)];
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The first part takes its category from row.part and all later ones from row.secondPart; a
    // part whose spec has no category is passed over.
    const CharacterPartSpec& spec = i == 0 ? row.part : row.secondPart;
    Engine::SpriteResolver* resolver = parts[i].Get();
    if (!resolver || !spec.category) continue;
    const std::string category = color ? TintCategory(spec.category) : std::string(spec.category);
    // Set only when the category really changes, with the present label carried across so that the
    // part goes on showing the same item.
    if (resolver->GetCategory() != category) resolver->SetCategoryAndLabel(category, resolver->GetLabel());
    // White is written for an uncoloured item too, to clear the tint a coloured item may have left
    // on the same renderer.
    if (Engine::SpriteRenderer* r = RendererOf(parts[i])) r->SetColor(color.value_or(Color::white()));
  }
}

void DUSelectPlayer::SetItemColor(CharacterSlot slot, const std::string& label, std::optional<Color> color) {
  if (!SlotTakesItemColor(slot)) {
    Nimbra::Log::ErrorFormat("DUSelectPlayer: the {0} slot takes no item colour", SlotInfo(slot).labelKey);
    return;
  }
  // Colours are kept per label, not per slot, so an item that is not worn keeps its colour and
  // shows it when it is next put on.
  auto& colors = look.slots[SlotIndex(slot)].itemColors;
  if (color)
    colors[label] = *color;
  else
    colors.erase(label);
  // Undo can name an item the slot no longer shows; then only the stored colour changes and the
  // parts are left alone.
  if (look.Label(slot) == label) DrawItemColor(slot);
}

// ItemOfColorEvent takes this text apart again, so a change to the layout or the separator has to
// be made in both.
std::string DUSelectPlayer::ItemColorEvent(CharacterSlot slot, const std::string& label) {
  return std::string(kItemColorEvent) + ":" + SlotInfo(slot).setterName + ":" + label;
}

void DUSelectPlayer::SetHair(const std::string& label, std::int32_t index) {
  // Checked before anything is touched, so a refused index leaves the parts, look and
  // playerLableData as they were. The negative test comes before the cast, which would turn -1
  // into a huge number. With three front hairs, 0 to 2 pass.
  if (index < 0 || static_cast<std::size_t>(index) >= forntHairs.size()) {
    Nimbra::Log::ErrorFormat("DUSelectPlayer: hair colour {0} is outside the {1} hair colours", index,
                             forntHairs.size());
    return;
  }
  const auto at = static_cast<std::size_t>(index);
  // Exactly one colour stays active: for index 1 of three, parts 0 and 2 are hidden and part 1 is
  // shown. Back hair is bounded by its own size, in case that list is shorter.
  for (std::size_t i = 0; i < forntHairs.size(); ++i) {
    if (auto* front = forntHairs[i].Get()) front->GetSceneObject()->SetActive(i == at);
    if (i < backHairs.size())
      if (auto* back = backHairs[i].Get()) back->GetSceneObject()->SetActive(i == at);
  }
  // Only the chosen colour's parts get the label. The hidden ones keep an old label, which does no
  // harm because choosing their colour comes through here and sets it.
  Show(forntHairs[at], label);
  if (at < backHairs.size()) Show(backHairs[at], label);
  look.hairIndex = index;
  look.Label(CharacterSlot::Hair) = label;
  playerLableData[LabelKey(CharacterSlot::Hair)] = label;
  // Kept as text because the map holds strings; GetSuitBeforeClothes parses it back to a number.
  playerLableData[CharacterKeys::kHairIndex] = std::to_string(index);
}

// The bound i + 1 < size() stops before the last element and also holds for an empty list, where
// size() - 1 would wrap round to a huge value.
void DUSelectPlayer::SetHandColor(Color color) {
  // The last element (the eyeshadow) keeps its own tint.
  for (std::size_t i = 0; i + 1 < handAndEyeshadow.size(); ++i)
    if (auto* r = RendererOf(handAndEyeshadow[i])) r->SetColor(color);
  look.handColor = color;
}

void DUSelectPlayer::SetEyebrowColor(Color color) {
  if (auto* r = RendererOf(PartOf(CharacterSlot::Eyebrow))) r->SetColor(color);
  // Remembered even when the eyebrow part or its renderer is missing, so the model and the record
  // do not depend on what could be drawn. The two sorting orders below follow the same rule.
  look.eyebrowColor = color;
}

void DUSelectPlayer::SetShoeSortOrder(std::int32_t order) {
  if (auto* r = RendererOf(PartOf(CharacterSlot::Shoe))) r->SetSortingOrder(order);
  look.shoeSort = order;
}

void DUSelectPlayer::SetVestSortOrder(std::int32_t order) {
  if (auto* r = RendererOf(PartOf(CharacterSlot::Vest))) r->SetSortingOrder(order);
  look.vestSort = order;
}

// Text that does not parse leaves the present order in place. Undo comes through here as well,
// since the records keep orders as text.
void DUSelectPlayer::SetShoeSort(const std::string& order) {
  if (const auto value = ParseDecimalOrder(order))
    SetShoeSortOrder(*value);
  else
    Nimbra::Log::ErrorFormat("DUSelectPlayer: {0} draw order \"{1}\" is not a whole number", "shoe", order);
}

// Acts on the vest part, not on the UpClothes slot.
void DUSelectPlayer::SetUpClothesSort(const std::string& order) {
  if (const auto value = ParseDecimalOrder(order))
    SetVestSortOrder(*value);
  else
    Nimbra::Log::ErrorFormat("DUSelectPlayer: {0} draw order \"{1}\" is not a whole number", "vest", order);
}

// ---- undoable setters ----

void DUSelectPlayer::RevSetSlot(CharacterSlot slot, const std::string& label) {
  const std::string& current = look.Label(slot);
  if (current == label) return;
  // Recorded before the setter runs because current refers into look: after SetSlotLabel it would
  // read as the new label and undo would change nothing.
  AddRevocation(SlotInfo(slot).undoName, current, Color::white(), 0);
  SetSlotLabel(slot, label);
}

void DUSelectPlayer::RevSetHair(const std::string& label, std::int32_t index) {
  // Tested here as well as in SetHair so that a refused index does not leave an undo step behind
  // for a change that never happened.
  if (index < 0 || static_cast<std::size_t>(index) >= forntHairs.size()) {
    SetHair(label, index);  // refuses and logs
    return;
  }
  const std::string& current = look.Label(CharacterSlot::Hair);
  // The same style in another colour still counts as a change: going from colour 0 to colour 2
  // with one label records index 0.
  if (current == label && index == look.hairIndex) return;
  AddRevocation("SetHair", current, Color::white(), look.hairIndex);
  SetHair(label, index);
}

void DUSelectPlayer::RevSetBodyAndHandColor(const std::string& label, Color color) {
  const std::string& current = look.Label(CharacterSlot::Body);
  if (current == label) return;  // the same body with another colour changes nothing
  // Label and skin colour share one record, so a single undo restores both together.
  AddRevocation("SetBodyAndHandColor", current, look.handColor, 0);
  SetBody(label);
  SetHandColor(color);
}

void DUSelectPlayer::RevSetSort(const char* undoName, const std::string& order, std::int32_t current,
                                void (DUSelectPlayer::*apply)(const std::string&)) {
  // The new order is not compared with the current one, so choosing the same order twice gives two
  // steps. With current 5 and the text "8", the record holds "5" and the order becomes 8.
  if (ParseDecimalOrder(order)) AddRevocation(undoName, std::to_string(current), Color::white(), 0);
  (this->*apply)(order);  // refuses and logs text that is not a number; nothing to undo then
}

void DUSelectPlayer::RevSetShoeSort(const std::string& order) {
  RevSetSort("SetShoeSort", order, look.shoeSort, &DUSelectPlayer::SetShoeSort);
}

void DUSelectPlayer::RevSetUpClothesSort(const std::string& order) {
  RevSetSort("SetUpClothesSort", order, look.vestSort, &DUSelectPlayer::SetUpClothesSort);
}

void DUSelectPlayer::RevSetEyebrowColor(Color color) {
  // The key is empty because this event has no label; Revocation reads only the colour for it.
  if (ColorsDiffer(color, look.eyebrowColor)) AddRevocation("SetEyebrowColor", std::string(), look.eyebrowColor, 0);
  SetEyebrowColor(color);
}

// ---- the player's changes and their undo ----

void DUSelectPlayer::RevSetItemColor(CharacterSlot slot, std::optional<Color> color) {
  const std::string& label = look.Label(slot);
  if (!SlotTakesItemColor(slot) || label == kEmptyLook) return;  // the empty look takes no colour
  // Comes before the comparison, so choosing the colour the item already has still marks the
  // character as changed.
  MarkAltered();
  const std::optional<Color> before = look.ItemColor(slot);
  // Same when both are absent, or both are present and within the colour tolerance. The has_value
  // test goes first, which guarantees that before holds a colour whenever color does.
  const bool same = before.has_value() == color.has_value() && (!color || !ColorsDiffer(*before, *color));
  if (same) return;
  // The label is part of the event name, so undo reaches this very item even if the slot shows
  // another by then.
  AddRevocation(ItemColorEvent(slot, label), before ? kHasItemColor : "", before.value_or(Color::white()), 0);
  SetItemColor(slot, label, color);
}

void DUSelectPlayer::MarkAltered() {
  // Does nothing when there is no creator scene, so the setters also work outside it.
  if (PlayerCreatorScene* scene = PlayerCreatorScene::instance()) scene->alterPlayer = true;
}

void DUSelectPlayer::SetClothEvent(PlayerEvent playerEvent, const std::string& table, std::optional<Color> color,
                                   std::int32_t index) {
  // Marked before the event is looked at, so a choice that turns out to change nothing, or is
  // refused, counts as well.
  MarkAltered();
  switch (playerEvent) {
    case PlayerEvent::SetHair:
      RevSetHair(table, index);
      break;
    case PlayerEvent::SetBodyAndHandColor:
      RevSetBodyAndHandColor(table, color.value_or(Color::black()));
      break;
    case PlayerEvent::SetShoeSort:
      RevSetShoeSort(table);
      break;
    case PlayerEvent::SetUpClothesSort:
      RevSetUpClothesSort(table);
      break;
    default:  // a label slot; the tattoo has no effect anywhere
      // An event without a slot is ignored here, though the mark above and the message below still
      // take effect.
      if (const auto slot = SlotOfEvent(playerEvent)) RevSetSlot(*slot, table);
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
  } else if (const auto item = ItemOfColorEvent(objEvent)) {
    // The mark in key decides: "color" gives the item back the recorded colour, and an empty key
    // removes its colour, whatever the colour field holds.
    SetItemColor(item->first, item->second, key == kHasItemColor ? std::optional<Color>(color) : std::nullopt);
  } else if (const auto slot = SlotOfSetter(objEvent)) {
    // Tried last, as the general case for label slots. A name that matches nothing changes
    // nothing, but the message is still sent.
    SetSlotLabel(*slot, key);
  }
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateEmptyBtn);
}

std::optional<DuChangeClothAttributes> DUSelectPlayer::CurrentClothAttributes(const std::string& objEvent) const {
  // The same values the undoable setters record, read from the character as it is now.
  if (objEvent == "SetHair")
    return DuChangeClothAttributes(objEvent, look.Label(CharacterSlot::Hair), Color::white(), look.hairIndex);
  if (objEvent == "SetBodyAndHandColor")
    return DuChangeClothAttributes(objEvent, look.Label(CharacterSlot::Body), look.handColor, 0);
  if (objEvent == "SetEyebrowColor") return DuChangeClothAttributes(objEvent, std::string(), look.eyebrowColor, 0);
  if (objEvent == "SetShoeSort")
    return DuChangeClothAttributes(objEvent, std::to_string(look.shoeSort), Color::white(), 0);
  if (objEvent == "SetUpClothesSort")
    return DuChangeClothAttributes(objEvent, std::to_string(look.vestSort), Color::white(), 0);
  if (const auto item = ItemOfColorEvent(objEvent)) {
    // Reads the colour of the item named in the event rather than of the one worn now, to match
    // what Revocation will overwrite.
    const std::optional<Color> now = look.ItemColor(item->first, item->second);
    return DuChangeClothAttributes(objEvent, now ? kHasItemColor : "", now.value_or(Color::white()), 0);
  }
  if (const auto slot = SlotOfSetter(objEvent))
    return DuChangeClothAttributes(objEvent, look.Label(*slot), Color::white(), 0);
  return std::nullopt;
}

void DUSelectPlayer::AddRevocation(const std::string& objEvent, const std::string& key, Color color,
                                   std::int32_t index) {
  // The record carries an Engine::Ref to this character as the target its values belong to.
  AddRevocation(std::make_shared<DUChangeClothRevocation>(Engine::Ref<IDUChangeClothRevocationItem>(this),
                                                          DuChangeClothAttributes(objEvent, key, color, index)));
}

void DUSelectPlayer::AddRevocation(std::shared_ptr<IDURevocation> record) {
  DURevocationMgr::AddPlayerList(std::move(record));
}

// ---- whole looks ----

DuSuitAttributes DUSelectPlayer::GetSuitBeforeClothes() const {
  auto label = [this](const char* key) {
    // Uses find because the map has no entry for a slot that was never set; such a slot gives
    // empty text.
    auto it = playerLableData.find(key);
    return it == playerLableData.end() ? std::string() : it->second;
  };
  DuSuitAttributes a;
  for (const CharacterSlotInfo& row : kCharacterSlots) a.Label(row.slot) = label(row.labelKey);
  // A missing or unreadable index counts as hair colour 0.
  a.hairIndex = ParseDecimalOrder(label(CharacterKeys::kHairIndex)).value_or(0);
  // The colours come from look because playerLableData holds only labels and the hair index.
  a.setEyebrowColor = look.eyebrowColor;
  a.setHandColor = look.handColor;
  return a;
}

void DUSelectPlayer::PreloadLook(PlayerEvent event, const std::string& label) const {
  auto preload = [&label](const SpritePart& part) {
    Engine::SpriteResolver* resolver = part.Get();
    if (!resolver) return;
    // Skipped when the resolver has no library. Nothing shown on the character changes here.
    if (const Engine::SpriteLibraryAsset* library = resolver->Library())
      library->Preload(resolver->GetCategory(), {label});
  };
  const auto slot = SlotOfEvent(event);
  if (!slot) return;
  const auto& parts = slotParts[SlotIndex(*slot)];
  switch (SlotInfo(*slot).reach) {
    case SlotReach::HairColour: {
      // A negative index would become a huge number in this cast and fail both bounds below, so
      // nothing is preloaded for it.
      const auto at = static_cast<std::size_t>(look.hairIndex);
      if (at < forntHairs.size()) preload(forntHairs[at]);
      if (at < backHairs.size()) preload(backHairs[at]);
      break;
    }
    case SlotReach::Part:
    case SlotReach::FirstPart:
      if (!parts.empty()) preload(parts.front());
      break;
    case SlotReach::EveryPart:
      for (const SpritePart& part : parts) preload(part);
      break;
  }
}

void DUSelectPlayer::SetSuit(const std::string& clothesLabel, const std::string& faceLabel, std::int32_t index) {
  // Hair is set on its own because SetSlotLabel would keep the current colour instead of taking
  // index. If index is refused, the hair stays as it was while the other slots still change.
  SetHair(clothesLabel, index);
  for (const CharacterSlotInfo& row : kCharacterSlots)
    if (row.slot != CharacterSlot::Hair) SetSlotLabel(row.slot, row.look == SlotLook::Face ? faceLabel : clothesLabel);
}

void DUSelectPlayer::ApplyLook(const CharacterLook& next) {
  // The item colours first, so that each slot is drawn once, in its colour.
  for (std::size_t i = 0; i < kCharacterSlotCount; ++i) look.slots[i].itemColors = next.slots[i].itemColors;
  SetHandColor(next.handColor);
  SetEyebrowColor(next.eyebrowColor);
  // Passes label and colour index together, so the hair is not first drawn in the previous colour.
  // Using the setters throughout also fills playerLableData for each slot.
  SetHair(next.Label(CharacterSlot::Hair), next.hairIndex);
  for (const CharacterSlotInfo& row : kCharacterSlots)
    if (row.slot != CharacterSlot::Hair) SetSlotLabel(row.slot, next.Label(row.slot));
  SetShoeSortOrder(next.shoeSort);
  SetVestSortOrder(next.vestSort);
  // Copied directly, since the picture path has nothing to draw on the parts.
  look.spritePath = next.spritePath;
}

// ---- saving ----

void DUSelectPlayer::Start() {
  Engine::Transform* t = GetTransform();
  // Read before Load, because loading the transform record may move the character under another
  // parent.
  Engine::Transform* parent = t->Parent();
  // Must come before Load, which looks for the record of the character with this ID.
  GetSceneObject()->SetName(Nimbra::Session::Current().currentName);
  Load();
  // The record's parent is not used: the character stays where the scene put it.
  t->SetParent(parent, false);
  // Set after loading and reparenting, so that these values replace the recorded position and
  // scale and are relative to the scene's parent.
  t->SetLocalPosition(kStartLocalPosition);
  t->SetLocalScale({1, 1, 1});
}

void DUSelectPlayer::Save() {
  DUSerialization::AddOffSceneObject(DUSerialization::kPlayerDictionary, ObjectName(),
                                     DUSerialization::kPlayerTemplate);
  DUTransform::Save();
}

void DUSelectPlayer::Serialize(Engine::SaveRecord& dict) {
  WriteCharacterRecord(look, dict);
  DUTransform::Serialize(dict);
}

void DUSelectPlayer::Deserialize(const Engine::SaveRecord& dict) {
  DUTransform::Deserialize(dict);
  // Records are written only by Serialize; a missing or mistyped key is logged and its value
  // left as it is rather than guessed.
  CharacterRecordReading reading = ReadCharacterRecord(dict, look);
  // Problems are only reported: the look is still applied below with whatever could be read.
  for (const char* key : reading.missing)
    Nimbra::Log::ErrorFormat("DUSelectPlayer: record of {0} lacks {1}", ObjectName(), key);
  // Wrapping key in a string_view makes the comparison one of text; comparing two plain character
  // pointers would compare addresses.
  for (const auto& [key, text] : reading.badOrders)
    Nimbra::Log::ErrorFormat("DUSelectPlayer: {0} draw order \"{1}\" is not a whole number",
                             std::string_view(key) == CharacterKeys::kShoeSort ? "shoe" : "vest", text);
  ApplyLook(reading.look);
}

void DUSelectPlayer::DefaultData() {
  MarkAltered();
  // The item colours are replaced along with the labels, since ApplyLook copies them from the new
  // look. No undo step is recorded for a reset.
  CharacterLook fresh = DefaultCharacterLook();
  fresh.spritePath = look.spritePath;  // a reset keeps the picture the character was saved with
  ApplyLook(fresh);
}
