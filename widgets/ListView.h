#pragma once
// ListView: a list (or grid) that keeps only enough item objects to cover its viewport plus a
// margin, and while the player scrolls moves the item that left the view to the other end and
// re-binds it to the next data index. Item objects are made once; afterwards they are only
// moved and re-bound, so their data index is their only identity.
#include <limits>
#include <string>

#include "engine/ui/Layout.h"
#include "widgets/ScrollView.h"
#include "widgets/ScrollViewItem.h"

namespace Nimbra::UI {

class ListView : public ScrollView {
 public:
  enum class State { Idle = 0, Forward = 1, Backward = 2 };

  /// Number of data items.
  int itemCount = 0;
  /// Object template of the items; empty = the template the first child of listParent came from.
  std::string itemTemplate;
  /// Parent of the item objects; content when not set.
  Engine::Ref<Engine::RectTransform> listParent;
  /// Item shown first.
  int initIndex = 0;
  int currentIndex = 0;
  /// -1: pool covers the viewport + 2 items; 0: one object per item; n > 0: pool covers n items.
  int cacheItemCount = -1;
  Engine::Vector2 itemSize;
  Engine::Vector2 itemSpacing;
  Engine::Vector2 itemOffset;
  Engine::Vector2 listParentSize;
  Engine::Ref<Engine::LayoutGroup> contentLayoutGroup;
  /// Viewport rectangle in world space, captured at start.
  Engine::Rect viewportRect;
  Engine::Vector2 viewportSize;
  Engine::Ref<ScrollViewItem> scrollTarget;
  float scrollSpeed = 0;
  int constraintCount = 1;
  /// Growth direction of the layout (x right = 1, y down = -1).
  Engine::Vector2 direction{1, -1};
  State _state = State::Idle;
  Engine::Vector2 _lastPosition;

  /// Scrolls to data index; speed <= 0 jumps now. Indices without an item object are ignored.
  void Scroll(int index, float speed);
  /// First and last item objects in sibling order, or null.
  ScrollViewItem* firstItem() const;
  ScrollViewItem* lastItem() const;
  /// Data index of the first item object (0 when empty).
  int itemIndexOffset() const;

  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  int Axis() const;
  void Build();
  void ApplyListParentSize();
  /// Moves one row from the front to the end (or back); false when none needs to move.
  bool RecycleForward();
  bool RecycleBackward();
  void GrowLeadingPadding(int amount);
  bool OverlapsViewport(ScrollViewItem* item) const;
  ScrollViewItem* ItemAt(int position) const;
  Engine::SceneObject* MakeItemObject();
  void MoveTowards(ScrollViewItem* item, float speed);
  bool built_ = false;
};

/// Content position (anchored) that brings item to the start of the view along axis.
Engine::Vector2 ContentPositionFor(const Engine::RectTransform* content, const Engine::LayoutGroup* layout,
                                   const Engine::RectTransform* item, int axis);
/// World rectangle of a rectangle transform (axis-aligned bounds of its corners).
Engine::Rect WorldRect(const Engine::RectTransform* rect);

}  // namespace Nimbra::UI
