#pragma once
// IDUSpriteScrollView: what an item's selection mark (DUToggleCache) asks of the list it sits
// in: the choice of an item, and the return of the slot to its default label.
class DUAdsLock;

class IDUSpriteScrollView {
 public:
  virtual ~IDUSpriteScrollView() = default;
  /// item (at list index index) was chosen; a locked item asks for a rewarded video instead.
  virtual void OnToggleTrue(DUAdsLock* item, int index) = 0;
  /// The chosen item was pressed again in a list that lets it be switched off.
  virtual void SetDefult() = 0;
};
