#include "engine/app/SdlEvents.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {
struct HandlerList {
  int next = 1;
  std::vector<std::pair<int, SdlEvents::Handler>> handlers;
};
HandlerList& List() {
  static HandlerList list;
  return list;
}
}  // namespace

int SdlEvents::AddHandler(Handler handler) {
  auto& l = List();
  l.handlers.emplace_back(l.next, std::move(handler));
  return l.next++;
}

void SdlEvents::RemoveHandler(int id) {
  std::erase_if(List().handlers, [id](const auto& p) { return p.first == id; });
}

void SdlEvents::Dispatch(const SDL_Event& event) {
  // Copy: a handler may add or remove handlers while we walk the list.
  auto handlers = List().handlers;
  for (auto& [id, h] : handlers) h(event);
}

}  // namespace Engine
