#pragma once
// DUSelectPlayer: the dressed character of the character creator, the view of a CharacterLook.
// One scene object made of layered sprite parts (hair, face, body, clothing, accessories) whose
// looks are chosen by text labels of the sprite library, plus a skin colour, an eyebrow colour
// and two draw-order switches. The look is held in the model (look); every setter changes the
// model and then draws what changed on the parts, and the record is written from the model.
// Every change the player makes goes through SetClothEvent, which records one undo step on the
// creator's undo stack; the plain setters apply without recording (loading, suits, random
// outfits and undo itself use them). Saved as the character record under the character's ID,
// listed in "PlayerDictionary". Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SpriteLibrary.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "model/character/CharacterLook.h"
#include "model/character/CharacterSlots.h"
#include "save/DUTransform.h"
#include "undo/IDURevocation.h"
#include "undo/RevocationAttributes.h"
#include "undo/RevocationItems.h"

class DUSelectPlayer : public DUTransform,
                       public IDURevocationItem,
                       public IDUChangeClothRevocationItem,
                       public IDUSuitTarget {
 public:
  /// A layer of the character: the sprite resolver of a child object; its category is fixed
  /// by the template, the game only reads and sets the label.
  using SpritePart = Engine::Ref<Engine::SpriteResolver>;

  static constexpr Engine::Color kDefaultHandColor = CharacterDefaults::kHandColor;
  /// Where the character stands under its parent once started.
  static constexpr Engine::Vector3 kStartLocalPosition{0.0f, 5.67f, 0.0f};

  DUSelectPlayer() = default;
  DUSelectPlayer(const DUSelectPlayer&) = delete;
  DUSelectPlayer& operator=(const DUSelectPlayer&) = delete;

  // ---- sprite parts, set by the "PlayerBase" template ----
  /// The parts of every slot but hair (upClothes: front and back, which always show the same
  /// label; eye: the label is set and read on the first part only).
  std::array<std::vector<SpritePart>, kCharacterSlotCount> slotParts;
  /// Front hair, one part per hair colour (its category holds the styles in that colour).
  std::vector<SpritePart> forntHairs;
  /// Back hair, same length and order as forntHairs.
  std::vector<SpritePart> backHairs;
  /// Tinted with the skin colour, all but the last element.
  std::vector<SpritePart> handAndEyeshadow;
  /// Present in the template; nothing changes or saves it.
  SpritePart tattoo;
  /// The first part of a slot (an empty handle when it has none).
  const SpritePart& PartOf(CharacterSlot slot) const;

  // ---- state: the model, and the names the rest of the game reads it by ----
  CharacterLook look;
  /// The snapshot picture as its record names it (see SavedPicturePath); empty until the first
  /// snapshot.
  std::string& spritePath = look.spritePath;
  const Engine::Color& eyebrowColor = look.eyebrowColor;
  const Engine::Color& handColor = look.handColor;
  /// The active hair colour: index into forntHairs and backHairs.
  const std::int32_t& hairIndex = look.hairIndex;
  /// The current label of every slot by label key, plus "hairIndex" as decimal text (only the
  /// slots set since the character was made).
  std::map<std::string, std::string> playerLableData;

  // ---- plain setters: apply and remember in playerLableData; no undo record, no message ----
  /// Shows label in the slot (hair: in the current colour).
  void SetSlotLabel(CharacterSlot slot, const std::string& label) override;
  /// Shows hair label in colour index (the parts of other colours are hidden). An index
  /// outside the hair arrays is refused with a logged error.
  void SetHair(const std::string& label, std::int32_t index) override;
  void SetHeadgear(const std::string& l) { SetSlotLabel(CharacterSlot::Headgear, l); }
  void SetEyebrow(const std::string& l) { SetSlotLabel(CharacterSlot::Eyebrow, l); }
  void SetEye(const std::string& l) { SetSlotLabel(CharacterSlot::Eye, l); }
  void SetMouth(const std::string& l) { SetSlotLabel(CharacterSlot::Mouth, l); }
  void SetBlush(const std::string& l) { SetSlotLabel(CharacterSlot::Blush, l); }
  void SetBody(const std::string& l) { SetSlotLabel(CharacterSlot::Body, l); }
  void SetVest(const std::string& l) { SetSlotLabel(CharacterSlot::Vest, l); }
  void SetDownClothes(const std::string& l) { SetSlotLabel(CharacterSlot::DownClothes, l); }
  void SetUpClothes(const std::string& l) { SetSlotLabel(CharacterSlot::UpClothes, l); }
  void SetSock(const std::string& l) { SetSlotLabel(CharacterSlot::Sock, l); }
  void SetShoe(const std::string& l) { SetSlotLabel(CharacterSlot::Shoe, l); }
  void SetEarrings(const std::string& l) { SetSlotLabel(CharacterSlot::Earrings, l); }
  void SetFaceAccessories(const std::string& l) { SetSlotLabel(CharacterSlot::FaceAccessories, l); }
  void SetNecklace(const std::string& l) { SetSlotLabel(CharacterSlot::Necklace, l); }
  void SetBags(const std::string& l) { SetSlotLabel(CharacterSlot::Bags, l); }
  void SetBackOrnament(const std::string& l) { SetSlotLabel(CharacterSlot::BackOrnament, l); }
  void SetGlasses(const std::string& l) { SetSlotLabel(CharacterSlot::Glasses, l); }
  void SetLegAccessories(const std::string& l) { SetSlotLabel(CharacterSlot::LegAccessories, l); }
  /// Tints every element of handAndEyeshadow but the last, and remembers the colour.
  void SetHandColor(Engine::Color color) override;
  /// Tints the eyebrow and remembers the colour.
  void SetEyebrowColor(Engine::Color color) override;
  /// Sorting order of the shoe part from decimal text (other text is refused, logged).
  void SetShoeSort(const std::string& order);
  /// Sorting order of the vest part from decimal text (other text is refused, logged).
  void SetUpClothesSort(const std::string& order);

  // ---- undoable setters: compare, record the previous value, apply ----
  /// A label slot other than hair and body: a new label records (undo name, previous label).
  void RevSetSlot(CharacterSlot slot, const std::string& label);
  /// A change of label or colour index records ("SetHair", previous label, white, previous index).
  void RevSetHair(const std::string& label, std::int32_t index);
  /// Only a new body label counts: records the previous label and skin colour, then sets both.
  void RevSetBodyAndHandColor(const std::string& label, Engine::Color color);
  /// Always records the previous order, then sets the new one.
  void RevSetShoeSort(const std::string& order);
  void RevSetUpClothesSort(const std::string& order);
  /// Records the previous colour when the new one differs; always applies the colour.
  void RevSetEyebrowColor(Engine::Color color);
  /// Gives the item label of a recolourable slot the colour (none: back to its authored
  /// colours) and redraws the slot when it shows that item. No undo record, no message.
  void SetItemColor(CharacterSlot slot, const std::string& label, std::optional<Engine::Color> color);
  /// The player's colour for the item the slot shows (none: "reset colour"): marks the
  /// character changed and, when the colour differs from the item's current one, records it
  /// (one undo step) and applies it. The empty look takes no colour.
  void RevSetItemColor(CharacterSlot slot, std::optional<Engine::Color> color);
  /// The undo name of a change of item colour: "SetItemColor:" + slot setter + ":" + label.
  static std::string ItemColorEvent(CharacterSlot slot, const std::string& label);

  /// The one entry for a change the player makes: marks the character changed, runs the
  /// undoable setter of playerEvent with table as the new label (or draw order), index for
  /// hair and color (black when none) for the body, then broadcasts "UpdateEmptyBtn".
  void SetClothEvent(PlayerEvent playerEvent, const std::string& table, std::optional<Engine::Color> color = {},
                     std::int32_t index = 0);

  /// Applies an undo record with the plain setters, then broadcasts "UpdateEmptyBtn".
  void Revocation(const std::string& objEvent, const std::string& key, Engine::Color color,
                  std::int32_t index) override;
  /// For redo: what a change record of objEvent would hold to put the character back as it is
  /// now (label, colour, hair index); none for an unknown event.
  std::optional<DuChangeClothAttributes> CurrentClothAttributes(const std::string& objEvent) const override;
  /// For redo: the outfit worn now (GetSuitBeforeClothes).
  std::optional<DuSuitAttributes> CurrentSuit() const override { return GetSuitBeforeClothes(); }
  /// Wraps the values in a change record about this character and pushes it.
  void AddRevocation(const std::string& objEvent, const std::string& key, Engine::Color color, std::int32_t index);
  /// Appends record to the creator's undo stack.
  void AddRevocation(std::shared_ptr<IDURevocation> record) override;

  /// The outfit now worn (labels from playerLableData, both colours); draw orders excluded.
  DuSuitAttributes GetSuitBeforeClothes() const;
  /// A whole look without undo: the clothing slots (and hair in colour index) to clothesLabel,
  /// the face to faceLabel.
  void SetSuit(const std::string& clothesLabel, const std::string& faceLabel, std::int32_t index);
  /// Puts on a whole look (every slot, both colours, draw orders, picture path) without undo.
  void ApplyLook(const CharacterLook& look);
  /// Starts decoding, on the engine's worker, the pictures the slot of event would show for
  /// label (hair: in the current colour), so that choosing it later shows it at once. Events
  /// without a label slot (draw orders, tattoo) preload nothing.
  void PreloadLook(PlayerEvent event, const std::string& label) const;

  // ---- saving ----
  /// Lists the character in "PlayerDictionary" as "PlayerBase", then stores its record.
  void Save() override;
  /// The character keys written from the model, then the transform keys.
  void Serialize(Engine::SaveRecord& dict) override;
  void Deserialize(const Engine::SaveRecord& dict) override;
  /// Marks the character changed and puts on the look of a new character.
  void DefaultData() override;

  /// The label a part shows now (empty for a missing part).
  static std::string LabelOf(const SpritePart& part);
  /// The sorting order of a part's renderer (0 for a missing part).
  static int SortingOrderOf(const SpritePart& part);
  /// The tint of a part's renderer (white for a missing part).
  static Engine::Color TintOf(const SpritePart& part);
  /// True when the two colours differ by the game's colour tolerance.
  static bool ColorsDiffer(Engine::Color a, Engine::Color b) { return CharacterColorsDiffer(a, b); }

 protected:
  /// Names the object with the current character ID, loads its record (or the defaults) and
  /// stands it at its place under the parent it had.
  void Start() override;

 private:
  /// Shows a recolourable slot's parts in the colour of the item they show: the tintable twin
  /// multiplied by the colour, or the authored pictures untinted.
  void DrawItemColor(CharacterSlot slot);
  void SetShoeSortOrder(std::int32_t order);
  void SetVestSortOrder(std::int32_t order);
  /// The undoable setter of a draw order: records the previous order, then sets the new one.
  void RevSetSort(const char* undoName, const std::string& order, std::int32_t current,
                  void (DUSelectPlayer::*apply)(const std::string&));
  static void MarkAltered();
};
