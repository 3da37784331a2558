// Toggles and their groups, sliders, dropdowns and input fields, driven by taps and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/SdlEvents.h"
#include "engine/scene/SceneModel.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGeometry.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Vector2;

// Drives real controls the way a user would and compares their state with the events they raised.
// Each test builds its controls with Box, adds listeners that append to a vector, then taps, drags
// or types. Pointer gestures go through the event system and take a frame per event, while Key and
// Type dispatch an SDL event at once without stepping a frame. The dropdown and input field
// fixtures build on this one and have their control ready before the test starts.
class ControlsTest : public Testing::UiFixture {
 protected:
  // Reads the laid-out rectangle, so that objects whose position the test does not know, such as
  // the rows of an open dropdown, can be tapped too.
  static Vector2 CentreOf(const Engine::SceneObject* o) {
    return Engine::UiGeometry::ScreenRect(*o->GetRectTransform()).center();
  }
  // Sends only the key press, with no release after it.
  static void Key(SDL_Keycode key, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    Engine::SdlEvents::Dispatch(e);
  }
  // The event holds its text in a fixed buffer and SDL_strlcpy cuts what does not fit, so pass
  // short pieces and call again for more.
  static void Type(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    Engine::SdlEvents::Dispatch(e);
  }
};

TEST_F(ControlsTest, ToggleGroupsKeepOneOnUnlessSwitchingOffIsAllowed) {
  struct Case {
    bool allowSwitchOff;
    std::string onAtStart, afterTapB, afterTapBAgain;
    std::vector<std::string> events;  // "<toggle><0|1>" in order
  };
  // Without switching off, the group turns A on at the start, a tap on B gives A0 then B1, and a
  // second tap on B changes nothing and raises no event. With it, nothing is on at first and the
  // two taps on B give B1 and B0.
  const Case cases[] = {
      {false, "A", "B", "B", {"A1", "A0", "B1"}},
      {true, "", "B", "", {"B1", "B0"}},
  };
  for (const Case& c : cases) {
    auto* groupObj = Box("Group", {540, 960}, {900, 200}, nullptr, false);
    auto* group = groupObj->AddComponent<Engine::ToggleGroup>();
    group->SetAllowSwitchOff(c.allowSwitchOff);
    std::vector<std::string> events;
    std::vector<Engine::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
      const std::string name(1, static_cast<char>('A' + i));
      // Centres at x 240, 540 and 840 with a width of 200 leave gaps of 100, so a tap can hit only
      // one toggle.
      auto* t =
          Box(name, {240.0f + 300 * i, 960}, {200, 200}, groupObj->GetTransform())->AddComponent<Engine::Toggle>();
      t->SetGroup(group);
      // The name is captured by value because it ends with this pass of the loop, while events
      // outlives the toggles.
      t->onValueChanged.AddListener([&events, name](bool on) { events.push_back(name + (on ? "1" : "0")); });
      toggles.push_back(t);
    }
    // Joins the names of all toggles that are on, so two on at once would show as "AB" and fail
    // the comparison.
    auto onNow = [&] {
      std::string s;
      for (auto* t : toggles)
        if (t->IsOn()) s += t->GetSceneObject()->Name();
      return s;
    };
    Step();  // the group starts
    EXPECT_EQ(onNow(), c.onAtStart) << "allowSwitchOff " << c.allowSwitchOff;
    Tap(CentreOf(toggles[1]->GetSceneObject()));
    EXPECT_EQ(onNow(), c.afterTapB) << "allowSwitchOff " << c.allowSwitchOff;
    Tap(CentreOf(toggles[1]->GetSceneObject()));
    EXPECT_EQ(onNow(), c.afterTapBAgain) << "allowSwitchOff " << c.allowSwitchOff;
    EXPECT_EQ(events, c.events) << "allowSwitchOff " << c.allowSwitchOff;

    events.clear();
    // In the first case B is still on here, so the group has to switch it off silently as well.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(onNow(), "C") << "setting without notification still keeps the group to one";
    EXPECT_TRUE(events.empty()) << "and tells nobody";
    // The next case puts its toggles in the same places, so these must be gone before it taps
    // there.
    Engine::DestroyImmediate(groupObj);
  }
}

TEST_F(ControlsTest, ToggleShowsItsCheckMarkOnlyWhileOn) {
  auto* t = Box("T", {300, 300}, {100, 100})->AddComponent<Engine::Toggle>();
  auto* check = Box("Check", {300, 300}, {50, 50}, t->GetTransform())->GetComponent<Engine::UiImage>();
  // The mark lies on the toggle's centre, exactly where the tap lands; as a raycast target it
  // would be in the way.
  check->SetRaycastTarget(false);
  t->SetCheckGraphic(check);
  EXPECT_FALSE(check->Enabled());
  Tap({300, 300});
  EXPECT_TRUE(t->IsOn());
  EXPECT_TRUE(check->Enabled());
}

TEST_F(ControlsTest, SliderTakesTheValueUnderTheFinger) {
  auto* sliderObj = Box("Slider", {540, 500}, {800, 60});
  auto* slider = sliderObj->AddComponent<Engine::Slider>();
  auto* fill = Engine::SceneObject::CreateRect("Fill", sliderObj->GetTransform())->GetRectTransform();
  // With no extra size the fill is exactly as large as its anchors span, so AnchorMax().x can be
  // read as the filled share.
  fill->SetSizeDelta({0, 0});
  slider->SetFillRect(fill);
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

  // The slider spans x 140 to 940, so this is 0.34 of the range 0 to 10, or 3.4, which whole
  // numbers round to 3.
  Tap({140 + 800 * 0.34f, 500});  // a third of the way along
  EXPECT_EQ(slider->Value(), 3);
  // The release at x 2000 is past the slider's end at 940 and even off the screen; the value must
  // stop at the maximum.
  Drag({140 + 800 * 0.34f, 500}, {2000, 500}, 3);  // dragged beyond the end
  EXPECT_EQ(slider->Value(), 10);
  EXPECT_EQ(values.back(), 10);
  EXPECT_NEAR(fill->AnchorMax().x, 1.0f, 1e-5f) << "the fill follows the value";
  slider->SetValueWithoutNotify(5);
  // The last recorded value is still 10 because the silent change to 5 did not reach the listener.
  EXPECT_EQ(values.back(), 10);
  EXPECT_NEAR(fill->AnchorMax().x, 0.5f, 1e-5f);
}

class DropdownTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    auto* obj = Box("Size", {540, 1500}, {600, 120});
    dropdown = obj->AddComponent<Engine::Dropdown>();
    caption = Box("Label", {540, 1500}, {500, 100}, obj->GetTransform(), false)->AddComponent<Engine::Text>();
    // The label covers the middle of the dropdown, where the tests tap, so it must let the tap
    // through.
    caption->SetRaycastTarget(false);
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions({"Small", "Medium", "Large"});
    // Added after the options, so nothing raised during setup can end up in chosen.
    dropdown->onValueChanged.AddListener([this](int v) { chosen.push_back(v); });
  }
  // The list must be open and must contain the item. Names are made of the zero-based index and
  // the option's text, as in "Item 2: Large".
  Engine::SceneObject* Item(const std::string& name) const {
    return dropdown->ListObject()->GetTransform()->Find("Viewport/Content/" + name)->GetSceneObject();
  }
  Engine::Dropdown* dropdown = nullptr;
  Engine::Text* caption = nullptr;
  std::vector<int> chosen;
};

TEST_F(DropdownTest, ChoosingAnOptionFromTheListChangesTheValueOnce) {
  EXPECT_EQ(caption->GetText(), "Small");
  Tap({540, 1500});
  ASSERT_TRUE(dropdown->IsExpanded());
  Tap(CentreOf(Item("Item 2: Large")));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_EQ(caption->GetText(), "Large");
  EXPECT_EQ(chosen, (std::vector<int>{2}));

  // Choosing the current option again changes nothing.
  Tap({540, 1500});
  Tap(CentreOf(Item("Item 2: Large")));
  EXPECT_EQ(chosen, (std::vector<int>{2}));
}

TEST_F(DropdownTest, TappingOutsideTheListClosesItWithoutAChoice) {
  Tap({540, 1500});
  ASSERT_TRUE(dropdown->IsExpanded());
  Tap({100, 100});
  EXPECT_FALSE(dropdown->IsExpanded());
  // Gives the closed list a frame to be destroyed before the canvas is searched for it.
  Step();
  EXPECT_EQ(canvasObject->GetTransform()->Find("Dropdown List"), nullptr) << "the list objects are gone";
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(dropdown->Value(), 0);
}

TEST_F(DropdownTest, ValuesOutsideTheOptionsAreClamped) {
  // With three options the valid values are 0 to 2, so 7 becomes 2 and -3 becomes 0.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->Value(), 2);
  dropdown->SetValue(-3);
  EXPECT_EQ(dropdown->Value(), 0);
  dropdown->ClearOptions();
  EXPECT_EQ(caption->GetText(), "");
  Tap({540, 1500});
  EXPECT_FALSE(dropdown->IsExpanded()) << "nothing to choose from: no list";
}

class InputFieldTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    auto* obj = Box("Name", {540, 1000}, {800, 120});
    field = obj->AddComponent<Engine::InputField>();
    auto* text = Box("Text", {540, 1000}, {760, 100}, obj->GetTransform(), false)->AddComponent<Engine::Text>();
    text->SetRaycastTarget(false);
    field->SetTextComponent(text);
    field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    field->onSubmit.AddListener([this](const std::string& s) { submitted.push_back(s); });
    // A second field well away from the first, for tests that move the focus. It has no listeners,
    // so ended and submitted hold events of the first field only.
    Box("Elsewhere", {540, 300}, {200, 200})->AddComponent<Engine::InputField>();
  }
  Engine::InputField* field = nullptr;
  std::vector<std::string> ended, submitted;
};

TEST_F(InputFieldTest, TypingThenReturnEndsTheEditWithTheText) {
  Type("ignored");
  EXPECT_EQ(field->GetText(), "") << "no typing before the field is opened";
  Tap({540, 1000});
  ASSERT_TRUE(field->IsFocused());
  Type("Lun");
  Type("é");
  Type("x");
  // Removes the x and leaves "Luné". Left then steps over the é as one character although it takes
  // two bytes in UTF-8, so the n lands before it.
  Key(SDLK_BACKSPACE);
  Key(SDLK_LEFT);
  Type("n");  // before the é
  EXPECT_EQ(field->GetText(), "Lunné");
  EXPECT_EQ(field->TextComponent()->GetText(), "Lunné");
  Key(SDLK_RETURN);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Lunné"}));
  EXPECT_EQ(submitted, (std::vector<std::string>{"Lunné"}));
}

TEST_F(InputFieldTest, SelectingSomethingElseEndsTheEditAndEscapeRestoresTheText) {
  field->SetText("Mira");
  Tap({540, 1000});
  Key(SDLK_a, KMOD_CTRL);
  Type("Zoe");  // replaces the selection
  EXPECT_EQ(field->GetText(), "Zoe");
  Tap({540, 300});
  EXPECT_FALSE(field->IsFocused());
  // Losing the focus ends the edit but is not a submit; only onEndEdit fires.
  EXPECT_EQ(ended, (std::vector<std::string>{"Zoe"}));
  EXPECT_TRUE(submitted.empty());

  Tap({540, 1000});
  Type("!!");
  Key(SDLK_ESCAPE);
  EXPECT_EQ(field->GetText(), "Zoe") << "escape gives back the text from before this edit";
  EXPECT_EQ(ended.back(), "Zoe");

  // A field that keeps its text on escape (the back key closing a phone's keyboard).
  field->SetEscapeKeepsText(true);
  Tap({540, 1000});
  Type("!!");
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(field->GetText(), "Zoe!!") << "what was typed stays";
  EXPECT_EQ(ended.back(), "Zoe!!");
}

TEST_F(InputFieldTest, LimitsAndContentTypesFilterWhatIsTyped) {
  field->SetCharacterLimit(4);
  field->SetContentType(Engine::InputField::ContentType::IntegerNumber);
  Tap({540, 1000});
  // Letters are dropped, and so is a minus after the first digit, which leaves "123". Of the next
  // two digits only the 4 fits the limit of four characters.
  Type("1a2-3");
  Type("45");
  EXPECT_EQ(field->GetText(), "1234");
  field->SetContentType(Engine::InputField::ContentType::Password);
  // The label now shows a mask: the same three-byte group four times, once for each character of
  // "1234".
  EXPECT_EQ(field->TextComponent()->GetText(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
}

}  // namespace
