// The creator's item panel slides out of view and back on its arrow button and on a tap on the
// garden, and a tab press brings it back. Whatever the player taps while it slides, once it
// settles it is whole: out with its tab row, the open tab's grid and the button row all in
// place, or away with all of them away; the arrow agrees with it.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "tests/creator/screen/CreatorFixture.h"
#include "widgets/panels/ShowHideBtn.h"
#include "widgets/panels/ShowOrHideScrollView.h"

namespace {

using CreatorTesting::CreatorFixture;

class ItemPanelSlideTest : public CreatorFixture {};

TEST_F(ItemPanelSlideTest, AnyTapsDuringTheSlideLeaveThePanelWholeOnceItSettles) {
  auto* arrow = Get<ShowHideBtn>("ShowBtn/ShowHide");
  auto* panel = Get<ShowOrHideScrollView>("ChangeClothesPanel");
  auto* garden = Get<DUPlayerCreatorBackGoundToggle>("Background");
  ASSERT_TRUE(arrow && panel && garden);
  const char* const tabs[] = {"HairItems", "EyeItems", "CoatItems", "EyebrowItems", "ShoeItems"};
  std::mt19937 random(20270101);  // the same taps every run
  std::uniform_int_distribution<int> pick(0, 3);
  std::uniform_real_distribution<float> pause(0.0f, 0.7f);
  for (int round = 0; round < 6; ++round) {
    std::ostringstream taps;
    for (int i = 0; i < 8; ++i) {
      switch (pick(random)) {
        case 0:
          arrow->OnClick();
          taps << " arrow";
          break;
        case 1:
          garden->OnClick();
          taps << " garden";
          break;
        default: {
          const char* tab = tabs[random() % 5];
          if (auto* t = Get<PlayerCreatedScrollViewToggle>(std::string("ChangeClothesPanel/Toggle/Tabs/Tab") + tab))
            t->OnClickBackground();
          taps << " tab:" << tab;
        }
      }
      Seconds(pause(random));
    }
    Seconds(1.0);  // every slide has ended
    SCOPED_TRACE("after" + taps.str());
    const bool out = panel->isShow;
    EXPECT_EQ(arrow->show, out) << "the arrow and the panel agree";
    const float panelY = out ? ShowOrHideScrollView::kPanelShownY : ShowOrHideScrollView::kPanelHiddenY;
    EXPECT_FLOAT_EQ(panel->view->AnchoredPosition().y, panelY) << "the grid";
    EXPECT_FLOAT_EQ(panel->toggle->AnchoredPosition().y, panelY) << "the tab row";
    EXPECT_FLOAT_EQ(panel->showBtn->AnchoredPosition().y,
                    out ? ShowOrHideScrollView::kShowBtnShownY : ShowOrHideScrollView::kShowBtnHiddenY)
        << "the button row";
    int open = 0;
    for (const char* tab : tabs) {
      auto* t = Get<PlayerCreatedScrollViewToggle>(std::string("ChangeClothesPanel/Toggle/Tabs/Tab") + tab);
      if (!t || !t->isOn) continue;
      ++open;
      EXPECT_TRUE(t->target->ActiveSelf()) << tab << ": an open tab shows its grid";
    }
    EXPECT_LE(open, 1);
  }
}

}  // namespace
