/*
 * Collects buttons into two lists, one per end of a row, and turns list positions into x
 * coordinates in one final pass. The adding and inserting methods only edit the lists, so nothing
 * moves until Layout runs, and a later change needs another Layout to show.
 */
#include "widgets/kit/ButtonRow.h"

#include <algorithm>

namespace Nimbra::UI::Kit {

ButtonRow::ButtonRow(float startX, float endX, float step) : startX_(startX), endX_(endX), step_(step) {}

// Width 1080 with inset 100 puts the first buttons at -440 and 440, measured from the parent's
// centre.
ButtonRow ButtonRow::Across(float width, float inset, float step) {
  return ButtonRow(-width / 2 + inset, width / 2 - inset, step);
}

void ButtonRow::AddStart(Engine::RectTransform* button) { start_.push_back({{button}}); }

void ButtonRow::AddEnd(Engine::RectTransform* button) { end_.push_back({{button}}); }

bool ButtonRow::Find(const Engine::RectTransform* existing, std::vector<Place>*& end, std::size_t& index) {
  for (std::vector<Place>* e : {&start_, &end_})
    for (std::size_t i = 0; i < e->size(); ++i)
      if (std::find((*e)[i].buttons.begin(), (*e)[i].buttons.end(), existing) != (*e)[i].buttons.end()) {
        end = e;
        index = i;
        return true;
      }
  return false;
}

// When existing is in neither list, button is not added at all; InsertAfter and Share behave the
// same way.
void ButtonRow::InsertAt(Engine::RectTransform* existing, Engine::RectTransform* button) {
  std::vector<Place>* end = nullptr;
  std::size_t index = 0;
  if (Find(existing, end, index)) end->insert(end->begin() + static_cast<std::ptrdiff_t>(index), Place{{button}});
}

void ButtonRow::InsertAfter(Engine::RectTransform* existing, Engine::RectTransform* button) {
  std::vector<Place>* end = nullptr;
  std::size_t index = 0;
  if (Find(existing, end, index)) end->insert(end->begin() + static_cast<std::ptrdiff_t>(index + 1), Place{{button}});
}

void ButtonRow::Share(Engine::RectTransform* existing, Engine::RectTransform* button) {
  std::vector<Place>* end = nullptr;
  std::size_t index = 0;
  if (Find(existing, end, index)) (*end)[index].buttons.push_back(button);
}

void ButtonRow::Layout() const {
  auto place = [](const std::vector<Place>& end, float first, float step) {
    for (std::size_t i = 0; i < end.size(); ++i)
      for (Engine::RectTransform* button : end[i].buttons) {
        // A null entry is skipped but still uses up its step, so the buttons after it keep their
        // distance.
        if (!button) continue;
        button->SetAnchoredPosition({first + step * static_cast<float>(i), button->AnchoredPosition().y});
      }
  };
  place(start_, startX_, step_);
  // The negated step makes this end grow leftwards: from 440 with step 170 the buttons stand at
  // 440, 270, 100.
  place(end_, endX_, -step_);
}

}  // namespace Nimbra::UI::Kit
