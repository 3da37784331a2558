/*
 * Builds question panels in a small scene and checks that pressing a button sends one answer to
 * the object set as caller, plays the click and closes the panel. The fixture binds each panel's
 * text to one translation table, so a language change in a test reaches the text directly. Order
 * matters throughout: fields are filled first, one Step then lets Start bind the buttons, and
 * after that a press has an effect. Closing by hiding keeps the panel and its caller for the next
 * question, while closing by destroying is seen one step later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/localization/LocalizationEvent.h"
#include "widgets/panels/DUButton.h"
#include "widgets/panels/DUSelectPanel.h"
#include "widgets/panels/DUSelectPanel1.h"
#include "widgets/panels/DUSelectPanelInterface.h"
#include "tests/widgets/panels/PanelTestSupport.h"

using Corvane::Localization;
using Engine::SystemLanguage;

namespace {

// An asker that records the answers it got.
class Asker : public Engine::Behaviour, public DUSelectPanelInterface {
 public:
  // Every answer is appended, so a button bound twice would show up as two entries instead of
  // passing unnoticed.
  std::vector<std::string> answers;
  void AffirmBtnOnClick() override { answers.push_back("affirm"); }
  void CancelBtnOnClick() override { answers.push_back("cancel"); }
};

class QuestionPanelTest : public PanelTesting::PanelFixture {
 protected:
  void SetUp() override {
    PanelTesting::PanelFixture::SetUp();
    table_ = std::make_shared<Localization>();
    // The header names the language of each column and the first column is the key: DeleteTips
    // gives "Delete this character?" in English and the German sentence after a switch. The tests
    // compare against these exact strings.
    table_->ImportCSVText(
        "key,English,German\n"
        "DeleteTips,Delete this character?,Diese Figur löschen?\n"
        "SaveTips,Save before leaving?,Vor dem Verlassen speichern?\n");
    table_->SetCurrentLanguage(SystemLanguage::English);
  }

  // A question panel with its text (bound to the test table), a two-picture icon and buttons.
  template <class Panel>
  Panel* MakePanel(bool destroyOnClose) {
    // The panel is complete when this returns, but Start has not run yet, so a test that presses a
    // button must call Step first.
    auto* root = Engine::SceneObject::CreateRect("SelectPanel");
    auto* panel = root->AddComponent<Panel>();
    panel->destroyOnClose = destroyOnClose;
    auto* text = Engine::SceneObject::CreateRect("Tips", root->GetTransform())->AddComponent<Engine::Text>();
    // The event sits on the same object as the text and gets the fixture's own table, which is how
    // SetCurrentLanguage on table_ changes this text.
    text->GetSceneObject()->template AddComponent<Corvane::LocalizationEvent>()->SetLocalization(table_);
    panel->tips = text;
    auto* icon = Engine::SceneObject::CreateRect("Icon", root->GetTransform())->AddComponent<Engine::UiImage>();
    // The badge is the icon's first child; the two-picture test finds it with GetChild(0), so
    // nothing may be added to the icon before it.
    Engine::SceneObject::CreateRect("Badge", icon->GetTransform())->AddComponent<Engine::UiImage>();
    panel->icon = icon;
    panel->affirmBtn = Engine::SceneObject::CreateRect("Affirm", root->GetTransform())->AddComponent<Engine::Button>();
    panel->cancelBtn = Engine::SceneObject::CreateRect("Cancel", root->GetTransform())->AddComponent<Engine::Button>();
    return panel;
  }

  static Asker* MakeAsker(const std::string& name) { return Engine::SceneObject::Create(name)->AddComponent<Asker>(); }

  // Builds a panel of either kind with asker as caller, runs its Start and presses one button;
  // returns the panel's object.
  template <class Panel>
  Engine::Ref<Engine::SceneObject> AskAndAnswer(bool destroyOnClose, Asker* asker, bool affirm) {
    Panel* panel = MakePanel<Panel>(destroyOnClose);
    panel->caller = asker->GetSceneObject();
    Step(1);  // Start binds the buttons
    // The result is thrown away so that a click from before the press cannot satisfy the check
    // made after it.
    PanelTesting::ClickPlayed();
    (affirm ? panel->affirmBtn : panel->cancelBtn)->Press();
    // The object is handed back as a Ref because it may be destroyed in the next step, and the
    // test then asks the Ref whether it still exists.
    return panel->GetSceneObject();
  }

  std::shared_ptr<Localization> table_;
};

// Two panel kinds, two buttons and two ways of closing give eight runs, each with a new asker and
// a new panel so no answers carry over.
TEST_F(QuestionPanelTest, EitherButtonAnswersTheCallerWithAClickThenHidesOrDestroysThePanel) {
  for (bool twoPictures : {false, true}) {
    for (bool affirm : {true, false}) {
      for (bool destroyOnClose : {false, true}) {
        SCOPED_TRACE(testing::Message() << (twoPictures ? "DUSelectPanel1" : "DUSelectPanel") << ", affirm " << affirm
                                        << ", destroyOnClose " << destroyOnClose);
        Asker* asker = MakeAsker("Asker");
        Engine::Ref<Engine::SceneObject> panel = twoPictures
                                                     ? AskAndAnswer<DUSelectPanel1>(destroyOnClose, asker, affirm)
                                                     : AskAndAnswer<DUSelectPanel>(destroyOnClose, asker, affirm);

        EXPECT_EQ(asker->answers, std::vector<std::string>{affirm ? "affirm" : "cancel"});
        EXPECT_TRUE(PanelTesting::ClickPlayed());
        // Destruction is checked after one more step; the answer and the sound above must be there
        // at once.
        Step(1);
        if (destroyOnClose) {
          EXPECT_FALSE(panel);
        } else {
          // An assertion rather than an expectation, because the next line dereferences the panel.
          ASSERT_TRUE(panel);
          EXPECT_FALSE(panel->ActiveSelf());
        }
      }
    }
  }
}

TEST_F(QuestionPanelTest, AHiddenPanelIsAskedAgainWithANewTextAndPictureAndAnswersTheLastAsker) {
  auto* panel = MakePanel<DUSelectPanel>(false);
  Asker* first = MakeAsker("RemovePlayerButton");
  Asker* second = MakeAsker("PlayerPoint");

  // Caller, text and picture are set before the first Step, so the checks after it also show that
  // Start leaves them as they were.
  panel->caller = first->GetSceneObject();
  panel->UpdateStrings("DeleteTips");
  panel->UpdateImage(PanelTesting::Picture(120, 80));
  Step(1);
  EXPECT_EQ(panel->tips->GetText(), "Delete this character?");
  EXPECT_EQ(panel->icon->GetRectTransform()->SizeDelta(), Engine::Vector2(120, 80));
  // Calls the handler directly; the first asker must get its answer this way too, not just through
  // the button.
  panel->CancelClick();
  ASSERT_FALSE(panel->GetSceneObject()->ActiveSelf());

  // The next asker shows the same panel; the answer goes to it, not to the first one.
  panel->GetSceneObject()->SetActive(true);
  panel->caller = second->GetSceneObject();
  panel->UpdateStrings("SaveTips");
  panel->UpdateImage(PanelTesting::Picture(64, 200));
  EXPECT_EQ(panel->tips->GetText(), "Save before leaving?");
  EXPECT_EQ(panel->icon->GetRectTransform()->SizeDelta(), Engine::Vector2(64, 200));
  // No Step runs after the panel is shown again, so the press relies on the binding from the first
  // Start. A second binding would give the second asker two answers.
  panel->affirmBtn->Press();
  EXPECT_EQ(first->answers, std::vector<std::string>{"cancel"});
  EXPECT_EQ(second->answers, std::vector<std::string>{"affirm"});
  // The caller is not cleared by closing.
  EXPECT_EQ(panel->caller.Get(), second->GetSceneObject());
}

TEST_F(QuestionPanelTest, ANoticeFollowsALanguageChangeAndKeepsItsTextForAnUnknownKey) {
  auto* panel = MakePanel<DUSelectPanel>(false);
  panel->UpdateStrings("DeleteTips");
  Step(1);
  // Neither a Step nor UpdateStrings follows, so the text has to change during the language switch
  // itself.
  table_->SetCurrentLanguage(SystemLanguage::German);
  EXPECT_EQ(panel->tips->GetText(), "Diese Figur löschen?");
  // Asking again with the same key re-reads it in the current language.
  panel->UpdateStrings("DeleteTips");
  EXPECT_EQ(panel->tips->GetText(), "Diese Figur löschen?");

  // Capture starts just before the unknown key, so the warning found below comes from that lookup.
  Testing::LogCapture log;
  panel->UpdateStrings("NoSuchKey");
  EXPECT_EQ(panel->tips->GetText(), "Diese Figur löschen?");
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "NoSuchKey"));
}

TEST_F(QuestionPanelTest, TheTwoPictureIconSetsBothPicturesAndSizesOnlyTheIcon) {
  auto* panel = MakePanel<DUSelectPanel1>(false);
  auto badgeImage = PanelTesting::Picture(10, 10);
  auto* badge = panel->icon->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<Engine::UiImage>();
  // Read before UpdateImage, because the badge must keep whatever size it had. The icon in the
  // same call takes its picture's size, 300 by 150.
  const Engine::Vector2 badgeSize = badge->GetRectTransform()->SizeDelta();
  panel->UpdateImage(PanelTesting::Picture(300, 150), badgeImage);
  EXPECT_EQ(panel->icon->GetRectTransform()->SizeDelta(), Engine::Vector2(300, 150));
  EXPECT_EQ(badge->GetSprite(), badgeImage);
  EXPECT_EQ(badge->GetRectTransform()->SizeDelta(), badgeSize);
}

TEST_F(QuestionPanelTest, ACallerThatTakesNoAnswersIsLoggedAndThePanelStillCloses) {
  auto* panel = MakePanel<DUSelectPanel>(false);
  Step(1);
  Testing::LogCapture log;
  panel->affirmBtn->Press();  // no caller at all
  EXPECT_FALSE(panel->GetSceneObject()->ActiveSelf());
  // Shown again so that the second press starts from a visible panel; otherwise the check that it
  // is hidden would pass without the press doing anything.
  panel->GetSceneObject()->SetActive(true);
  panel->caller = Engine::SceneObject::Create("NotAnAsker");
  panel->cancelBtn->Press();
  EXPECT_FALSE(panel->GetSceneObject()->ActiveSelf());
  // One warning for the missing caller and one for the caller without an answering component make
  // two.
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 2);
}

TEST_F(QuestionPanelTest, DUButtonAddsTheClickSoundAfterTheScenesOwnListeners) {
  auto* button = Engine::SceneObject::CreateRect("Button")->AddComponent<DUButton>();
  std::vector<std::string> order;
  // The listener is added before Step, so it comes ahead of the one Start adds. It asks about the
  // sound while the press is still being handled and records "scene" if none has played yet.
  button->onClick.AddListener([&] { order.push_back(PanelTesting::ClickPlayed() ? "sound first" : "scene"); });
  Step(1);
  PanelTesting::ClickPlayed();
  button->Press();
  EXPECT_EQ(order, std::vector<std::string>{"scene"});
  EXPECT_TRUE(PanelTesting::ClickPlayed());
}

}  // namespace
