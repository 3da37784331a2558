#pragma once
// DUSelectPlayer: the dressed character of the character creator. One scene object made of
// layered sprite parts (hair, face, body, clothing, accessories) whose looks are chosen by text
// labels of the sprite library, plus a skin colour, an eyebrow colour and two draw-order
// switches. Every change the player makes goes through SetClothEvent, which records one undo
// step on the creator's undo stack; the plain setters apply without recording (loading, suits,
// random outfits and undo itself use them). Saved as the character record under the
// character's ID, listed in "PlayerDictionary". Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "creator/character/PlayerEvent.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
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

  // ---- label keys (playerLableData and the record) ----
  static constexpr const char* kHairLabel = "hairLabel";
  static constexpr const char* kHairIndex = "hairIndex";
  static constexpr const char* kHeadgearLabel = "headgearLabel";
  static constexpr const char* kEarringsLabel = "earringsLabel";
  static constexpr const char* kFaceAccessoriesLabel = "faceAccessoriesLabel";
  static constexpr const char* kBagsLabel = "bagsLabel";
  static constexpr const char* kUpClothesLabel = "upClothesLabel";
  static constexpr const char* kNecklaceLabel = "necklaceLabel";
  static constexpr const char* kVestLabel = "vestLabel";
  static constexpr const char* kDownClothesLabel = "downClothesLabel";
  static constexpr const char* kShoeLabel = "shoeLabel";
  static constexpr const char* kSockLabel = "sockLabel";
  static constexpr const char* kBodyLabel = "bodyLabel";
  static constexpr const char* kBackOrnamentLabel = "backOrnamentLabel";
  static constexpr const char* kEyebrowLabel = "eyebrowLabel";
  static constexpr const char* kMouthLabel = "mouthLabel";
  static constexpr const char* kEyeLabel = "eyeLabel";
  static constexpr const char* kBlushLabel = "blushLabel";
  static constexpr const char* kGlassesLabel = "glassesLabel";
  static constexpr const char* kLegAccessoriesLabel = "legAccessoriesLabel";
  // ---- other record keys ----
  static constexpr const char* kHandColor = "handColor";
  static constexpr const char* kEyebrowColor = "eyebrowColor";
  static constexpr const char* kVestSort = "vestSort";
  static constexpr const char* kShoeSort = "shoeSort";
  static constexpr const char* kSpritePath = "spritePath";

  // ---- defaults of a new character ----
  static constexpr Engine::Color kDefaultHandColor{0.973f, 0.92f, 0.914f, 1.0f};
  static constexpr Engine::Color kDefaultEyebrowColor{0.0f, 0.0f, 0.0f, 1.0f};
  static constexpr int kDefaultShoeSort = 66;
  static constexpr int kDefaultVestSort = 64;
  /// Where the character stands under its parent once started.
  static constexpr Engine::Vector3 kStartLocalPosition{0.0f, 5.67f, 0.0f};
  /// Two colours differ when the sum of their squared channel differences reaches this.
  static constexpr float kColorEpsilonSq = 9.9999994e-11f;

  // ---- sprite parts, set by the "PlayerBase" template ----
  SpritePart headgear;
  /// Front hair, one part per hair colour (its category holds the styles in that colour).
  std::vector<SpritePart> forntHairs;
  /// Back hair, same length and order as forntHairs.
  std::vector<SpritePart> backHairs;
  SpritePart earrings, faceAccessories, bags;
  /// Tinted with the skin colour, all but the last element.
  std::vector<SpritePart> handAndEyeshadow;
  /// Coat or dress; every element always shows the same label.
  std::vector<SpritePart> upClothes;
  SpritePart necklace, vest, downClothes, shoe, sock, body, backOrnament, mouth;
  /// Eyes; the label is set and read on the first element only.
  std::vector<SpritePart> eye;
  SpritePart blush, eyebrow, glasses, legAccessories;
  /// Present in the template; nothing changes or saves it.
  SpritePart tattoo;

  // ---- state ----
  /// The snapshot picture as its record names it (see SavedPicturePath); empty until the first
  /// snapshot.
  std::string spritePath;
  Engine::Color eyebrowColor = Engine::Color::white();
  Engine::Color handColor = Engine::Color::white();
  /// The current label of every slot by label key, plus "hairIndex" as decimal text.
  std::map<std::string, std::string> playerLableData;
  /// The active hair colour: index into forntHairs and backHairs.
  std::int32_t hairIndex = 0;

  // ---- plain setters: apply and remember in playerLableData; no undo record, no message ----
  /// Shows hair label in colour index (the parts of other colours are hidden). An index
  /// outside the hair arrays is refused with a logged error.
  void SetHair(const std::string& label, std::int32_t index) override;
  void SetHeadgear(const std::string& label) override;
  void SetEyebrow(const std::string& label) override;
  /// Sets the first element of eye.
  void SetEye(const std::string& label) override;
  void SetMouth(const std::string& label) override;
  void SetBlush(const std::string& label) override;
  void SetBody(const std::string& label) override;
  void SetVest(const std::string& label) override;
  void SetDownClothes(const std::string& label) override;
  /// Sets every element of upClothes.
  void SetUpClothes(const std::string& label) override;
  void SetSock(const std::string& label) override;
  void SetShoe(const std::string& label) override;
  void SetEarrings(const std::string& label) override;
  void SetFaceAccessories(const std::string& label) override;
  void SetNecklace(const std::string& label) override;
  void SetBags(const std::string& label) override;
  void SetBackOrnament(const std::string& label) override;
  void SetGlasses(const std::string& label) override;
  void SetLegAccessories(const std::string& label) override;
  /// Tints every element of handAndEyeshadow but the last, and remembers the colour.
  void SetHandColor(Engine::Color color) override;
  /// Tints the eyebrow and remembers the colour.
  void SetEyebrowColor(Engine::Color color) override;
  /// Sorting order of the shoe part from decimal text (other text is refused, logged).
  void SetShoeSort(const std::string& order);
  /// Sorting order of the vest part from decimal text (other text is refused, logged).
  void SetUpClothesSort(const std::string& order);

  // ---- undoable setters: compare, record the previous value, apply ----
  /// A change of label or colour index records ("SetHair", previous label, white, previous index).
  void RevSetHair(const std::string& label, std::int32_t index);
  void RevSetHeadgear(const std::string& label);
  void RevSetEyebrow(const std::string& label);
  void RevSetEye(const std::string& label);
  void RevSetMouth(const std::string& label);
  void RevSetBlush(const std::string& label);
  /// Only a new body label counts: records the previous label and skin colour, then sets both.
  void RevSetBodyAndHandColor(const std::string& label, Engine::Color color);
  void RevSetVest(const std::string& label);
  void RevSetDownClothes(const std::string& label);
  void RevSetUpClothes(const std::string& label);
  void RevSetSock(const std::string& label);
  void RevSetShoe(const std::string& label);
  void RevSetEarrings(const std::string& label);
  void RevSetFaceAccessories(const std::string& label);
  void RevSetNecklace(const std::string& label);
  void RevSetBags(const std::string& label);
  void RevSetBackOrnament(const std::string& label);
  void RevSetGlasses(const std::string& label);
  void RevSetLegAccessories(const std::string& label);
  /// Always records the previous order, then sets the new one.
  void RevSetShoeSort(const std::string& order);
  void RevSetUpClothesSort(const std::string& order);
  /// Records the previous colour when the new one differs; always applies the colour.
  void RevSetEyebrowColor(Engine::Color color);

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
  /// Starts decoding, on the engine's worker, the pictures the slot of event would show for
  /// label (hair: in the current colour), so that choosing it later shows it at once. Events
  /// without a label slot (draw orders, tattoo) preload nothing.
  void PreloadLook(PlayerEvent event, const std::string& label) const;

  // ---- saving ----
  /// Lists the character in "PlayerDictionary" as "PlayerBase", then stores its record.
  void Save() override;
  /// Colours, labels (read from the parts), draw orders, "spritePath", then the transform keys.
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
  static bool ColorsDiffer(Engine::Color a, Engine::Color b);

 protected:
  /// Names the object with the current character ID, loads its record (or the defaults) and
  /// stands it at its place under the parent it had.
  void Start() override;

 private:
  /// One label slot of the character (everything but hair): its event, undo name, label key,
  /// default, parts and place in the outfit snapshot. The table in DUSelectPlayer.cpp lists
  /// the 18 slots in record order; setters, undo, record, snapshot and defaults all read it.
  struct LabelSlot;
  static const LabelSlot kLabelSlots[];
  static const LabelSlot& SlotOf(PlayerEvent event);
  /// The label the slot's part shows now (the first element for arrays).
  std::string SlotLabel(const LabelSlot& slot) const;
  /// Plain setter of a slot: the label on its part(s), remembered in playerLableData.
  void SetSlotLabel(const LabelSlot& slot, const std::string& label);
  /// Compare-record-apply for a label slot (everything but hair and body).
  void RevSetSlot(const LabelSlot& slot, const std::string& label);
  static bool SetSortFromText(const SpritePart& part, const std::string& order, const char* what);
  static void MarkAltered();
};
