#pragma once
// DURevocationMgr: the undo manager. Each editing screen has its own stack — the object stack of
// the main composition screen and the player stack of the character creator — holding the 10
// newest records (oldest first). The screen's undo button executes and drops the newest record;
// every push, undo and clear is announced on the plain bus so the undo buttons can enable and
// disable themselves. The stacks live for the whole run and are never saved. Main thread only.
//
// Redo: each screen also has a redo list, capped like its stack. Undoing a step puts the step's
// inverse (IDURevocation::CaptureInverse, taken just before the undo) on the redo list; redoing
// executes the newest one and puts its inverse back on the undo stack. A new change (a push from
// the game) empties the redo list, as in every editor; so does clearing the stack. The redo
// lists announce themselves with their own messages ("OnRedoAddObjectList",
// "OnRedoRemoveObjectList", "OnRedoAddPlayerList", "OnRedoRemovePlayerList"); the undo
// messages keep their meaning (a redo puts a record back on the undo stack and announces that
// push). While a step is being undone or redone, records pushed by the objects it restores
// are ignored: restoring is not a new change.
#include <cstddef>
#include <memory>
#include <vector>

#include "undo/DURedoServices.h"
#include "undo/IDURevocation.h"

class DURevocationMgr {
 public:
  /// Records each stack keeps; a push onto a full stack drops the oldest.
  static constexpr std::size_t kCapacity = 10;

  /// Pushes onto the object stack, then broadcasts "OnRevocationAddObjectList". A null record is
  /// refused with a logged error. A non-empty object redo list is emptied first.
  static void AddObjectList(std::shared_ptr<IDURevocation> record);
  /// Executes and drops the newest object record (if any), then always broadcasts
  /// "OnRevocationRemoveObjectList".
  static void RemoveObjectList();
  static int GetRevocationObjectListCount();
  /// Empties the object stack and broadcasts "OnRevocationRemoveObjectList" (and the object
  /// redo list, announced with "OnRedoRemoveObjectList").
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

  // ---- redo ----

  /// Redoes the newest undone main-screen step (if any); always broadcasts
  /// "OnRedoRemoveObjectList".
  static void RedoObjectList();
  static int GetRedoObjectListCount();
  /// Redoes the newest undone creator step (if any); always broadcasts "OnRedoRemovePlayerList".
  static void RedoPlayerList();
  static int GetRedoPlayerListCount();
  /// True while a step is being undone or redone.
  static bool Replaying();

 private:
  using Stack = std::vector<std::shared_ptr<IDURevocation>>;
  struct History;
  static History& objects();
  static History& players();
  static void Push(History& h, std::shared_ptr<IDURevocation> record);
  static void Undo(History& h);
  static void Redo(History& h);
  static void Clear(History& h);
  static void ClearRedo(History& h);
  static void Keep(History& h, IDURedoServices::Step step, IDURevocation& record);
};
