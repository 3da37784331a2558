// Keyboard shortcuts of the editing screens: which chord means what, and typing wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "input/ShortcutKeys.h"
#include "tests/support/EngineFixture.h"

namespace {

using Nimbra::Inputs::ShortcutAction;
using Nimbra::Inputs::ShortcutKeys;

// Tests keyboard shortcuts at two levels: the table asks ShortcutKeys::ActionFor directly, without
// a scene, and the fixture's tests send keys and wheel turns through Engine::Input to a living
// component. The fixture sets handlers for seven actions, and each writes a word into heard, with
// a "+" when Shift was held, so a test compares one list of words. Injected input takes effect on
// the next Step, so a press and its release each get a frame. Input and event system are global
// and are reset on both sides of every fixture test.
TEST(ShortcutKeysTable, ChordsMapToTheirActions) {
  using A = ShortcutAction;
  struct Case {
    SDL_Keycode key;
    bool ctrl, shift;
    // An empty value means that the chord does nothing.
    std::optional<A> action;
  };
  // Shift changes the meaning only where the rows say so: Ctrl+Z turns from undo into redo, and
  // the slash key needs Shift to be help. For an arrow it leaves the action alone. Ctrl counts
  // both ways: Z and D do nothing without it, and R does nothing with it.
  const Case cases[] = {
      {SDLK_z, true, false, A::Undo},           {SDLK_z, true, true, A::Redo},
      {SDLK_y, true, false, A::Redo},           {SDLK_d, true, false, A::Duplicate},
      {SDLK_DELETE, false, false, A::Delete},   {SDLK_BACKSPACE, false, false, A::Delete},
      {SDLK_LEFT, false, true, A::NudgeLeft},   {SDLK_UP, false, false, A::NudgeUp},
      {SDLK_EQUALS, false, true, A::ScaleUp},   {SDLK_KP_PLUS, false, false, A::ScaleUp},
      {SDLK_MINUS, false, false, A::ScaleDown}, {SDLK_r, false, false, A::Turn},
      {SDLK_f, false, false, A::Flip},          {SDLK_ESCAPE, false, false, A::Back},
      {SDLK_F1, false, false, A::Help},         {SDLK_SLASH, false, true, A::Help},
      {SDLK_z, false, false, std::nullopt},     {SDLK_d, false, false, std::nullopt},
      {SDLK_SLASH, false, false, std::nullopt}, {SDLK_r, true, false, std::nullopt},
      {SDLK_a, false, false, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShortcutKeys::ActionFor(c.key, c.ctrl, c.shift), c.action)
        << SDL_GetKeyName(c.key) << " ctrl=" << c.ctrl << " shift=" << c.shift;
}

class ShortcutKeysTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Engine::Input::ResetForTests();
    Engine::EventSystem::Current().Reset();
    keys = Engine::SceneObject::Create("Shortcuts")->AddComponent<ShortcutKeys>();
    // Only the first entry spells out std::pair, and the others take its type. The name is copied
    // into a string of the lambda's own, since the handler outlives this loop.
    for (auto [action, name] : {std::pair{ShortcutAction::Undo, "undo"},
                                {ShortcutAction::Redo, "redo"},
                                {ShortcutAction::Delete, "delete"},
                                {ShortcutAction::NudgeRight, "right"},
                                {ShortcutAction::ScaleUp, "bigger"},
                                {ShortcutAction::ScaleDown, "smaller"},
                                {ShortcutAction::Back, "back"}})
      keys->SetHandler(action, [this, n = std::string(name)](bool shift) { heard.push_back(n + (shift ? "+" : "")); });
  }
  void TearDown() override {
    Engine::EventSystem::Current().Reset();
    Engine::Input::ResetForTests();
    EngineFixture::TearDown();
  }
  /// Presses key with the modifiers held, then lets everything go.
  void Press(SDL_Keycode key, std::vector<SDL_Keycode> mods = {}) {
    // Modifiers go down before the key and come up after it, so the key is never seen without
    // them.
    for (SDL_Keycode m : mods) Engine::Input::InjectKey(m, true);
    Engine::Input::InjectKey(key, true);
    Step();
    Engine::Input::InjectKey(key, false);
    for (SDL_Keycode m : mods) Engine::Input::InjectKey(m, false);
    // The release has a frame to itself, so the next Press of the same key counts as a new press
    // and not as one long hold.
    Step();
  }

  ShortcutKeys* keys = nullptr;
  std::vector<std::string> heard;
};

TEST_F(ShortcutKeysTest, KeysRunTheScreensHandlersWithShiftForBiggerSteps) {
  Press(SDLK_z, {SDLK_LCTRL});
  // The right Ctrl key counts like the left one, and the Shift that makes this a redo is also
  // passed to the handler, hence "redo+".
  Press(SDLK_z, {SDLK_RCTRL, SDLK_LSHIFT});
  Press(SDLK_y, {SDLK_LCTRL});
  Press(SDLK_RIGHT);
  Press(SDLK_RIGHT, {SDLK_RSHIFT});
  Press(SDLK_DELETE);
  // R does map to an action, Turn, but SetUp gave it no handler, so the press is dropped without
  // an entry.
  Press(SDLK_r);  // no handler on this screen
  EXPECT_EQ(heard, (std::vector<std::string>{"undo", "redo+", "redo", "right", "right+", "delete"}));
}

TEST_F(ShortcutKeysTest, TheWheelScalesOnlyOverTheTarget) {
  bool over = false;
  // The lambda reads over by reference, so changing the variable moves the mouse on and off the
  // target without a new call.
  keys->SetWheelTarget([&over](Engine::Vector2) { return over; });
  // Turned while off the target: this notch is lost, not kept for when the target is reached.
  Engine::Input::InjectWheel(1);
  Step();
  over = true;
  Engine::Input::InjectWheel(1);
  Step();
  // The sign picks the action. Two notches in one frame still make a single call, so heard gets
  // one "smaller".
  Engine::Input::InjectWheel(-2);
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"bigger", "smaller"}));
}

TEST_F(ShortcutKeysTest, NothingFiresWhileTypingNorOnTheKeyThatEndsIt) {
  Engine::Canvas::SetScreenSizeOverride({1080, 1920});
  auto* canvas = Engine::SceneObject::CreateRect("Canvas");
  canvas->AddComponent<Engine::Canvas>();
  auto* field = Engine::SceneObject::CreateRect("Field", canvas->GetTransform())->AddComponent<Engine::InputField>();
  Step();
  field->ActivateInputField();
  ASSERT_TRUE(ShortcutKeys::TextEntryActive());
  // Outside a text field these two presses would log "delete" and "undo".
  Press(SDLK_BACKSPACE);
  Press(SDLK_z, {SDLK_LCTRL});
  // No Step comes between this and the Escape key, so by the time the key is read the field is
  // already inactive. The key must still be withheld, or closing a field would also leave the
  // screen.
  field->DeactivateInputField();  // as Escape or Return would
  Engine::Input::InjectKey(SDLK_ESCAPE, true);
  Step();
  Engine::Input::InjectKey(SDLK_ESCAPE, false);
  Step();
  EXPECT_TRUE(heard.empty());
  Press(SDLK_ESCAPE);  // typing is over: now Escape is a shortcut again
  EXPECT_EQ(heard, (std::vector<std::string>{"back"}));
  // The override is static and would otherwise stay in force for tests that run later in this
  // process.
  Engine::Canvas::SetScreenSizeOverride({});
}

}  // namespace
