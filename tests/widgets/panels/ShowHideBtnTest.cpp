#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "tests/widgets/panels/PanelTestSupport.h"
#include "widgets/panels/ShowHideBtn.h"
#include "widgets/panels/ShowOrHideScrollView.h"

namespace {

using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector3;

using PanelTesting::Rect;
using PanelTesting::Y;

// The creator's bottom panel: item panel parts, the show button (whose fifth child is the arrow
// button with its arrow), the character point and a main camera that can move to the face.
class CreatorPanelTest : public PanelTesting::PanelFixture {
 protected:
  void SetUp() override {
    PanelTesting::PanelFixture::SetUp();
    auto* panel = SceneObject::CreateRect("ChangeClothesPanel");
    scroll = panel->AddComponent<ShowOrHideScrollView>();
    scroll->view = Rect("View", panel->GetTransform(), 427);
    scroll->toggle = Rect("Toggle", panel->GetTransform(), 427);
    scroll->HairChild = Rect("HairChild", panel->GetTransform(), 427);
    scroll->showBtn = Rect("ShowBtn", nullptr, 722);
    for (int i = 0; i < 4; ++i) Rect("Part" + std::to_string(i), scroll->showBtn.Get());
    RectTransform* arrowButton = Rect("ShowHideBtn", scroll->showBtn.Get());
    arrow = Rect("Arrow", arrowButton);
    button = arrowButton->GetSceneObject()->AddComponent<Engine::Button>();
    showHide = arrowButton->GetSceneObject()->AddComponent<ShowHideBtn>();
    showHide->scrollView = scroll;
    showHide->onHide.AddListener([this] { ++hides; });
    point = SceneObject::Create("PlayerPoint")->GetTransform();
    point->SetLocalPosition({0, -9, 0});
    scroll->playerPoint = point;

    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    cameraAnimation = cameraObject->AddComponent<Engine::Animation>();
    cameraAnimation->AddClip(std::make_shared<Engine::AnimationClip>("Camera1"), "Camera1");
    cameraAnimation->AddClip(std::make_shared<Engine::AnimationClip>("Camera2"), "Camera2");
    Step(1);  // Start binds the button
    PanelTesting::ClickPlayed();
  }

  void ExpectAt(float panelY, float buttonY, float pointY) {
    EXPECT_FLOAT_EQ(Y(scroll->view), panelY);
    EXPECT_FLOAT_EQ(Y(scroll->toggle), panelY);
    EXPECT_FLOAT_EQ(Y(scroll->HairChild), panelY);
    EXPECT_FLOAT_EQ(Y(scroll->showBtn), buttonY);
    EXPECT_FLOAT_EQ(point->LocalPosition().y, pointY);
  }

  ShowOrHideScrollView* scroll = nullptr;
  ShowHideBtn* showHide = nullptr;
  Engine::Button* button = nullptr;
  RectTransform* arrow = nullptr;
  Engine::Transform* point = nullptr;
  Engine::Animation* cameraAnimation = nullptr;
  int hides = 0;
};

TEST_F(CreatorPanelTest, TheFirstPressHidesSilentlyAndLaterPressesSlideWithAClick) {
  struct Press {
    bool shownAfter;
    bool click;
  };
  // The scene starts with the panel out: hide (silent), show, hide, show.
  const std::vector<Press> presses = {{false, false}, {true, true}, {false, true}, {true, true}};
  int expectedHides = 0;
  for (size_t i = 0; i < presses.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "press " << i + 1);
    button->Press();
    EXPECT_EQ(PanelTesting::ClickPlayed(), presses[i].click);
    EXPECT_EQ(showHide->show, presses[i].shownAfter);
    EXPECT_EQ(scroll->isShow, presses[i].shownAfter);
    EXPECT_FALSE(showHide->isFest);
    expectedHides += presses[i].shownAfter ? 0 : 1;
    EXPECT_EQ(hides, expectedHides);
    StepSeconds(0.6 + kFrame);
    if (presses[i].shownAfter) {
      ExpectAt(427, 722, -9);
      EXPECT_EQ(arrow->LocalScale(), Vector3(1, 1, 1));
    } else {
      ExpectAt(-154, 151, -11.5f);
      EXPECT_EQ(scroll->HairChild->LocalScale(), Vector3::zero());
      EXPECT_EQ(arrow->LocalScale(), Vector3(1, -1, 1));
    }
    EXPECT_EQ(Engine::Tweens::ActiveTweenCount(), 0);
  }
}

TEST_F(CreatorPanelTest, PressingAgainMidSlideTurnsThePanelRoundWithoutStackingTweens) {
  button->Press();  // hide
  Step(10);
  const float midway = Y(scroll->view);
  EXPECT_LT(midway, 427.0f);
  EXPECT_GT(midway, -154.0f);
  button->Press();  // show again before the hide has finished
  // One move per part (view, toggle, hair strip, show button, character point).
  EXPECT_EQ(Engine::Tweens::ActiveTweenCount(), 5);
  Step(5);
  EXPECT_GT(Y(scroll->view), midway);  // heading back up, not fought over
  StepSeconds(0.6);
  ExpectAt(427, 722, -9);
  EXPECT_EQ(Engine::Tweens::ActiveTweenCount(), 0);
}

TEST_F(CreatorPanelTest, ShowAndHideOnlyActFromTheOtherStateAndTheCameraFollowsTheFaceCategories) {
  scroll->Show();  // already out: nothing moves
  EXPECT_EQ(Engine::Tweens::ActiveTweenCount(), 0);

  scroll->isFaces = true;
  scroll->ShowFaces();
  EXPECT_TRUE(scroll->facesShow);
  EXPECT_TRUE(cameraAnimation->IsPlaying("Camera1"));
  cameraAnimation->Stop();
  scroll->ShowFaces();  // already at the face
  EXPECT_FALSE(cameraAnimation->IsPlaying("Camera1"));

  scroll->Hide();  // leaves the face
  EXPECT_FALSE(scroll->facesShow);
  EXPECT_TRUE(cameraAnimation->IsPlaying("Camera2"));
  cameraAnimation->Stop();
  scroll->ShowFaces();  // hidden panel: the camera stays
  EXPECT_FALSE(scroll->facesShow);
  scroll->Hide();  // already hidden: nothing new
  EXPECT_FALSE(cameraAnimation->IsPlaying("Camera2"));

  showHide->show = false;
  scroll->Show();  // back in view, a face category is open: to the face again
  EXPECT_TRUE(scroll->facesShow);
  EXPECT_TRUE(cameraAnimation->IsPlaying("Camera1"));
  EXPECT_TRUE(showHide->show);  // the arrow button is told the panel is out
}

}  // namespace
