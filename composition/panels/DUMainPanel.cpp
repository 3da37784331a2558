/*
 * Holds the catalogues merged by name and moves four parts of the screen together, with isShow
 * blocking a repeated slide.
 */
#include "composition/panels/DUMainPanel.h"

#include "core/app/Log.h"

void DUMainPanel::Merge(const std::string& dataName) {
  if (!mainPanelItems) return;
  const Nimbra::Scriptables::ConfigAssetPtr* asset = mainPanelItems->dict.Find(dataName);
  if (!asset) return;
  // The map shares the configured object instead of cloning it, so edits made through data reach
  // the configured set too.
  if (auto items = std::dynamic_pointer_cast<Nimbra::Scriptables::DressUpItems>(*asset)) data[dataName] = items;
}

int DUMainPanel::GetDressUpItemsCount(const std::string& dataName) const {
  auto it = data.find(dataName);
  if (it == data.end() || !it->second) {
    Nimbra::Log::ErrorFormat("Dictionary no has  dataName:{0}", dataName);
    // Tells a missing catalogue apart from an empty one, which gives 0.
    return -1;
  }
  return it->second->Count();
}

std::shared_ptr<Nimbra::Scriptables::DressUpItems> DUMainPanel::Items(const std::string& dataName) const {
  auto it = data.find(dataName);
  return it == data.end() ? nullptr : it->second;
}

void DUMainPanel::Show() {
  if (isShow) return;
  // The parts travel almost equally far (581, 578, 571 and 571 units), so they appear to move as
  // one.
  slide_.AnchorY(view.Get(), kViewShownY);
  slide_.AnchorY(toggle.Get(), kToggleShownY);
  slide_.AnchorY(showBtn.Get(), kShowBtnShownY);
  slide_.AnchorY(activeToggle.Get(), kActiveToggleShownY);
  isShow = true;
}

void DUMainPanel::Hide() {
  if (!isShow) return;
  slide_.AnchorY(view.Get(), kViewHiddenY);
  slide_.AnchorY(toggle.Get(), kToggleHiddenY);
  slide_.AnchorY(showBtn.Get(), kShowBtnHiddenY);
  slide_.AnchorY(activeToggle.Get(), kActiveToggleHiddenY);
  isShow = false;
}
