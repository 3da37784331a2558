// A slider's value shown as text.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "widgets/ProgressText.h"

namespace {

using Nimbra::UI::ProgressText;

TEST(ProgressTextFormat, FormatsValuesLikeCompositeFormats) {
  struct Case {
    const char* format;
    float value;
    const char* text;
  };
  // P multiplies by 100 and adds a percent sign, and without a digit count it keeps two decimals,
  // so 0.5 under {0:p} reads 50.00%. Doubled braces collapse to single ones. The last row expects
  // an index other than 0 and an unclosed placeholder to come back verbatim.
  for (const Case& c : {Case{"{0:P0}", 0.5f, "50%"}, Case{"{0:P0}", 0, "0%"}, Case{"{0:P0}", 1, "100%"},
                        Case{"{0:P0}", 0.125f, "13%"},  // halves round away from zero
                        Case{"{0:P1}", 0.1234f, "12.3%"}, Case{"{0:p}", 0.5f, "50.00%"},
                        Case{"Loading {0:P0}...", 0.25f, "Loading 25%..."}, Case{"{0:F2}", 0.5f, "0.50"},
                        Case{"{{0}} {0}", 0.5f, "{0} 0.5"}, Case{"{1} {0:P0", 0.5f, "{1} {0:P0"}}) {
    EXPECT_EQ(ProgressText::FormatValue(c.format, c.value), c.text) << c.format;
  }
}

class ProgressTextTest : public Testing::UiFixture {};

TEST_F(ProgressTextTest, ShowsTheSliderAboveAsAPercentage) {
  auto* sliderObj = Box("Slider", {540, 960}, {400, 40});
  auto* slider = sliderObj->AddComponent<Engine::Slider>();
  auto* label = Box("Label", {540, 960}, {200, 40}, sliderObj->GetTransform(), false);
  auto* text = label->AddComponent<Engine::Text>();
  // Added last, once the label sits under the slider and already has its Text. No Step follows
  // SetValue, so the label has to change within that call.
  label->AddComponent<ProgressText>();
  slider->SetValue(0.5f);
  EXPECT_EQ(text->GetText(), "50%");
  slider->SetValue(0.75f);
  EXPECT_EQ(text->GetText(), "75%");
}

}  // namespace
