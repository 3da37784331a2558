/*
 * Keeps an undo stack and a redo list for each of two screens and moves steps between them. The
 * public calls pick a history and pass it to shared code, so both screens follow the same rules. A
 * step asks its record for an inverse, runs the record, and puts the inverse on the opposite list,
 * while broadcasts tell listeners that a list changed. One replay counter covers both screens:
 * while a step runs, new records are ignored and no other step can start.
 */
#include "undo/DURevocationMgr.h"

#include <exception>

#include "core/app/Log.h"
#include "core/bus/MessagerCenter.h"
#include "undo/RedoRevocations.h"

using Nimbra::MessagerCenter;
namespace Messages = Nimbra::Messages;

/// One screen's undo stack and redo list with their messages.
struct DURevocationMgr::History {
  IDURedoServices::Screen screen;
  const char* added;
  const char* removed;
  const char* redoAdded;
  const char* redoRemoved;
  Stack undo;
  Stack redo;
};

namespace {

// Shared by both histories, so a record running on one screen also blocks pushes on the other.
int& ReplayDepth() {
  static int depth = 0;
  return depth;
}

IDURedoServices*& Services() {
  static IDURedoServices* services = nullptr;
  return services;
}

/// Appends, dropping the oldest entry of a full list.
void Append(std::vector<std::shared_ptr<IDURevocation>>& list, std::shared_ptr<IDURevocation> record) {
  if (list.size() >= DURevocationMgr::kCapacity) list.erase(list.begin());
  list.push_back(std::move(record));
}

/// Removes the entry at index — or, when running the record changed the list, the newest
/// entry holding that record (the same record object may sit lower in the list too).
void EraseTaken(std::vector<std::shared_ptr<IDURevocation>>& list, std::size_t index,
                const std::shared_ptr<IDURevocation>& record) {
  if (index < list.size() && list[index] == record) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return;
  }
  // The test comes before the decrement, so a list of three is searched at 2, 1, 0. If the record
  // emptied the list while running, nothing matches and nothing is removed.
  for (std::size_t i = list.size(); i-- > 0;) {
    if (list[i] == record) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

/// Runs a record inside the replay guard; a broken record must not jam the buttons.
void Run(IDURevocation& record, const char* what) {
  ++ReplayDepth();
  try {
    record.Execute();
  } catch (const std::exception& e) {
    // The error is logged and goes no further, so the counter drops again and the caller carries
    // on as if the step had run.
    Nimbra::Log::ErrorFormat("DURevocationMgr: {0} failed: {1}", what, e.what());
  }
  --ReplayDepth();
}

// Has to be called before the record runs, while the state to return to still exists. Null means
// the step cannot be reversed; a failure here counts as the same.
std::shared_ptr<IDURevocation> Inverse(IDURevocation& record) {
  try {
    return record.CaptureInverse();
  } catch (const std::exception& e) {
    Nimbra::Log::ErrorFormat("DURevocationMgr: could not prepare redo: {0}", e.what());
    return nullptr;
  }
}

}  // namespace

IDURedoServices* IDURedoServices::Installed() { return Services(); }
void IDURedoServices::Install(IDURedoServices* services) { Services() = services; }

DURevocationMgr::History& DURevocationMgr::objects() {
  static History h{IDURedoServices::Screen::Objects,
                   Messages::OnRevocationAddObjectList,
                   Messages::OnRevocationRemoveObjectList,
                   Messages::OnRedoAddObjectList,
                   Messages::OnRedoRemoveObjectList,
                   {},
                   {}};
  return h;
}

DURevocationMgr::History& DURevocationMgr::players() {
  static History h{IDURedoServices::Screen::Player,
                   Messages::OnRevocationAddPlayerList,
                   Messages::OnRevocationRemovePlayerList,
                   Messages::OnRedoAddPlayerList,
                   Messages::OnRedoRemovePlayerList,
                   {},
                   {}};
  return h;
}

bool DURevocationMgr::Replaying() { return ReplayDepth() > 0; }

// A refused or ignored record returns before the redo list is touched, so it costs the player no
// redo steps.
void DURevocationMgr::Push(History& h, std::shared_ptr<IDURevocation> record) {
  if (!record) {
    Nimbra::Log::Error("DURevocationMgr: refused an empty undo record");
    return;
  }
  if (Replaying()) {
    Nimbra::Log::Debug("DURevocationMgr: ignored a record pushed while a step was being undone or redone");
    return;
  }
  // A new change makes the undone steps outdated. With A and B done and B undone, pushing C leaves
  // A, C to undo and nothing to redo.
  ClearRedo(h);
  Append(h.undo, std::move(record));
  MessagerCenter<>::Broadcast(h.added);
}

void DURevocationMgr::Undo(History& h) {
  if (!h.undo.empty() && !Replaying()) {
    // Keep the record alive and remember its place: the same record object may also sit lower
    // in the stack (a suit item pushes one record again and again), and only this entry goes.
    const std::size_t index = h.undo.size() - 1;
    const std::shared_ptr<IDURevocation> record = h.undo[index];
    std::shared_ptr<IDURevocation> inverse = Inverse(*record);
    // The entry stays on the stack while its record runs, so code called from the record still
    // counts it; it is removed afterwards.
    Run(*record, "undo");
    EraseTaken(h.undo, index, record);
    if (inverse) {
      Append(h.redo, std::move(inverse));
      MessagerCenter<>::Broadcast(h.redoAdded);
    } else {
      // What lies beyond this step can no longer be replayed onto the right state.
      ClearRedo(h);
    }
    Keep(h, IDURedoServices::Step::Undone, *record);
  }
  // Sent even when nothing was undone, because the stack was empty or a step was already running,
  // so listeners should read the count rather than subtract one.
  MessagerCenter<>::Broadcast(h.removed);
}

void DURevocationMgr::Redo(History& h) {
  if (!h.redo.empty() && !Replaying()) {
    const std::shared_ptr<IDURevocation> record = h.redo.back();
    // Unlike undo, the entry is taken off before it runs.
    h.redo.pop_back();
    std::shared_ptr<IDURevocation> inverse = Inverse(*record);
    Run(*record, "redo");
    if (inverse) {
      // Goes through Append rather than Push, which would ignore it during a replay and otherwise
      // clear the redo steps that are left. Without an inverse the redone step simply cannot be
      // undone again.
      Append(h.undo, std::move(inverse));
      MessagerCenter<>::Broadcast(h.added);
    }
    Keep(h, IDURedoServices::Step::Redone, *record);
  }
  MessagerCenter<>::Broadcast(h.redoRemoved);
}

void DURevocationMgr::Keep(History& h, IDURedoServices::Step step, IDURevocation& record) {
  // A redone step is offered to the services in every case, an undone one just when its record
  // asks for it.
  if (step == IDURedoServices::Step::Undone && !record.StoresWhenUndone()) return;
  if (IDURedoServices* services = IDURedoServices::Installed()) {
    try {
      services->KeepChange(h.screen, step, record);
    } catch (const std::exception& e) {
      // The step has already been applied and the lists updated, so a failure to store it is
      // logged and does not take it back.
      Nimbra::Log::ErrorFormat("DURevocationMgr: could not keep the change: {0}", e.what());
    }
  }
}

void DURevocationMgr::ClearRedo(History& h) {
  // An empty list sends no message, so ordinary pushes do not announce a redo change each time.
  if (h.redo.empty()) return;
  h.redo.clear();
  MessagerCenter<>::Broadcast(h.redoRemoved);
}

void DURevocationMgr::Clear(History& h) {
  h.undo.clear();
  ClearRedo(h);
  // The lookup is dropped once all four lists are empty; clearing one screen leaves it alone while
  // the other still has steps.
  if (objects().undo.empty() && objects().redo.empty() && players().undo.empty() && players().redo.empty())
    DUPlacedLookup::Forget();
  MessagerCenter<>::Broadcast(h.removed);
}

void DURevocationMgr::AddObjectList(std::shared_ptr<IDURevocation> record) { Push(objects(), std::move(record)); }
void DURevocationMgr::RemoveObjectList() { Undo(objects()); }
int DURevocationMgr::GetRevocationObjectListCount() { return static_cast<int>(objects().undo.size()); }
void DURevocationMgr::ClearObjectList() { Clear(objects()); }

void DURevocationMgr::AddPlayerList(std::shared_ptr<IDURevocation> record) { Push(players(), std::move(record)); }
void DURevocationMgr::RemovePlayerList() { Undo(players()); }

// Returns the newest record without removing it, or null when there is nothing to undo.
std::shared_ptr<IDURevocation> DURevocationMgr::GetRevocationPlayerLastItem() {
  return players().undo.empty() ? nullptr : players().undo.back();
}

int DURevocationMgr::GetRevocationPlayerListCount() { return static_cast<int>(players().undo.size()); }
void DURevocationMgr::ClearPlayerList() { Clear(players()); }

// The second call finds the first screen already empty, so the shared placed-object lookup is
// forgotten by then at the latest.
void DURevocationMgr::ClearAllList() {
  ClearObjectList();
  ClearPlayerList();
}

void DURevocationMgr::RedoObjectList() { Redo(objects()); }
int DURevocationMgr::GetRedoObjectListCount() { return static_cast<int>(objects().redo.size()); }
void DURevocationMgr::RedoPlayerList() { Redo(players()); }
int DURevocationMgr::GetRedoPlayerListCount() { return static_cast<int>(players().redo.size()); }
