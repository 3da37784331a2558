#pragma once
// Gallery: a carousel with one item object per item. Once the player lets go and the content
// slows below stopSpeed, the item nearest the centre mark glides to it; items shrink with
// their distance from the mark. Buttons and timed sequences can step it item by item.
#include <string>

#include "engine/scene/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "widgets/ScrollView.h"
#include "widgets/ScrollViewItem.h"

namespace Nimbra::UI {

class Gallery : public ScrollView {
 public:
  int itemCount = 0;
  /// Object template of the items; empty = the template the first child of content came from.
  std::string itemTemplate;
  /// Centre mark; without it there is no snapping and no scaling.
  Engine::Ref<Engine::RectTransform> snapCenter;
  float snapSpeed = 10;
  float stopSpeed = 1000;
  float minScale = 0.75f;
  float maxScale = 1;
  int initIndex = 0;
  /// Raised with (old index, new index) when the centred item changes.
  Engine::Event<int, int> onCurrentItemChanged;
  int _currentIndex = 0;
  Engine::Ref<Engine::Button> backwardButton;
  Engine::Ref<Engine::Button> forwardButton;
  Engine::Ref<Engine::LayoutGroup> contentLayoutGroup;
  Engine::Vector2 itemSize;
  Engine::Ref<ScrollViewItem> scrollTarget;
  float scrollSpeed = 0;
  Engine::Sequence autoScrollTween;

  int currentIndex() const { return _currentIndex; }
  /// True while the content moves at stopSpeed or faster.
  bool scrolling() const;

  /// Centres data index; speed <= 0 jumps on the next frame. Unknown indices are ignored.
  void Scroll(int index, float speed);
  void ScrollForward();
  void ScrollBackward();
  bool CanScrollForward() const;
  bool CanScrollBackward() const;
  /// Steps forward every interval seconds until the last item.
  void AutoScrollForward(float interval);
  void AutoScrollForward(float delay, float interval);
  /// Steps forward times times, at delay + i × interval seconds.
  void AutoScrollForward(float delay, float interval, int times);
  void AutoScrollBackward(float interval);
  void AutoScrollBackward(float delay, float interval);
  void AutoScrollBackward(float delay, float interval, int times);

  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int Axis() const;
  void Build();
  void UpdateContentSize();
  ScrollViewItem* ItemAt(int position) const;
  void MoveTowards(ScrollViewItem* item, float speed);
  void AutoScroll(float delay, float interval, int times, bool forward);
  bool built_ = false;
  int backwardListener_ = 0;
  int forwardListener_ = 0;
};

}  // namespace Nimbra::UI
