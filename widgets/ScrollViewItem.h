#pragma once
// ScrollViewItem: the component on every item object of a list. It carries the data index the
// item shows (the only identity a recycled item has) and routes the item's pointer events to
// its host list: clicks and presses to the host's item handlers, drags to the host's scroll
// area so that dragging an item scrolls the list.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

namespace Nimbra::UI {

class ScrollView;

class ScrollViewItem : public Engine::Behaviour,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IPointerClickHandler,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler,
                       public Engine::IScrollHandler {
 public:
  /// Data index shown by this item.
  int index = 0;
  Engine::Ref<ScrollView> _scrollView;

  /// Binds the item to host and newIndex: names the object newIndex + 1 and has it filled.
  void Init(ScrollView* hostScrollView, int newIndex);
  /// The host list (found in the parents when not set).
  ScrollView* GetScrollView();
  Engine::RectTransform* GetRectTransform();
  /// The item's group fader; one is added on first use when the item has none.
  Engine::CanvasGroup* GetCanvasGroup();
  /// Shows the item (alpha 1, receives raycasts) or hides it (alpha 0, no raycasts).
  void SetVisible(bool visible);
  /// Lets the item react to the pointer or not.
  void SetInteractable(bool interactable);

  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;
  void OnPointerClick(Engine::PointerEventData& e) override;
  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;
  void OnScroll(Engine::PointerEventData& e) override;

 protected:
  virtual void OnPointerDown(int itemIndex);
  virtual void OnPointerUp(int itemIndex);
  virtual void OnClick(int itemIndex);

 private:
  Engine::Ref<Engine::RectTransform> _rectTransform;
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Nimbra::UI
