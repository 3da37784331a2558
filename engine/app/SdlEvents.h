#pragma once
// The one place SDL events enter the engine: the host polls SDL and hands every event here;
// modules (input, UI text entry, window handling) subscribe. Tests and scripts may inject.
#include <SDL.h>

#include <functional>

namespace Engine {

class SdlEvents {
 public:
  using Handler = std::function<void(const SDL_Event&)>;
  /// Handlers run in the order they were added; returns an id for RemoveHandler.
  static int AddHandler(Handler handler);
  static void RemoveHandler(int id);
  static void Dispatch(const SDL_Event& event);
};

}  // namespace Engine
