/*
 * Dresses a character by switching the sprite labels, tints and draw orders of its parts. Label
 * slots are driven by one table, kLabelSlots, which setting, undo, outfit snapshots, preloading,
 * saving and loading all walk; hair, colours and draw orders have their own code beside it. Plain
 * setters change the character and leave no undo record, while the RevSet… setters read the old
 * value, record it through AddRevocation and then call the plain setter. SetClothEvent routes a
 * change to an undoable setter, and Revocation replays a record by its name through the plain
 * ones. Slot labels are also noted in playerLableData, which GetSuitBeforeClothes reads, whereas
 * Serialize reads the parts themselves.
 */
#include "creator/character/DUSelectPlayer.h"

#include <charconv>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/app/Consts.h"
#include "core/app/Log.h"
#include "core/bus/MessagerCenter.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "save/DUSerialization.h"
#include "undo/DURevocationMgr.h"
#include "undo/Revocations.h"

namespace {

using Engine::Color;
using PlainSetter = void (DUSelectPlayer::*)(const std::string&);

// The default label of 13 of the 18 slots; body, the facial features and the hair start from other
// labels.
constexpr const char* kEmptyLook = "clothes0";

/// Whole-text decimal integer, or nothing.
std::optional<int> ParseDecimal(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so ptr must have reached the end: "12"
  // gives 12, "12a" gives nothing. A leading minus is accepted, a leading plus or space is not,
  // and a number too large for int comes back as an error in ec.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// The renderer is looked up as a component beside the part's resolver. Null covers both an unset
// part and an object without a renderer, so callers need one test.
Engine::SpriteRenderer* RendererOf(const DUSelectPlayer::SpritePart& part) {
  Engine::SpriteResolver* resolver = part.Get();
  return resolver ? resolver->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

}  // namespace

// ---- the label slots ----

namespace {

/// Which parts show a slot's label: the slot's part, or of its array of parts the first
/// element only or every element (the label is always read from the first).
enum class Reach : std::uint8_t { Part, FirstElement, EveryElement };
/// Which label a whole look gives a slot.
enum class Look : std::uint8_t { Clothes, Face };

}  // namespace

// One row of the slot table: how a label is addressed by event, by undo name, by save key and by
// snapshot field, and which parts display it. Rows are filled by position, so the field order here
// must match the initialisers of kLabelSlots.
struct DUSelectPlayer::LabelSlot {
  PlayerEvent event;
  /// The undo name a recorded change of this slot carries (body: its plain "SetBody").
  const char* undoName;
  // The key serves both playerLableData and the save record, so changing it makes existing records
  // report a missing value for this slot.
  const char* labelKey;
  // The label DefaultData gives the slot.
  const char* defaultLabel;
  // Exactly one of part and parts is set in a row: part for Reach::Part, parts for the other two.
  // The code picks the pointer by reach without a null test, so the two must agree.
  SpritePart DUSelectPlayer::*part;
  std::vector<SpritePart> DUSelectPlayer::*parts;
  Reach reach;
  /// Where the outfit snapshot keeps the label.
  std::string DuSuitAttributes::*suitField;
  // Used by SetSuit to choose between its two labels; Face marks eyebrow, mouth, eye and blush.
  Look look;
};

namespace {

using P = DUSelectPlayer;
using S = DuSuitAttributes;

}  // namespace

// The 18 label slots, in the order of the character record (and of loading it).
const DUSelectPlayer::LabelSlot DUSelectPlayer::kLabelSlots[] = {
    {PlayerEvent::SetHeadgear, "SetHeadgear", P::kHeadgearLabel, kEmptyLook, &P::headgear, nullptr, Reach::Part,
     &S::setHeadgear, Look::Clothes},
    {PlayerEvent::SetEarrings, "SetEarrings", P::kEarringsLabel, kEmptyLook, &P::earrings, nullptr, Reach::Part,
     &S::setEarrings, Look::Clothes},
    {PlayerEvent::SetFaceAccessories, "SetFaceAccessories", P::kFaceAccessoriesLabel, kEmptyLook, &P::faceAccessories,
     nullptr, Reach::Part, &S::setFaceAccessories, Look::Clothes},
    {PlayerEvent::SetBags, "SetBags", P::kBagsLabel, kEmptyLook, &P::bags, nullptr, Reach::Part, &S::setBags,
     Look::Clothes},
    {PlayerEvent::SetUpClothes, "SetUpClothes", P::kUpClothesLabel, kEmptyLook, nullptr, &P::upClothes,
     Reach::EveryElement, &S::setUpClothes, Look::Clothes},
    {PlayerEvent::SetNecklace, "SetNecklace", P::kNecklaceLabel, kEmptyLook, &P::necklace, nullptr, Reach::Part,
     &S::setNecklace, Look::Clothes},
    {PlayerEvent::SetVest, "SetVest", P::kVestLabel, kEmptyLook, &P::vest, nullptr, Reach::Part, &S::setVest,
     Look::Clothes},
    {PlayerEvent::SetDownClothes, "SetDownClothes", P::kDownClothesLabel, kEmptyLook, &P::downClothes, nullptr,
     Reach::Part, &S::setDownClothes, Look::Clothes},
    {PlayerEvent::SetShoe, "SetShoe", P::kShoeLabel, kEmptyLook, &P::shoe, nullptr, Reach::Part, &S::setShoe,
     Look::Clothes},
    {PlayerEvent::SetSock, "SetSock", P::kSockLabel, kEmptyLook, &P::sock, nullptr, Reach::Part, &S::setSock,
     Look::Clothes},
    {PlayerEvent::SetBodyAndHandColor, "SetBody", P::kBodyLabel, "clothes2", &P::body, nullptr, Reach::Part,
     &S::setBody, Look::Clothes},
    {PlayerEvent::SetBackOrnament, "SetBackOrnament", P::kBackOrnamentLabel, kEmptyLook, &P::backOrnament, nullptr,
     Reach::Part, &S::setBackOrnament, Look::Clothes},
    {PlayerEvent::SetEyebrow, "SetEyebrow", P::kEyebrowLabel, "clothes2", &P::eyebrow, nullptr, Reach::Part,
     &S::setEyebrow, Look::Face},
    {PlayerEvent::SetMouth, "SetMouth", P::kMouthLabel, "clothes1", &P::mouth, nullptr, Reach::Part, &S::setMouth,
     Look::Face},
    {PlayerEvent::SetEye, "SetEye", P::kEyeLabel, "clothes1", nullptr, &P::eye, Reach::FirstElement, &S::setEye,
     Look::Face},
    {PlayerEvent::SetBlush, "SetBlush", P::kBlushLabel, "clothes1", &P::blush, nullptr, Reach::Part, &S::setBlush,
     Look::Face},
    {PlayerEvent::SetGlasses, "SetGlasses", P::kGlassesLabel, kEmptyLook, &P::glasses, nullptr, Reach::Part,
     &S::setGlasses, Look::Clothes},
    {PlayerEvent::SetLegAccessories, "SetLegAccessories", P::kLegAccessoriesLabel, kEmptyLook, &P::legAccessories,
     nullptr, Reach::Part, &S::setLegAccessories, Look::Clothes},
};

// Finds the row by linear search. Hair, the draw orders and the tattoo have no row, so asking for
// one of their events ends the program; code handling an arbitrary event must loop over the table
// itself, as SetClothEvent does.
const DUSelectPlayer::LabelSlot& DUSelectPlayer::SlotOf(PlayerEvent event) {
  // Adding or removing a row stops the build here until the count is brought in line.
  static_assert(std::size(kLabelSlots) == 18);
  for (const LabelSlot& slot : kLabelSlots)
    if (slot.event == event) return slot;
  // Only the setters below ask, each for its own slot.
  std::abort();
}

// Reads what the part displays now, not the note in playerLableData. The result is empty when the
// part has no resolver or the list of parts has no elements.
std::string DUSelectPlayer::SlotLabel(const LabelSlot& slot) const {
  if (slot.reach == Reach::Part) return LabelOf(this->*slot.part);
  const auto& parts = this->*slot.parts;
  return parts.empty() ? std::string() : LabelOf(parts.front());
}

// Shows the label on the parts the slot reaches and then notes it. Parts without a resolver are
// skipped, and the category of each resolver is kept, since a label is looked up within its
// category.
void DUSelectPlayer::SetSlotLabel(const LabelSlot& slot, const std::string& label) {
  auto show = [&label](const SpritePart& part) {
    if (Engine::SpriteResolver* resolver = part.Get()) resolver->SetCategoryAndLabel(resolver->GetCategory(), label);
  };
  // For the eyes just the first element changes, while for the upper clothes every piece gets the
  // same label, which is why SlotLabel may read the first one for all.
  switch (slot.reach) {
    case Reach::Part:
      show(this->*slot.part);
      break;
    case Reach::FirstElement:
      if (!(this->*slot.parts).empty()) show((this->*slot.parts).front());
      break;
    case Reach::EveryElement:
      for (const SpritePart& part : this->*slot.parts) show(part);
      break;
  }
  // Noted even when no part could show it, so an outfit snapshot can hold a label that Serialize,
  // reading the parts, would store as empty.
  playerLableData[slot.labelKey] = label;
}

// The undoable form of SetSlotLabel. Changing headgear from "clothes0" to "clothes3" records
// "SetHeadgear" with "clothes0", and Revocation later hands that label back to SetSlotLabel.
// Setting the label already shown records nothing, so undo has no empty steps.
void DUSelectPlayer::RevSetSlot(const LabelSlot& slot, const std::string& label) {
  const std::string current = SlotLabel(slot);
  if (current == label) return;
  AddRevocation(slot.undoName, current, Color::white(), 0);
  SetSlotLabel(slot, label);
}

// ---- reading the parts ----

std::string DUSelectPlayer::LabelOf(const SpritePart& part) {
  Engine::SpriteResolver* resolver = part.Get();
  return resolver ? resolver->GetLabel() : std::string();
}

// Gives 0 when there is no renderer, which cannot be told apart from a real order of 0.
int DUSelectPlayer::SortingOrderOf(const SpritePart& part) {
  Engine::SpriteRenderer* r = RendererOf(part);
  return r ? r->SortingOrder() : 0;
}

// White stands in for a missing renderer, and Serialize would save it as the tint.
Color DUSelectPlayer::TintOf(const SpritePart& part) {
  Engine::SpriteRenderer* r = RendererOf(part);
  return r ? r->GetColor() : Color::white();
}

// Compares the squared distance over all four channels with a squared threshold, which avoids a
// square root. Black and white of equal alpha are 3 apart; a distance exactly at the threshold
// counts as different.
bool DUSelectPlayer::ColorsDiffer(Color a, Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da >= kColorEpsilonSq;
}

// ---- plain setters ----

void DUSelectPlayer::SetHair(const std::string& label, std::int32_t index) {
  // Tested before anything is touched, so a refused index leaves the shown hair, hairIndex and the
  // noted labels as they were. With no front hairs every index is refused.
  if (index < 0 || static_cast<std::size_t>(index) >= forntHairs.size()) {
    Nimbra::Log::ErrorFormat("DUSelectPlayer: hair colour {0} is outside the {1} hair colours", index,
                             forntHairs.size());
    return;
  }
  const auto at = static_cast<std::size_t>(index);
  // Each hair colour is its own object, and the index selects which one is active. The front list
  // sets the range and the back list may be shorter: with 4 front and 2 back hairs, index 2
  // switches both back hairs off and the label goes to the front one alone.
  for (std::size_t i = 0; i < forntHairs.size(); ++i) {
    if (auto* front = forntHairs[i].Get()) front->GetSceneObject()->SetActive(i == at);
    if (i < backHairs.size())
      if (auto* back = backHairs[i].Get()) back->GetSceneObject()->SetActive(i == at);
  }
  if (auto* front = forntHairs[at].Get()) front->SetCategoryAndLabel(front->GetCategory(), label);
  if (at < backHairs.size())
    if (auto* back = backHairs[at].Get()) back->SetCategoryAndLabel(back->GetCategory(), label);
  // The index is kept twice: as a number for reading the current hair and saving, and as text in
  // playerLableData for the outfit snapshot. Both must change together.
  hairIndex = index;
  playerLableData[kHairLabel] = label;
  playerLableData[kHairIndex] = std::to_string(index);
}

void DUSelectPlayer::SetHeadgear(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetHeadgear), l); }
void DUSelectPlayer::SetEyebrow(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetEyebrow), l); }
void DUSelectPlayer::SetEye(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetEye), l); }
void DUSelectPlayer::SetMouth(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetMouth), l); }
void DUSelectPlayer::SetBlush(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetBlush), l); }
// The body's row is filed under the combined body and hand event, but this changes the body label
// alone; the hand colour needs a separate SetHandColor call.
void DUSelectPlayer::SetBody(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetBodyAndHandColor), l); }
void DUSelectPlayer::SetVest(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetVest), l); }
void DUSelectPlayer::SetDownClothes(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetDownClothes), l); }
void DUSelectPlayer::SetUpClothes(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetUpClothes), l); }
void DUSelectPlayer::SetSock(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetSock), l); }
void DUSelectPlayer::SetShoe(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetShoe), l); }
void DUSelectPlayer::SetEarrings(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetEarrings), l); }
void DUSelectPlayer::SetFaceAccessories(const std::string& l) {
  SetSlotLabel(SlotOf(PlayerEvent::SetFaceAccessories), l);
}
void DUSelectPlayer::SetNecklace(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetNecklace), l); }
void DUSelectPlayer::SetBags(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetBags), l); }
void DUSelectPlayer::SetBackOrnament(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetBackOrnament), l); }
void DUSelectPlayer::SetGlasses(const std::string& l) { SetSlotLabel(SlotOf(PlayerEvent::SetGlasses), l); }
void DUSelectPlayer::SetLegAccessories(const std::string& l) {
  SetSlotLabel(SlotOf(PlayerEvent::SetLegAccessories), l);
}

void DUSelectPlayer::SetHandColor(Color color) {
  // The last element (the eyeshadow) keeps its own tint.
  for (std::size_t i = 0; i + 1 < handAndEyeshadow.size(); ++i)
    if (auto* r = RendererOf(handAndEyeshadow[i])) r->SetColor(color);
  // Kept apart from the renderers because undo records and snapshots take the hand colour from
  // this field.
  handColor = color;
}

// The field is updated even without a renderer, since RevSetEyebrowColor compares new colours with
// it.
void DUSelectPlayer::SetEyebrowColor(Color color) {
  if (auto* r = RendererOf(eyebrow)) r->SetColor(color);
  eyebrowColor = color;
}

// Refuses text that is not a whole number and leaves the order unchanged. True means the text was
// valid, even if the part had no renderer to apply it to. The order is held by the renderer and
// has no copy in this class's label notes.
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
// Moves the vest, not the upClothes parts. Serialize stores the same order under kVestSort, and
// Deserialize brings it back through this setter.
void DUSelectPlayer::SetUpClothesSort(const std::string& order) { SetSortFromText(vest, order, "vest"); }

// ---- undoable setters ----

void DUSelectPlayer::RevSetHair(const std::string& label, std::int32_t index) {
  // Checked here as well as in SetHair, so that a refused change does not leave an undo record
  // behind.
  if (index < 0 || static_cast<std::size_t>(index) >= forntHairs.size()) {
    SetHair(label, index);  // refuses and logs
    return;
  }
  const bool known = hairIndex >= 0 && static_cast<std::size_t>(hairIndex) < forntHairs.size();
  const std::string current = known ? LabelOf(forntHairs[static_cast<std::size_t>(hairIndex)]) : std::string();
  // Hair counts as unchanged when both label and colour index match; the same style in another
  // colour is a real change and is recorded.
  if (current == label && index == hairIndex) return;
  AddRevocation("SetHair", current, Color::white(), hairIndex);
  SetHair(label, index);
}

void DUSelectPlayer::RevSetBodyAndHandColor(const std::string& label, Color color) {
  const std::string current = LabelOf(body);
  if (current == label) return;  // the same body with another colour changes nothing
  // One record holds both old values, so a single undo restores body and hands together. It must
  // be made before SetHandColor, which overwrites handColor.
  AddRevocation("SetBodyAndHandColor", current, handColor, 0);
  SetBody(label);
  SetHandColor(color);
}

void DUSelectPlayer::RevSetHeadgear(const std::string& l) { RevSetSlot(SlotOf(PlayerEvent::SetHeadgear), l); }
void DUSelectPlayer::RevSetEyebrow(const std::string& l) { RevSetSlot(SlotOf(PlayerEvent::SetEyebrow), l); }
void DUSelectPlayer::RevSetEye(const std::string& l) { RevSetSlot(SlotOf(PlayerEvent::SetEye), l); }
void DUSelectPlayer::RevSetMouth(const std::string& l) { RevSetSlot(SlotOf(PlayerEvent::SetMouth), l); }
void DUSelectPlayer::RevSetBlush(const std::string& l) { RevSetSlot(SlotOf(PlayerEvent::SetBlush), l); }
void DUSelectPlayer::RevSetVest(const std::string& l) { RevSetSlot(SlotOf(PlayerEvent::SetVest), l); }
void DUSelectPlayer::RevSetDownClothes(const std::string& l) { RevSetSlot(SlotOf(PlayerEvent::SetDownClothes), l); }
void DUSelectPlayer::RevSetUpClothes(const std::string& l) { RevSetSlot(SlotOf(PlayerEvent::SetUpClothes), l); }
void DUSelectPlayer::RevSetSock(const std::string& l) { RevSetSlot(SlotOf(PlayerEvent::SetSock), l); }
void DUSelectPlayer::RevSetShoe(const std::string& l) { RevSetSlot(SlotOf(PlayerEvent::SetShoe), l); }
void DUSelectPlayer::RevSetEarrings(const std::string& l) { RevSetSlot(SlotOf(PlayerEvent::SetEarrings), l); }
void DUSelectPlayer::RevSetFaceAccessories(const std::string& l) {
  RevSetSlot(SlotOf(PlayerEvent::SetFaceAccessories), l);
}
void DUSelectPlayer::RevSetNecklace(const std::string& l) { RevSetSlot(SlotOf(PlayerEvent::SetNecklace), l); }
void DUSelectPlayer::RevSetBags(const std::string& l) { RevSetSlot(SlotOf(PlayerEvent::SetBags), l); }
void DUSelectPlayer::RevSetBackOrnament(const std::string& l) { RevSetSlot(SlotOf(PlayerEvent::SetBackOrnament), l); }
void DUSelectPlayer::RevSetGlasses(const std::string& l) { RevSetSlot(SlotOf(PlayerEvent::SetGlasses), l); }
void DUSelectPlayer::RevSetLegAccessories(const std::string& l) {
  RevSetSlot(SlotOf(PlayerEvent::SetLegAccessories), l);
}

void DUSelectPlayer::RevSetShoeSort(const std::string& order) {
  if (!ParseDecimal(order)) {
    SetShoeSort(order);  // refuses and logs; nothing to undo
    return;
  }
  // The old order travels as text in the record's key, because Revocation passes that key to
  // SetShoeSort: an order of 7 is recorded as "7" and parsed back. Unlike the label slots there is
  // no test for an unchanged value, so setting the same order again still adds a record.
  AddRevocation("SetShoeSort", std::to_string(SortingOrderOf(shoe)), Color::white(), 0);
  SetShoeSort(order);
}

void DUSelectPlayer::RevSetUpClothesSort(const std::string& order) {
  // Text that does not parse goes to the plain setter for its error message and leaves no record.
  if (!ParseDecimal(order)) {
    SetUpClothesSort(order);
    return;
  }
  AddRevocation("SetUpClothesSort", std::to_string(SortingOrderOf(vest)), Color::white(), 0);
  SetUpClothesSort(order);
}

void DUSelectPlayer::RevSetEyebrowColor(Color color) {
  // A difference below the threshold adds no undo record, yet the colour is still applied. The
  // record needs the old field value, so it comes before the setter.
  if (ColorsDiffer(color, eyebrowColor)) AddRevocation("SetEyebrowColor", std::string(), eyebrowColor, 0);
  SetEyebrowColor(color);
}

// ---- the player's changes and their undo ----

void DUSelectPlayer::MarkAltered() {
  // Without a creator scene there is no flag to raise, and the call does nothing.
  if (PlayerCreatorScene* scene = PlayerCreatorScene::instance()) scene->alterPlayer = true;
}

// Entry point for a change by the player. What table means depends on the event: a label for hair,
// body and slots, a number as text for the draw orders. The index matters for hair alone and the
// colour for the body alone. The character is marked altered and the message is sent even if the
// value turns out to be unchanged or refused.
void DUSelectPlayer::SetClothEvent(PlayerEvent playerEvent, const std::string& table, std::optional<Color> color,
                                   std::int32_t index) {
  MarkAltered();
  switch (playerEvent) {
    case PlayerEvent::SetHair:
      RevSetHair(table, index);
      break;
    case PlayerEvent::SetBodyAndHandColor:
      // A body change that comes without a colour paints the hands black.
      RevSetBodyAndHandColor(table, color.value_or(Color::black()));
      break;
    case PlayerEvent::SetShoeSort:
      RevSetShoeSort(table);
      break;
    case PlayerEvent::SetUpClothesSort:
      RevSetUpClothesSort(table);
      break;
    case PlayerEvent::SetTattoo:  // has no effect anywhere
      break;
    default:
      // The table is searched directly rather than through SlotOf, so an event without a row is
      // ignored instead of ending the program.
      for (const LabelSlot& slot : kLabelSlots)
        if (slot.event == playerEvent) {
          RevSetSlot(slot, table);
          break;
        }
      break;
  }
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateEmptyBtn);
}

// Applies a recorded state. It goes through the plain setters, because the undoable ones would add
// a new record while one is being replayed. The names tested here must match those passed to
// AddRevocation, and an unknown name changes nothing.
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
    // Slot records carry their name in undoName, so those names must differ from each other and
    // from the ones tested above. "SetBody" lands here and changes the label without the hand
    // colour.
    for (const LabelSlot& slot : kLabelSlots)
      if (objEvent == slot.undoName) {
        SetSlotLabel(slot, key);
        break;
      }
  }
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateEmptyBtn);
}

// Builds the record that would bring back the present state for the given event name. Its fields
// must mean the same as those the undoable setters pass to AddRevocation, since Revocation reads
// either kind; fields an event does not use are white and 0.
std::optional<DuChangeClothAttributes> DUSelectPlayer::CurrentClothAttributes(const std::string& objEvent) const {
  // The same values the undoable setters record, read from the character as it is now.
  const std::string hairLabel = hairIndex >= 0 && static_cast<std::size_t>(hairIndex) < forntHairs.size()
                                    ? LabelOf(forntHairs[static_cast<std::size_t>(hairIndex)])
                                    : "";
  if (objEvent == "SetHair") return DuChangeClothAttributes(objEvent, hairLabel, Color::white(), hairIndex);
  if (objEvent == "SetBodyAndHandColor") return DuChangeClothAttributes(objEvent, LabelOf(body), handColor, 0);
  if (objEvent == "SetEyebrowColor") return DuChangeClothAttributes(objEvent, std::string(), eyebrowColor, 0);
  if (objEvent == "SetShoeSort")
    return DuChangeClothAttributes(objEvent, std::to_string(SortingOrderOf(shoe)), Color::white(), 0);
  if (objEvent == "SetUpClothesSort")
    return DuChangeClothAttributes(objEvent, std::to_string(SortingOrderOf(vest)), Color::white(), 0);
  for (const LabelSlot& slot : kLabelSlots)
    if (objEvent == slot.undoName) return DuChangeClothAttributes(objEvent, SlotLabel(slot), Color::white(), 0);
  // No value tells the caller that the name belongs to no known change.
  return std::nullopt;
}

void DUSelectPlayer::AddRevocation(const std::string& objEvent, const std::string& key, Color color,
                                   std::int32_t index) {
  // Binds the old values to this character, so that the record knows on whom to replay them.
  AddRevocation(std::make_shared<DUChangeClothRevocation>(Engine::Ref<IDUChangeClothRevocationItem>(this),
                                                          DuChangeClothAttributes(objEvent, key, color, index)));
}

void DUSelectPlayer::AddRevocation(std::shared_ptr<IDURevocation> record) {
  // All records made here pass through this overload, and its share of the ownership moves on to
  // the manager.
  DURevocationMgr::AddPlayerList(std::move(record));
}

// ---- whole looks ----

DuSuitAttributes DUSelectPlayer::GetSuitBeforeClothes() const {
  // Looks keys up with find rather than the index operator, which would insert missing keys and is
  // not allowed in a const method. A label never set comes out empty.
  auto label = [this](const char* key) {
    auto it = playerLableData.find(key);
    return it == playerLableData.end() ? std::string() : it->second;
  };
  DuSuitAttributes a;
  a.setHair = label(kHairLabel);
  // The index was noted as text by SetHair; if it is absent or does not parse, the first hair
  // colour, 0, is used.
  a.hairIndex = ParseDecimal(label(kHairIndex)).value_or(0);
  // Each row names both the key to read and the member to fill, so a new slot is included in the
  // snapshot by its table row.
  for (const LabelSlot& slot : kLabelSlots) a.*slot.suitField = label(slot.labelKey);
  a.setEyebrowColor = eyebrowColor;
  a.setHandColor = handColor;
  return a;
}

// Asks the sprite libraries to load the label for the parts a later change would show it on,
// without changing the character. Parts with no resolver or no library are passed over, and events
// with no label, such as the draw orders, do nothing.
void DUSelectPlayer::PreloadLook(PlayerEvent event, const std::string& label) const {
  auto preload = [&label](const SpritePart& part) {
    Engine::SpriteResolver* resolver = part.Get();
    if (!resolver) return;
    if (const Engine::SpriteLibraryAsset* library = resolver->Library())
      library->Preload(resolver->GetCategory(), {label});
  };
  if (event == PlayerEvent::SetHair) {
    // A negative hairIndex turns into a very large unsigned value, so the two range tests below
    // reject it as well. Hair is preloaded for the colour worn now, not for one about to be
    // chosen.
    const auto at = static_cast<std::size_t>(hairIndex);
    if (at < forntHairs.size()) preload(forntHairs[at]);
    if (at < backHairs.size()) preload(backHairs[at]);
    return;
  }
  for (const LabelSlot& slot : kLabelSlots) {
    if (slot.event != event) continue;
    // The reach cases mirror SetSlotLabel; a change to which parts show a label has to be made in
    // both.
    if (slot.reach == Reach::Part) {
      preload(this->*slot.part);
    } else if (slot.reach == Reach::FirstElement) {
      if (!(this->*slot.parts).empty()) preload((this->*slot.parts).front());
    } else {
      for (const SpritePart& part : this->*slot.parts) preload(part);
    }
    return;
  }
}

// Puts on a whole outfit with no undo record and without marking the character altered, so a
// caller that wants either must see to it. With "clothes3" and "clothes1", hair and garments get
// "clothes3" and the four facial features "clothes1". A refused hair index leaves the hair alone
// but the slots still change. Colours and draw orders are not touched.
void DUSelectPlayer::SetSuit(const std::string& clothesLabel, const std::string& faceLabel, std::int32_t index) {
  SetHair(clothesLabel, index);
  for (const LabelSlot& slot : kLabelSlots) SetSlotLabel(slot, slot.look == Look::Face ? faceLabel : clothesLabel);
}

// ---- saving ----

void DUSelectPlayer::Start() {
  Engine::Transform* t = GetTransform();
  // Taken before Load so that it can be put back afterwards.
  Engine::Transform* parent = t->Parent();
  GetSceneObject()->SetName(Nimbra::Consts::currentName);
  Load();
  // The record's parent is not used: the character stays where the scene put it.
  t->SetParent(parent, false);
  // Position and scale are set after Load, so whatever placement it applied is replaced by the
  // fixed starting one.
  t->SetLocalPosition(kStartLocalPosition);
  t->SetLocalScale({1, 1, 1});
}

// Enters the character under its name, with its template, in the player dictionary before the base
// class saves it.
void DUSelectPlayer::Save() {
  DUSerialization::AddOffSceneObject(DUSerialization::kPlayerDictionary, ObjectName(),
                                     DUSerialization::kPlayerTemplate);
  DUTransform::Save();
}

// Writes what the parts show at this moment. Keys and value types must match those Deserialize
// asks for, since a mistyped value is treated as missing there.
void DUSelectPlayer::Serialize(Engine::SaveRecord& dict) {
  const bool knownHair = hairIndex >= 0 && static_cast<std::size_t>(hairIndex) < forntHairs.size();
  // The first element speaks for all the hands, as SetHandColor gives them one colour; with an
  // empty list the remembered colour is written.
  dict.Set(kHandColor, handAndEyeshadow.empty() ? handColor : TintOf(handAndEyeshadow.front()));
  dict.Set(kEyebrowColor, TintOf(eyebrow));
  // The label is empty when hairIndex points at no front hair; the index itself is written
  // unchanged.
  dict.Set(kHairLabel, knownHair ? LabelOf(forntHairs[static_cast<std::size_t>(hairIndex)]) : std::string());
  dict.Set(kHairIndex, hairIndex);
  for (const LabelSlot& slot : kLabelSlots) dict.Set(slot.labelKey, SlotLabel(slot));
  dict.Set(kVestSort, static_cast<std::int32_t>(SortingOrderOf(vest)));
  dict.Set(kShoeSort, static_cast<std::int32_t>(SortingOrderOf(shoe)));
  dict.Set(kSpritePath, spritePath);
  DUTransform::Serialize(dict);
}

// Restores the base class first and then the look, through the plain setters, so that fields and
// noted labels are filled again and loading adds no undo records. A missing value is reported and
// the remaining ones are still read.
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
  // A sort order is read as text: written as an integer, but text holding one is accepted too.
  auto sort = [&](const char* key, PlainSetter apply) {
    // The integer becomes text because the setter takes text and parses it again: 5 goes in as
    // "5". Stored text that is not a number is refused and logged by the setter.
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
  // Label and index are applied together or not at all, because the label belongs to the hair
  // object the index selects. One error is logged even if both are absent, and it then names the
  // label.
  if (hair && index)
    SetHair(*hair, *index);
  else
    missing(hair ? kHairIndex : kHairLabel);
  for (const LabelSlot& slot : kLabelSlots) {
    if (auto text = dict.Get<std::string>(slot.labelKey))
      SetSlotLabel(slot, *text);
    else
      missing(slot.labelKey);
  }
  sort(kShoeSort, &DUSelectPlayer::SetShoeSort);
  sort(kVestSort, &DUSelectPlayer::SetUpClothesSort);
  if (auto path = dict.Get<std::string>(kSpritePath))
    spritePath = *path;
  else
    missing(kSpritePath);
}

// Resets the look to the starting one and marks the character altered. No undo records are made,
// so the previous look cannot be brought back by undo from here.
void DUSelectPlayer::DefaultData() {
  MarkAltered();
  SetHandColor(kDefaultHandColor);
  SetEyebrowColor(kDefaultEyebrowColor);
  SetHair("clothes1", 0);
  // Each slot takes its own default from the table, for example "clothes2" for the body and
  // "clothes0" for the headgear.
  for (const LabelSlot& slot : kLabelSlots) SetSlotLabel(slot, slot.defaultLabel);
  SetShoeSort(std::to_string(kDefaultShoeSort));
  SetUpClothesSort(std::to_string(kDefaultVestSort));
}
