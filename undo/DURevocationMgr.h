#pragma once
// DURevocationMgr: the undo manager. Each editing screen has its own stack — the object stack of
// the main composition screen and the player stack of the character creator — holding the 10
// newest records (oldest first). The screen's undo button executes and drops the newest record;
// every push, undo and clear is announced on the plain bus so the undo buttons can enable and
// disable themselves. The stacks live for the whole run and are never saved. Main thread only.
#include <cstddef>
#include <memory>
#include <vector>

#include "undo/IDURevocation.h"

class DURevocationMgr {
 public:
  /// Records each stack keeps; a push onto a full stack drops the oldest.
  static constexpr std::size_t kCapacity = 10;

  /// Pushes onto the object stack, then broadcasts "OnRevocationAddObjectList". A null record is
  /// refused with a logged error.
  static void AddObjectList(std::shared_ptr<IDURevocation> record);
  /// Executes and drops the newest object record (if any), then always broadcasts
  /// "OnRevocationRemoveObjectList".
  static void RemoveObjectList();
  static int GetRevocationObjectListCount();
  /// Empties the object stack and broadcasts "OnRevocationRemoveObjectList".
  static void ClearObjectList();

  /// The same four for the creator's stack, with the "...PlayerList" messages.
  static void AddPlayerList(std::shared_ptr<IDURevocation> record);
  static void RemovePlayerList();
  /// The newest record of the player stack, or null when it is empty.
  static std::shared_ptr<IDURevocation> GetRevocationPlayerLastItem();
  static int GetRevocationPlayerListCount();
  static void ClearPlayerList();

  /// ClearObjectList, then ClearPlayerList.
  static void ClearAllList();

 private:
  using Stack = std::vector<std::shared_ptr<IDURevocation>>;
  static Stack& objectList();
  static Stack& playerList();
  static void Push(Stack& stack, std::shared_ptr<IDURevocation> record, const char* message);
  static void Undo(Stack& stack, const char* message);
};
