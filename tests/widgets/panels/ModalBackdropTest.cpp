// A pop-up on the kit's dim layer is modal: the back key and a tap beside its card step out of
// it (a question stays unanswered: the player stays where they were), a tap on the card does
// not, and a pop-up scaled away to nothing leaves the back key to the screen beneath.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/UiGeometry.h"
#include "tests/widgets/panels/PanelTestSupport.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/BackAction.h"
#include "widgets/panels/DUSelectPanel.h"
#include "widgets/panels/DUSelectPanelInterface.h"
#include "widgets/panels/ModalBackdrop.h"

namespace {

namespace Kit = Nimbra::UI::Kit;

class Asker : public Engine::Behaviour, public DUSelectPanelInterface {
 public:
  std::vector<std::string> answers;
  void AffirmBtnOnClick() override { answers.push_back("affirm"); }
  void CancelBtnOnClick() override { answers.push_back("cancel"); }
};

class ModalBackdropTest : public PanelTesting::PanelFixture {
 protected:
  void SetUp() override {
    PanelTesting::PanelFixture::SetUp();
    PanelTesting::Picture(1, 1);  // a display for the canvas geometry
    Engine::RectTransform* canvas = Kit::ScreenCanvas("Canvas");
    screen = canvas->GetSceneObject()->AddComponent<Nimbra::BackAction>();
    screen->action = [this] { calls.push_back("screen"); };
    dim = Kit::Backdrop("Question", canvas);
    card = Kit::Node("Card", dim, {0.5f, 0.5f}, {0, 0}, {600, 400});
    Kit::PanelCard(card);
    panel = dim->GetSceneObject()->AddComponent<DUSelectPanel>();
    asker = Engine::SceneObject::Create("Asker")->AddComponent<Asker>();
    dim->GetSceneObject()->SetActive(false);
    Step(1);
  }
  void Ask() {
    dim->GetSceneObject()->SetActive(true);
    panel->caller = asker->GetSceneObject();
    Step(1);
  }
  void TapAt(Engine::Vector2 at) {
    Engine::PointerEventData e;
    e.position = at;
    dim->GetSceneObject()->GetComponent<Nimbra::UI::ModalBackdrop>()->OnPointerClick(e);
  }
  bool Open() const { return dim->GetSceneObject()->ActiveSelf(); }

  std::vector<std::string> calls;
  Nimbra::BackAction* screen = nullptr;
  Engine::RectTransform* dim = nullptr;
  Engine::RectTransform* card = nullptr;
  DUSelectPanel* panel = nullptr;
  Asker* asker = nullptr;
};

TEST_F(ModalBackdropTest, TheBackKeyStepsOutOfTheQuestionUnansweredBeforeTheScreenGoesBack) {
  Ask();
  EXPECT_TRUE(Nimbra::BackAction::HandleBack());
  EXPECT_FALSE(Open());
  EXPECT_TRUE(asker->answers.empty()) << "stepping out is no answer: the player stays";
  EXPECT_TRUE(calls.empty()) << "the screen beneath did not go back";
  EXPECT_TRUE(Nimbra::BackAction::HandleBack());
  EXPECT_EQ(calls, std::vector<std::string>{"screen"});
}

TEST_F(ModalBackdropTest, ATapBesideTheCardStepsOutAndATapOnItDoesNot) {
  Ask();
  const Engine::Rect onCard = Engine::UiGeometry::ScreenRect(*card);
  const Engine::Rect all = Engine::UiGeometry::ScreenRect(*dim);
  TapAt({onCard.xMin() + onCard.width / 2, onCard.yMin() + onCard.height / 2});
  EXPECT_TRUE(Open());
  TapAt({all.xMin() + 2, all.yMin() + 2});
  EXPECT_FALSE(Open());
  EXPECT_TRUE(asker->answers.empty());
}

TEST_F(ModalBackdropTest, APopUpScaledToNothingLeavesTheBackKeyToTheScreen) {
  Ask();
  dim->SetLocalScale({0, 0, 0});
  EXPECT_TRUE(Nimbra::BackAction::HandleBack());
  EXPECT_EQ(calls, std::vector<std::string>{"screen"});
  EXPECT_TRUE(Open());

  // A pop-up with its own way out uses it.
  dim->SetLocalScale({1, 1, 1});
  int closed = 0;
  Kit::SetDismiss(dim, [&] { ++closed; });
  EXPECT_TRUE(Nimbra::BackAction::HandleBack());
  EXPECT_EQ(closed, 1);
}

}  // namespace
