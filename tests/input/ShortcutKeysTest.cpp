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

// Checks shortcuts at two levels: first the plain mapping from key and modifiers to action, then a
// live ShortcutKeys component fed with injected input. The fixture gives that component handlers
// that append a name to one list, and the tests compare the list with the calls they expect, order
// included. Input and the event system are shared by the whole process, so they are reset before
// and after each test.
TEST(ShortcutKeysTable, ChordsMapToTheirActions) {
  using A = ShortcutAction;
  struct Case {
    Engine::Key key;
    bool ctrl, shift;
    // Empty when the chord must mean nothing, as for Z without Ctrl.
    std::optional<A> action;
  };
  // Shift plays different parts here: it turns Ctrl+Z from undo into redo and is required for
  // Slash to mean help, yet Left with Shift is still a plain nudge. Ctrl can also cancel a
  // meaning: R turns, Ctrl+R does nothing.
  const Case cases[] = {
      {Engine::Key::Z, true, false, A::Undo},
      {Engine::Key::Z, true, true, A::Redo},
      {Engine::Key::Y, true, false, A::Redo},
      {Engine::Key::D, true, false, A::Duplicate},
      {Engine::Key::Delete, false, false, A::Delete},
      {Engine::Key::Backspace, false, false, A::Delete},
      {Engine::Key::Left, false, true, A::NudgeLeft},
      {Engine::Key::Up, false, false, A::NudgeUp},
      {Engine::Key::Equals, false, true, A::ScaleUp},
      {Engine::Key::KeypadPlus, false, false, A::ScaleUp},
      {Engine::Key::Minus, false, false, A::ScaleDown},
      {Engine::Key::R, false, false, A::Turn},
      {Engine::Key::F, false, false, A::Flip},
      {Engine::Key::Escape, false, false, A::Back},
      {Engine::Key::F1, false, false, A::Help},
      {Engine::Key::Slash, false, true, A::Help},
      {Engine::Key::Z, false, false, std::nullopt},
      {Engine::Key::D, false, false, std::nullopt},
      {Engine::Key::Slash, false, false, std::nullopt},
      {Engine::Key::R, true, false, std::nullopt},
      {Engine::Key::A, false, false, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShortcutKeys::ActionFor(c.key, c.ctrl, c.shift), c.action)
        << static_cast<int>(c.key) << " ctrl=" << c.ctrl << " shift=" << c.shift;
}

class ShortcutKeysTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Engine::Input::ResetForTests();
    Engine::EventSystem::Current().Reset();
    keys = Engine::SceneObject::Create("Shortcuts")->AddComponent<ShortcutKeys>();
    // Turn is left without a handler so that a test can press R and expect silence. A "+" after
    // the name records that the handler was told Shift was held, so Shift+Right is heard as
    // "right+".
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
  void Press(Engine::Key key, std::vector<Engine::Key> mods = {}) {
    // The modifiers go down before the key and in the same frame, so the step that sees the key
    // sees them held too. The second step lets the releases take effect before the next press.
    for (Engine::Key m : mods) Engine::Input::InjectKey(m, true);
    Engine::Input::InjectKey(key, true);
    Step();
    Engine::Input::InjectKey(key, false);
    for (Engine::Key m : mods) Engine::Input::InjectKey(m, false);
    Step();
  }

  ShortcutKeys* keys = nullptr;
  std::vector<std::string> heard;
};

TEST_F(ShortcutKeysTest, KeysRunTheScreensHandlersWithShiftForBiggerSteps) {
  Press(Engine::Key::Z, {Engine::Key::LeftCtrl});
  // Shift both selects redo and reaches the handler, hence "redo+" here but plain "redo" for
  // Ctrl+Y. The right-hand Ctrl must count like the left one.
  Press(Engine::Key::Z, {Engine::Key::RightCtrl, Engine::Key::LeftShift});
  Press(Engine::Key::Y, {Engine::Key::LeftCtrl});
  Press(Engine::Key::Right);
  Press(Engine::Key::Right, {Engine::Key::RightShift});
  Press(Engine::Key::Delete);
  Press(Engine::Key::R);  // no handler on this screen
  EXPECT_EQ(heard, (std::vector<std::string>{"undo", "redo+", "redo", "right", "right+", "delete"}));
}

TEST_F(ShortcutKeysTest, TheWheelScalesOnlyOverTheTarget) {
  bool over = false;
  // Captured by reference, so changing the local variable moves the pointer on or off the target
  // without setting it again.
  keys->SetWheelTarget([&over](Engine::Vector2) { return over; });
  Engine::Input::InjectWheel(1);
  Step();
  over = true;
  Engine::Input::InjectWheel(1);
  Step();
  // Two notches in one frame give a single "smaller": the sign picks the action and the amount
  // does not repeat it.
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
  // Without this check the silence expected below could pass merely because the field never took
  // the focus.
  ASSERT_TRUE(ShortcutKeys::TextEntryActive());
  Press(Engine::Key::Backspace);
  // Backspace and Ctrl+Z both have handlers in this fixture, so an empty list shows they were held
  // back, not unassigned.
  Press(Engine::Key::Z, {Engine::Key::LeftCtrl});
  field->DeactivateInputField();  // as Escape or Return would
  // No step runs between closing the field and this key, so the component meets Escape in a frame
  // where the field is already inactive. It must still ignore it, or the key that ends typing
  // would also leave the screen.
  Engine::Input::InjectKey(Engine::Key::Escape, true);
  Step();
  Engine::Input::InjectKey(Engine::Key::Escape, false);
  Step();
  EXPECT_TRUE(heard.empty());
  Press(Engine::Key::Escape);  // typing is over: now Escape is a shortcut again
  EXPECT_EQ(heard, (std::vector<std::string>{"back"}));
  // The override is static and would otherwise carry over into later tests.
  Engine::Canvas::SetScreenSizeOverride({});
}

}  // namespace
