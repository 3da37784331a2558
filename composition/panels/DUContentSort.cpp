/*
 * Chooses between two grid layouts by item count; without a scroll area, content or grid, nothing
 * changes.
 */
#include "composition/panels/DUContentSort.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "widgets/ListView.h"

namespace {

Engine::RectTransform* ContentOf(const Engine::Component* self) {
  auto* scroll = self->GetComponent<Engine::ScrollRect>();
  return scroll ? scroll->Content() : nullptr;
}

}  // namespace

void DUContentSort::Start() { Sort(); }

int DUContentSort::ItemCount() const {
  if (auto* list = GetComponent<Nimbra::UI::ListView>()) return list->itemCount;
  Engine::RectTransform* content = ContentOf(this);
  return content ? content->ChildCount() : 0;
}

void DUContentSort::Sort() {
  Engine::RectTransform* content = ContentOf(this);
  auto* grid = content ? content->GetSceneObject()->GetComponent<Engine::GridLayoutGroup>() : nullptr;
  if (!grid) return;
  // The limit itself counts as full: with index 8, seven items go left and eight are centred.
  const bool isShort = ItemCount() < index;
  // Starts from the current padding so that the other three sides keep their values.
  Engine::RectOffset padding = grid->Padding();
  padding.left = isShort ? kShortLeftPadding : 0;
  grid->SetPadding(padding);
  grid->SetChildAlignment(isShort ? Engine::TextAnchor::UpperLeft : Engine::TextAnchor::UpperCenter);
}
