#pragma once
// IDUSpriteScrollView: what an item view (DUItemBase) and its selection mark (DUToggleCache) ask
// of the list they sit in: what the list shows, the choice of an item, and the return of the
// slot to its default label.
#include <string>

class DUAdsLock;

class IDUSpriteScrollView {
 public:
  virtual ~IDUSpriteScrollView() = default;
  /// The catalogue the list shows ("EyebrowItems", ...); empty for a list that names none.
  virtual std::string CatalogueName() const { return {}; }
  /// The label key of the slot the list dresses ("eyebrowLabel", ...); empty when it dresses
  /// nobody.
  virtual std::string SlotLabel() const { return {}; }
  /// item (at list index index) was chosen; a locked item asks for a rewarded video instead.
  virtual void OnToggleTrue(DUAdsLock* item, int index) = 0;
  /// The chosen item was pressed again in a list that lets it be switched off.
  virtual void SetDefult() = 0;
};
