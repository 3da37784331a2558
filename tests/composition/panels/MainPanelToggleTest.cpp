/*
 * Builds the main panel by hand from four rects and an arrow button, then presses the button
 * through two rounds of hide and show. A press has to click, flip the shown flag of both the panel
 * and the button, and leave the four parts at their end heights with the arrow flipped or upright.
 * Two direct Hide calls at the end check that a repeated hide starts no further moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composition/panels/DUMainPanel.h"
#include "composition/panels/ShowHideMainBtn.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "tests/widgets/panels/PanelTestSupport.h"

namespace {

using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector3;

using PanelTesting::Rect;
using PanelTesting::Y;

// The main screen: the catalogue panel, its tabs, the show button and the active-toggle bar.
class MainPanelTest : public PanelTesting::PanelFixture {};

TEST_F(MainPanelTest, TheArrowSlidesEveryPartToItsEndAndHidesTheSelectionFrame) {
  auto* panel = SceneObject::CreateRect("MainPanel")->AddComponent<DUMainPanel>();
  panel->view = Rect("View", nullptr, 427);
  panel->toggle = Rect("Toggle", nullptr, 578);
  panel->showBtn = Rect("ShowBtn", nullptr, 722);
  panel->activeToggle = Rect("ActiveToggle", nullptr, 1056);
  auto* buttonObject = SceneObject::CreateRect("ShowHideMainBtn", panel->showBtn.Get());
  RectTransform* arrow = Rect("Arrow", buttonObject->GetTransform());
  auto* button = buttonObject->AddComponent<Engine::Button>();
  auto* showHide = buttonObject->AddComponent<ShowHideMainBtn>();
  showHide->mainPanel = panel;
  int frameHidden = 0;
  showHide->onHide.AddListener([&] { ++frameHidden; });
  Step(1);
  PanelTesting::ClickPlayed();

  struct End {
    bool shown;
    float view, toggle, showBtn, activeToggle;
    Vector3 arrowScale;
  };
  // The travel differs by part: the view drops 581 (427 to -154), the toggle 578 and the other two
  // 571, so one shared offset would not pass.
  const std::vector<End> ends = {{false, -154, 0, 151, 485, {1, -1, 1}}, {true, 427, 578, 722, 1056, {1, 1, 1}}};
  // The second round starts where the first ended, so an end that drifted with each slide would
  // show up here.
  for (int round = 0; round < 2; ++round) {
    for (const End& end : ends) {
      SCOPED_TRACE(testing::Message() << "round " << round << (end.shown ? ", show" : ", hide"));
      button->Press();
      EXPECT_TRUE(PanelTesting::ClickPlayed());  // the main screen clicks on every press
      EXPECT_EQ(panel->isShow, end.shown);
      EXPECT_EQ(showHide->show, end.shown);
      // One frame more than 0.6 s, so the slides have finished when the heights are read.
      StepSeconds(0.6 + kFrame);
      EXPECT_FLOAT_EQ(Y(panel->view), end.view);
      EXPECT_FLOAT_EQ(Y(panel->toggle), end.toggle);
      EXPECT_FLOAT_EQ(Y(panel->showBtn), end.showBtn);
      EXPECT_FLOAT_EQ(Y(panel->activeToggle), end.activeToggle);
      EXPECT_EQ(arrow->LocalScale(), end.arrowScale);
    }
  }
  EXPECT_EQ(frameHidden, 2);
  panel->Hide();
  panel->Hide();  // only from shown: one set of moves
  EXPECT_EQ(Engine::Tweens::ActiveTweenCount(), 4);
}

}  // namespace
