// The creator's item panel slides out of view and back on its arrow button and on a tap on the
// garden, and a tab press brings it back. Whatever the player taps while it slides, once it
// settles it is whole: out with its tab row, the open tab's grid and the button row all in
// place, or away with all of them away; the arrow agrees with it.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/UiModule.h"
#include "tests/creator/screen/CreatorFixture.h"
#include "widgets/panels/ShowHideBtn.h"
#include "widgets/panels/ShowOrHideScrollView.h"

namespace {

using CreatorTesting::CreatorFixture;

class ItemPanelSlideTest : public CreatorFixture {
 protected:
  /// Once settled, the panel is whole: out with its tab row, the open tab's grid and the button
  /// row in place, or away with all of them; the arrow agrees with it.
  static void ExpectWhole(const char* const (&tabs)[5]) {
    auto* arrow = Get<ShowHideBtn>("ShowBtn/ShowHide");
    auto* panel = Get<ShowOrHideScrollView>("ChangeClothesPanel");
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
      if (Engine::RectTransform* grid = t->target->GetRectTransform()) {
        EXPECT_FLOAT_EQ(grid->AnchoredPosition().y, t->targetStartPosition.y) << tab << ": its grid in its place";
      }
    }
    EXPECT_LE(open, 1);
  }
};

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
    ExpectWhole(tabs);
  }
}

// The same with the player's own taps, through the input as a finger gives them: on the
// character, on the parachute while it drifts down, on the tab buttons, on the arrow and on the
// back key, at any frame of the slide, with even frames and with uneven ones.
TEST_F(ItemPanelSlideTest, RealTapsOnTheCharacterParachuteTabsAndArrowMidSlideLeaveThePanelWhole) {
  const char* const tabs[] = {"HairItems", "EyeItems", "CoatItems", "EyebrowItems", "ShoeItems"};
  Engine::Input::ResetForTests();
  Engine::InstallUiModule();  // pointers reach the screen from the input, as in the game
  struct Timing {
    const char* what;
    bool uneven;
  };
  for (const Timing& timing : {Timing{"frames of 1/60 s", false}, Timing{"frames of 8 to 50 ms", true}}) {
    SCOPED_TRACE(timing.what);
    std::mt19937 random(timing.uneven ? 7 : 11);  // the same taps every run
    std::uniform_real_distribution<double> frameTime(0.008, 0.050);
    auto frame = [&] {
      const double dt = timing.uneven ? frameTime(random) : kFrame;
      network.Advance(dt);
      clock->SetStep(dt);
      Step();
    };
    auto tapAt = [&](const std::string& path) {
      Engine::SceneObject* o = Engine::SceneManager::GetActiveScene().Find(path);
      Engine::Vector2 at;
      if (!o || !o->ActiveInHierarchy() || !Engine::ScreenPositionOf(*o, at)) return false;
      Engine::Input::InjectTap(at);
      frame();
      frame();
      return true;
    };
    for (int round = 0; round < 6; ++round) {
      std::ostringstream taps;
      for (int i = 0; i < 10; ++i) {
        switch (random() % 6) {
          case 0:
            if (tapAt("CreatorCanvas/ShowBtn/ShowHide")) taps << " arrow";
            break;
          case 1:
            // The character stands on the garden: a tap on it slides the panel too.
            Engine::Input::InjectTap(Engine::Input::DesignToScreen({540, 700}));
            frame();
            frame();
            taps << " character";
            break;
          case 2:
            if (tapAt("CreatorCanvas/AdsPanels/Parachute")) taps << " parachute";
            break;
          case 3:
            Engine::Input::InjectKey(Engine::Key::Escape, true);
            frame();
            Engine::Input::InjectKey(Engine::Key::Escape, false);
            frame();
            taps << " back";
            break;
          default: {
            const char* tab = tabs[random() % 5];
            if (tapAt(std::string("CreatorCanvas/ChangeClothesPanel/Toggle/Tabs/Tab") + tab)) taps << " tab:" << tab;
          }
        }
        for (int wait = static_cast<int>(random() % 40); wait > 0; --wait) frame();
      }
      clock->SetStep(kFrame);
      Seconds(1.0);  // every slide has ended
      SCOPED_TRACE("after" + taps.str());
      ExpectWhole(tabs);
    }
  }
}

}  // namespace
