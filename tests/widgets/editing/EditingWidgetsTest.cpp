// The colour-code entry with its recent swatches, and the shortcut help overlay.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/colors/HexColor.h"
#include "core/colors/RecentColors.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "tests/core/crypto/TestIdentity.h"
#include "tests/support/DataFolder.h"
#include "tests/support/EngineFixture.h"
#include "widgets/editing/ColorCodeEntry.h"
#include "widgets/editing/ShortcutHelpPanel.h"

namespace {

using Engine::Color;
using Nimbra::RecentColors;
using Nimbra::UI::ColorCodeEntry;
namespace HexColor = Nimbra::HexColor;

class EditingWidgetsTest : public Testing::EngineFixture {
 protected:
  // The screen size is fixed before the canvas is created, so the canvas never sees another size.
  void SetUp() override {
    EngineFixture::SetUp();
    Testing::UseTestIdentity();
    data_.emplace("tinselle-editing");
    Engine::Canvas::SetScreenSizeOverride({1080, 1920});
    canvas = Engine::SceneObject::CreateRect("Canvas");
    canvas->AddComponent<Engine::Canvas>();
  }
  // The data folder goes last, so it still exists while the base fixture tears down.
  void TearDown() override {
    EngineFixture::TearDown();
    Engine::Canvas::SetScreenSizeOverride({});
    data_.reset();
  }
  // Listens for chosen colours as formatted codes, then runs one frame before the test uses the
  // entry.
  ColorCodeEntry* MakeEntry() {
    ColorCodeEntry* entry = ColorCodeEntry::Build(canvas->GetTransform(), {0.5f, 0.5f}, {0, 0}, 600);
    entry->onColorChosen.AddListener([this](Color c) { chosen.push_back(HexColor::Format(c)); });
    Step();
    return entry;
  }
  // Swatches also returns the inactive ones, so its size alone would not tell how many are shown.
  int ShownSwatches(ColorCodeEntry& entry) const {
    int n = 0;
    for (const auto& s : entry.Swatches()) n += s->GetSceneObject()->ActiveSelf() ? 1 : 0;
    return n;
  }

  // Optional so that the folder is created in SetUp and removed at a chosen point in TearDown.
  std::optional<Testing::DataFolder> data_;
  Engine::SceneObject* canvas = nullptr;
  std::vector<std::string> chosen;
};

TEST_F(EditingWidgetsTest, ATypedCodePicksTheColourAndBadTextLeavesTheFieldAsItWas) {
  ColorCodeEntry* entry = MakeEntry();
  entry->ShowColor(Color::black());
  EXPECT_EQ(entry->Field()->GetText(), "#000000");
  // Showing a colour fills the field but does not count as picking it, so no swatch appears.
  EXPECT_EQ(ShownSwatches(*entry), 0);

  // Short codes double each digit: f8a becomes FF88AA.
  EXPECT_TRUE(entry->Submit("f8a"));
  EXPECT_EQ(entry->Field()->GetText(), "#FF88AA");
  EXPECT_FALSE(entry->HintShown());

  // The z is no hex digit. Submit refuses the text, shows the hint and tells no listener, so
  // chosen still holds one code.
  EXPECT_FALSE(entry->Submit("#12345z"));
  EXPECT_EQ(entry->Field()->GetText(), "#FF88AA");
  EXPECT_TRUE(entry->HintShown());
  EXPECT_EQ(chosen, (std::vector<std::string>{"#FF88AA"}));

  // Surrounding spaces and lower case are accepted, and a good code takes the hint away again.
  EXPECT_TRUE(entry->Submit(" #4a2c4f "));
  EXPECT_FALSE(entry->HintShown());
  EXPECT_EQ(chosen.back(), "#4A2C4F");
  // One for each accepted code; neither the black that was shown nor the refused text adds a
  // swatch.
  EXPECT_EQ(ShownSwatches(*entry), 2);
}

TEST_F(EditingWidgetsTest, RecentSwatchesShowTheNewestFirstAndPickTheirColour) {
  // Nine blues, 0 to 8, for eight visible swatches: the oldest, 0, is left out.
  for (int i = 0; i < 9; ++i) RecentColors::Add(Color(0, 0, i / 255.0f));
  ColorCodeEntry* entry = MakeEntry();
  EXPECT_EQ(ShownSwatches(*entry), 8);
  EXPECT_EQ(entry->Swatches()[0]->GetSceneObject()->GetComponent<Engine::UiImage>()->GetColor(),
            Color(0, 0, 8 / 255.0f));
  // Newest first means swatch 0 is blue 8, so swatch 3 is blue 5. Picking it also moves it to the
  // front of the recent colours.
  entry->Swatches()[3]->onClick.Invoke();  // #000005
  EXPECT_EQ(chosen, (std::vector<std::string>{"#000005"}));
  EXPECT_EQ(HexColor::Format(RecentColors::Get().front()), "#000005");
  EXPECT_EQ(entry->Field()->GetText(), "#000005");
}

TEST_F(EditingWidgetsTest, HelpOverlayStartsHiddenAndToggles) {
  auto* help = Nimbra::UI::ShortcutHelpPanel::Build(Nimbra::UI::ShortcutHelpPanel::MainScreenRows());
  EXPECT_FALSE(help->IsShown());
  help->Toggle();
  EXPECT_TRUE(help->IsShown());
  // The second call checks the way back, which a Toggle that could only show the panel would fail.
  help->Toggle();
  EXPECT_FALSE(help->IsShown());
}

}  // namespace
