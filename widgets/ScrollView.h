#pragma once
// ScrollView: the base of the game's lists. It sits next to a ScrollRect and shares drags
// with the nearest scroll area above it: a mostly horizontal gesture goes to whichever of the
// two scrolls horizontally, a mostly vertical one to whichever scrolls vertically, so a
// horizontal list inside a vertical page feels right. Drags that start on an item reach it
// through the item's ScrollViewItem.
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace Nimbra::UI {

class ScrollView : public Engine::Behaviour,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler,
                   public Engine::IScrollHandler {
 public:
  /// Keep drags to this area; when false they are shared with the enclosing scroll area.
  bool interceptScroll = false;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<Engine::RectTransform> content;
  Engine::Ref<Engine::RectTransform> viewport;
  /// A drag (or an automatic sweep) is in progress.
  bool dragging = false;
  Engine::Ref<Engine::ScrollRect> parentScrollRect;

  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;
  void OnScroll(Engine::PointerEventData& e) override;
  /// Drags that began on an item: this object's scroll area first, then the handlers above.
  virtual void OnBeginDragOfItem(Engine::PointerEventData& e);
  virtual void OnDragOfItem(Engine::PointerEventData& e);
  virtual void OnEndDragOfItem(Engine::PointerEventData& e);
  virtual void OnScrollOfItem(Engine::PointerEventData& e);
  /// Called for every item bound to index (before the IScrollView above fills it).
  virtual void FillItem(Engine::SceneObject* obj, int index);
  virtual void OnItemPointerDown(Engine::SceneObject* obj, int index);
  virtual void OnItemPointerUp(Engine::SceneObject* obj, int index);
  virtual void OnItemClick(Engine::SceneObject* obj, int index);

  /// A one-time sweep of the content to its far end and back, to show that it scrolls.
  void ScrollAroundHorizontal(float duration, float delay);

 protected:
  void Awake() override;
  /// Finds the scroll area, its content and viewport, the group fader and the parent area.
  void SetupScrollView();

 private:
  void ShareDrag(Engine::PointerEventData& e, bool isWheel);
};

}  // namespace Nimbra::UI
