#pragma once
// A small headless display (SDL's dummy driver, software renderer) for the commands that draw a
// character, closed when it goes.
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"

namespace Tinselle {

class HeadlessDisplay {
 public:
  HeadlessDisplay() : ok_(Engine::Display::OpenHeadless()) {}
  ~HeadlessDisplay() {
    Engine::SceneManager::UnloadAll();
    if (ok_) Engine::Display::CloseHeadless();
  }
  HeadlessDisplay(const HeadlessDisplay&) = delete;
  HeadlessDisplay& operator=(const HeadlessDisplay&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace Tinselle
