#include "undo/DURevocationMgr.h"

#include <exception>

#include "core/app/Log.h"
#include "core/bus/MessagerCenter.h"

using Nimbra::MessagerCenter;
namespace Messages = Nimbra::Messages;

DURevocationMgr::Stack& DURevocationMgr::objectList() {
  static Stack stack;
  return stack;
}

DURevocationMgr::Stack& DURevocationMgr::playerList() {
  static Stack stack;
  return stack;
}

void DURevocationMgr::Push(Stack& stack, std::shared_ptr<IDURevocation> record, const char* message) {
  if (!record) {
    Nimbra::Log::Error("DURevocationMgr: refused an empty undo record");
    return;
  }
  if (stack.size() >= kCapacity) stack.erase(stack.begin());
  stack.push_back(std::move(record));
  MessagerCenter<>::Broadcast(message);
}

void DURevocationMgr::Undo(Stack& stack, const char* message) {
  if (!stack.empty()) {
    // Keep the record alive and remember its place: the same record object may also sit lower
    // in the stack (a suit item pushes one record again and again), and only this entry goes.
    const std::size_t index = stack.size() - 1;
    const std::shared_ptr<IDURevocation> record = stack[index];
    try {
      record->Execute();
    } catch (const std::exception& e) {
      // A broken record must not jam the undo button; it is dropped like any other.
      Nimbra::Log::ErrorFormat("DURevocationMgr: undo failed: {0}", e.what());
    }
    if (index < stack.size() && stack[index] == record) {
      stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
      for (std::size_t i = stack.size(); i-- > 0;) {
        if (stack[i] == record) {
          stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
      }
    }
  }
  MessagerCenter<>::Broadcast(message);
}

void DURevocationMgr::AddObjectList(std::shared_ptr<IDURevocation> record) {
  Push(objectList(), std::move(record), Messages::OnRevocationAddObjectList);
}

void DURevocationMgr::RemoveObjectList() { Undo(objectList(), Messages::OnRevocationRemoveObjectList); }

int DURevocationMgr::GetRevocationObjectListCount() { return static_cast<int>(objectList().size()); }

void DURevocationMgr::ClearObjectList() {
  objectList().clear();
  MessagerCenter<>::Broadcast(Messages::OnRevocationRemoveObjectList);
}

void DURevocationMgr::AddPlayerList(std::shared_ptr<IDURevocation> record) {
  Push(playerList(), std::move(record), Messages::OnRevocationAddPlayerList);
}

void DURevocationMgr::RemovePlayerList() { Undo(playerList(), Messages::OnRevocationRemovePlayerList); }

std::shared_ptr<IDURevocation> DURevocationMgr::GetRevocationPlayerLastItem() {
  return playerList().empty() ? nullptr : playerList().back();
}

int DURevocationMgr::GetRevocationPlayerListCount() { return static_cast<int>(playerList().size()); }

void DURevocationMgr::ClearPlayerList() {
  playerList().clear();
  MessagerCenter<>::Broadcast(Messages::OnRevocationRemovePlayerList);
}

void DURevocationMgr::ClearAllList() {
  ClearObjectList();
  ClearPlayerList();
}
