// A row of buttons laid out once everything is in it: buttons pack in from both ends, a step
// apart, and a button added later (before the layout) moves its neighbours, not the other way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "widgets/kit/ButtonRow.h"

namespace {

using Engine::RectTransform;
using Engine::SceneObject;
using Nimbra::UI::Kit::ButtonRow;

class ButtonRowTest : public Testing::EngineFixture {
 protected:
  // Every button starts at x = -999, a place no layout here produces, so a test can tell whether
  // Layout moved it.
  RectTransform* Button(const std::string& name, float y = 0) {
    RectTransform* rt = SceneObject::CreateRect(name)->GetRectTransform();
    rt->SetAnchoredPosition({-999, y});
    return rt;
  }
  // Follows the order of the argument, not the order in the row, so expected values line up with
  // the named buttons.
  static std::vector<float> Xs(const std::vector<RectTransform*>& buttons) {
    std::vector<float> xs;
    for (RectTransform* b : buttons) xs.push_back(b->AnchoredPosition().x);
    return xs;
  }
};

TEST_F(ButtonRowTest, ButtonsPackInFromBothEndsAndKeepTheirHeight) {
  RectTransform* undo = Button("Undo", 7);
  RectTransform* random = Button("Random");
  RectTransform* hide = Button("Hide");
  RectTransform* suits = Button("Suits");
  // A width of 1080 centred on zero reaches from -540 to 540. The margin of 100 puts the outer
  // buttons at -440 and 440, and the step of 170 puts the next ones at -270 and 270.
  ButtonRow row = ButtonRow::Across(1080, 100, 170);
  row.AddStart(undo);
  row.AddStart(random);
  row.AddEnd(hide);
  row.AddEnd(suits);
  row.Layout();
  EXPECT_EQ(Xs({undo, random, hide, suits}), (std::vector<float>{-440, -270, 440, 270}));
  EXPECT_EQ(undo->AnchoredPosition().y, 7);
}

TEST_F(ButtonRowTest, ALaterButtonTakesItsPlaceAndMovesTheRestOfItsEndIn) {
  struct Case {
    const char* what;
    bool atTheEnd;
    bool insertAt;          // else after
    std::vector<float> xs;  // first, second, added
  };
  const Case cases[] = {
      {"after the first at the start", false, false, {36, 376, 206}},
      {"in the place of the second at the start", false, true, {36, 376, 206}},
      {"after the first at the end", true, false, {-36, -376, -206}},
      {"in the place of the first at the end", true, true, {-206, -376, -36}},
  };
  for (const Case& c : cases) {
    RectTransform* first = Button("First");
    RectTransform* second = Button("Second");
    RectTransform* added = Button("Added");
    // Here the two ends are given directly. Places run 36, 206, 376 from the start and -36, -206,
    // -376 from the end.
    ButtonRow row(36, -36, 170);
    if (c.atTheEnd) {
      row.AddEnd(first);
      row.AddEnd(second);
    } else {
      row.AddStart(first);
      row.AddStart(second);
    }
    // InsertAt takes the place of the named button and pushes it a step inwards, while InsertAfter
    // leaves it where it is. At the end, taking the place of the first gives added -36, first -206
    // and second -376.
    if (c.insertAt)
      row.InsertAt(c.atTheEnd ? first : second, added);
    else
      row.InsertAfter(first, added);
    row.Layout();
    EXPECT_EQ(Xs({first, second, added}), c.xs) << c.what;
  }
}

TEST_F(ButtonRowTest, SharedPlacesAndButtonsNotInTheRow) {
  RectTransform* sort = Button("Sort");
  RectTransform* colours = Button("Colours");
  RectTransform* stranger = Button("Stranger");
  RectTransform* lost = Button("Lost");
  // With the margin left out the end place is still 440, so the default margin equals the 100
  // passed explicitly above.
  ButtonRow row = ButtonRow::Across(1080);
  row.AddEnd(sort);
  row.Share(sort, colours);         // never shown together: one place for both
  row.InsertAfter(stranger, lost);  // stranger is in no row: nothing happens
  row.Layout();
  // Both strangers to the row keep the starting -999, which shows that Layout never touched them.
  EXPECT_EQ(Xs({sort, colours, stranger, lost}), (std::vector<float>{440, 440, -999, -999}));
}

}  // namespace
