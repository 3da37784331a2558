#pragma once
// The undo records. Each holds the object to restore (RevocationItem, a weak handle: the object
// may be destroyed by another path before the record runs) and, where it has one, the state to
// restore (Attributes). A record whose object is gone does nothing when executed, with a warning.
// Each record can also make its inverse for redo (CaptureInverse, see IDURevocation.h).
#include <functional>
#include <memory>

#include "core/app/Log.h"
#include "engine/scene/Ref.h"
#include "undo/IDURevocation.h"
#include "undo/RevocationAttributes.h"
#include "undo/RevocationItems.h"
#include "undo/Trans.h"

/// A record with an item of type Item and no payload.
template <class Item>
class DURevocationOf : public IDURevocation {
 public:
  explicit DURevocationOf(Engine::Ref<Item> item) : item_(std::move(item)) {}
  const Engine::Ref<Item>& RevocationItem() const { return item_; }
  Engine::Object* RevocationSubject() const override { return dynamic_cast<Engine::Object*>(item_.Get()); }

 protected:
  /// The live item, or null after logging that it is gone.
  Item* LiveItem(const char* record) const {
    Item* item = item_.Get();
    if (!item) Nimbra::Log::WarningFormat("{0}: the object to restore no longer exists", record);
    return item;
  }

 private:
  Engine::Ref<Item> item_;
};

/// A record with an item and a payload.
template <class Item, class Payload>
class DURevocationWith : public DURevocationOf<Item> {
 public:
  DURevocationWith(Engine::Ref<Item> item, Payload attributes)
      : DURevocationOf<Item>(std::move(item)), attributes_(std::move(attributes)) {}
  const Payload& Attributes() const { return attributes_; }

 private:
  Payload attributes_;
};

/// Undo of placing or duplicating an object: the object is destroyed.
class DUInitRevocation : public DURevocationOf<IDUDraggableRevocationItem> {
 public:
  using DURevocationOf::DURevocationOf;
  void Execute() override;
  std::shared_ptr<IDURevocation> CaptureInverse() override;
};

/// Undo of a move, turn, scale or frame removal: the object goes back to the recorded Trans.
class DUDraggableRevocation : public DURevocationWith<IDUDraggableRevocationItem, Trans> {
 public:
  using DURevocationWith::DURevocationWith;
  void Execute() override;
  std::shared_ptr<IDURevocation> CaptureInverse() override;
};

/// Undo of dropping a plain draggable on the delete area.
class DURemoveRevocation : public DURevocationOf<IDUDraggableRevocationItem> {
 public:
  using DURevocationOf::DURevocationOf;
  void Execute() override;
  std::shared_ptr<IDURevocation> CaptureInverse() override;
};

/// Undo of a flip: the picture flip before it.
class DUFlipRevocation : public DURevocationWith<IDUFlipRevocationItem, DuFlipAttributes> {
 public:
  using DURevocationWith::DURevocationWith;
  void Execute() override;
  std::shared_ptr<IDURevocation> CaptureInverse() override;
};

/// Undo of choosing a background: shows the key recorded before.
class DUBackGroundRevocation : public DURevocationWith<IDUSpriteKeyRevocationItem, DUBackGroundRevocationAttributes> {
 public:
  using DURevocationWith::DURevocationWith;
  void Execute() override;
  std::shared_ptr<IDURevocation> CaptureInverse() override;
};

/// Undo of choosing or resetting a frame: shows the key recorded before.
class DUBianKuangRevocation : public DURevocationWith<IDUSpriteKeyRevocationItem, DUBackGroundRevocationAttributes> {
 public:
  using DURevocationWith::DURevocationWith;
  void Execute() override;
  std::shared_ptr<IDURevocation> CaptureInverse() override;
};

/// Undo of one slot change of the character.
class DUChangeClothRevocation : public DURevocationWith<IDUChangeClothRevocationItem, DuChangeClothAttributes> {
 public:
  using DURevocationWith::DURevocationWith;
  void Execute() override;
  std::shared_ptr<IDURevocation> CaptureInverse() override;
};

/// Undo of a suit or a random outfit: re-applies the whole recorded outfit to the creator's
/// current character, then broadcasts "UpdateToggle" and "UpdateColor". The pushing item keeps
/// one record and refills it before each push.
class DUSuitRevocation : public IDURevocation {
 public:
  /// How the record finds the creator's current character; the creator screen sets it.
  using CharacterProvider = std::function<Engine::Ref<IDUSuitTarget>()>;
  static void SetCurrentCharacterProvider(CharacterProvider provider);

  DUSuitRevocation() = default;
  DUSuitRevocation(Engine::Ref<IDURevocationItem> item, DuSuitAttributes attributes)
      : item_(std::move(item)), attributes_(std::move(attributes)) {}

  const Engine::Ref<IDURevocationItem>& RevocationItem() const { return item_; }
  void SetRevocationItem(Engine::Ref<IDURevocationItem> item) { item_ = std::move(item); }
  const DuSuitAttributes& Attributes() const { return attributes_; }
  void SetAttributes(DuSuitAttributes attributes) { attributes_ = std::move(attributes); }

  void Execute() override;
  /// The outfit worn now, as a new record (the pushing item's own record stays as it is).
  std::shared_ptr<IDURevocation> CaptureInverse() override;
  Engine::Object* RevocationSubject() const override;

 private:
  Engine::Ref<IDURevocationItem> item_;
  DuSuitAttributes attributes_;
};
