/*
 * Fills the main screen's catalogue lists from DUMainPanel and applies the item that was tapped. A
 * locked item leads to a rewarded video instead of being applied. Stickers and text boxes become
 * new objects under stickerParent, while backgrounds and frames change the picture and key of an
 * existing DUBackground. The frames list derives from the backgrounds list and supplies its own
 * Target and RecordOf, so the same selection steps serve both. Each change leaves an undo record.
 */
#include "composition/main/MainCatalogue.h"

#include "composition/draggable/DUBoxDraggable.h"
#include "composition/draggable/SortZ.h"
#include "composition/main/DUBackground.h"
#include "composition/main/DUMainCanvas.h"
#include "composition/main/MainScene.h"
#include "composition/panels/DUMainPanel.h"
#include "core/app/Log.h"
#include "core/bus/MessagerCenter.h"
#include "core/bus/Messages.h"
#include "core/prefs/Prefs.h"
#include "core/remote/Analytics.h"
#include "core/util/SoundController.h"
#include "core/util/Util.h"
#include "engine/scene/Templates.h"
#include "save/DUSerialization.h"
#include "undo/DURevocationMgr.h"
#include "undo/Revocations.h"
#include "widgets/ListView.h"

namespace {
void ClickSound() {
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
}
}  // namespace

// ---- lists

void DUMainCatalogueList::OnEnable() {
  // The merge and the item count are done on the first enable only; opening the page again reuses
  // them.
  if (merged_) return;
  merged_ = true;
  if (!mainPanel)
    if (MainScene* scene = MainScene::instance(); scene && scene->mainPanel)
      mainPanel = scene->mainPanel->GetComponent<DUMainPanel>();
  if (!mainPanel) return;
  // Merge comes before the count, so that itemCount covers the merged items.
  mainPanel->Merge(dataName);
  if (auto* list = GetComponent<Nimbra::UI::ListView>()) list->itemCount = mainPanel->GetDressUpItemsCount(dataName);
}

void DUMainCatalogueList::FillItem(Engine::SceneObject* target, int index) {
  if (!target || !mainPanel) return;
  auto items = mainPanel->Items(dataName);
  // Accepts 0 to Count() - 1: with five items, index 4 is bound, while 5 or -1 leaves the cell as
  // it was.
  if (!items || index < 0 || index >= items->Count()) return;
  // The same list code serves two kinds of cell, and the component found on the cell decides which
  // one is bound.
  if (auto* item = target->GetComponent<DUBackGroundItem>())
    item->Bind(items->Get(index), index, dataName);
  else if (auto* sticker = target->GetComponent<DUMainItem>())
    sticker->Bind(items->Get(index), index, dataName);
}

void DUMainCatalogueList::WatchVideoFor(DUAdsLock& item) {
  Nimbra::Utils::Analytics::LogEvent("Watchvideo_FirstPage");
  // Logged twice on purpose: one event shared by all lists, and one with this list's own suffix.
  Nimbra::Utils::Analytics::LogEvent("WatchVideo_FirstPage" + analyticsString);
  if (DUMainPanel* panel = mainPanel.Get()) {
    // The item receives the panels before the video is requested, so they are in place for
    // whatever follows it. Callers return after this, and the tap itself applies nothing.
    item.panels = panel->panels;
    panel->WatchVideoAdsFor(&item);
  }
}

void DUMainCatalogueList::RefreshMarks() {
  for (DUItemBase* item : GetComponentsInChildren<DUItemBase>(true)) item->RefreshToggle();
}

// ---- stickers and text boxes

void DUMainScrollView::OnClick(DUMainItem& item, const Engine::TemplatePtr& objectTemplate) {
  if (item.adsLock) {
    WatchVideoFor(item);
    return;
  }
  MainScene* scene = MainScene::instance();
  if (!objectTemplate || !scene || !scene->stickerParent) return;
  Engine::SceneObject* made = objectTemplate->Instantiate(scene->stickerParent->GetTransform());
  if (!made) return;
  made->SetName(MainScene::NewObjectName());
  // The same depth rule as for characters: each new object goes one kStep below the last and the
  // counter follows. With the counter at -3 * kStep, the new object gets -4 * kStep.
  const float z = SortZ::Get() - SortZ::kStep;
  made->GetTransform()->SetPosition({0, 0, z});
  SortZ::Set(z);
  auto* box = made->GetComponent<DUBoxDraggable>();
  if (box)
    DURevocationMgr::AddObjectList(std::make_shared<DUInitRevocation>(Engine::Ref<IDUDraggableRevocationItem>(box)));
  // Sent once the object is under stickerParent, because the empty button is worked out from the
  // child count.
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::ToggleEmptyBtn);
  if (box) box->Placed().Commit();
}

// ---- backgrounds

void DUMainBackGroundScrollView::OnEnable() {
  // The base call comes first so that the data is merged before the toggles are refreshed.
  DUMainCatalogueList::OnEnable();
  Nimbra::MessagerCenter<>::Register(Nimbra::Messages::UpdateToggle,
                                     Nimbra::DelegateDef(this, &DUMainBackGroundScrollView::UpdateToggle));
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateColor);
  // The list listens only while it is enabled, so it may have missed changes to the key.
  // Broadcasting right after registering brings its own marks up to date as well.
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateToggle);
}

void DUMainBackGroundScrollView::OnDisable() {
  Nimbra::MessagerCenter<>::UnRegister(Nimbra::Messages::UpdateToggle,
                                       Nimbra::DelegateDef(this, &DUMainBackGroundScrollView::UpdateToggle));
}

DUBackground* DUMainBackGroundScrollView::Target() const {
  MainScene* scene = MainScene::instance();
  return scene && scene->background ? scene->background->GetComponent<DUBackground>() : nullptr;
}

// An empty string means that there is no target, or that the target has no key yet.
std::string DUMainBackGroundScrollView::CurrentKey() const {
  DUBackground* target = Target();
  return target ? target->key : std::string();
}

// Built from the key as it stands at the call, so it has to be made before a new key is assigned.
std::shared_ptr<IDURevocation> DUMainBackGroundScrollView::RecordOf(DUBackground& target) const {
  return std::make_shared<DUBackGroundRevocation>(Engine::Ref<IDUSpriteKeyRevocationItem>(&target),
                                                  DUBackGroundRevocationAttributes(target.key));
}

std::shared_ptr<IDURevocation> DUMainBianKuangScrollView::RecordOf(DUBackground& target) const {
  return std::make_shared<DUBianKuangRevocation>(Engine::Ref<IDUSpriteKeyRevocationItem>(&target),
                                                 DUBackGroundRevocationAttributes(target.key));
}

void DUMainBackGroundScrollView::OnToggleTrue(DUAdsLock* lock, int) {
  if (!lock) return;
  ClickSound();
  if (lock->adsLock) {
    WatchVideoFor(*lock);
    return;
  }
  DUBackground* target = Target();
  if (!target) return;
  // Recorded before anything changes. If the key is "a" and the item "b" is tapped, the undo
  // record holds "a" and the target ends with "b"; in the other order, undo would lead back to
  // "b".
  target->AddRevocation(RecordOf(*target));
  if (auto* item = dynamic_cast<DUItemBase*>(lock); item && item->data)
    target->ShowSprite(item->data->GetSpriteSource(2));
  target->key = lock->key;
  // Saving follows the key assignment so that the new choice is what gets written, and the marks
  // are refreshed after both.
  target->SaveAndWrite();
  RefreshMarks();
}

// ---- frames

void DUMainBianKuangScrollView::Awake() {
  // The frames page may stay closed for the whole visit, so the list does not wait for its own
  // first frame: once the screen has started (the frame has read its record), a chosen frame
  // makes the empty button usable.
  Engine::Ref<DUMainBianKuangScrollView> self(this);
  // The handle lets the delayed call find out that the list has been destroyed in the meantime, in
  // which case it does nothing.
  Nimbra::Utils::Util::Do(
      [self] {
        if (DUMainBianKuangScrollView* me = self.Get()) me->EnableEmptyWhenFramed();
      },
      0.0f);
}

void DUMainBianKuangScrollView::EnableEmptyWhenFramed() {
  // Only ever switches the button on. DUMainCanvas::Start looks at placed objects alone, so a
  // screen with just a frame would otherwise start with the button dimmed. An empty key or the
  // default key counts as no frame.
  if (DUBackground* frame = Target(); frame && !frame->key.empty() && frame->key != defultKey)
    DUMainCanvas::SetEmptyButtonUsable(true);
}

DUBackground* DUMainBianKuangScrollView::Target() const {
  MainScene* scene = MainScene::instance();
  return scene && scene->bianKuang ? scene->bianKuang->GetComponent<DUBackground>() : nullptr;
}

void DUMainBianKuangScrollView::OnToggleTrue(DUAdsLock* lock, int index) {
  DUMainBackGroundScrollView::OnToggleTrue(lock, index);
  // Repeats the base method's conditions, because a missing or locked item has chosen nothing.
  if (!lock || lock->adsLock) return;
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::ToggleEmptyBtn);
  // Must follow the broadcast: with no objects placed, ToggleEmptyBtn dims the button, and this
  // call makes it usable again for the chosen frame.
  if (DUBackground* frame = Target(); frame && !frame->key.empty()) DUMainCanvas::SetEmptyButtonUsable(true);
}

void DUMainBianKuangScrollView::SetDefult() {
  ClickSound();
  DUBackground* frame = Target();
  if (!frame) return;
  // Going back to the default frame can be undone, so the old key is recorded before it is
  // replaced. DUMainCanvas::DeleteObject also resets the frame, but it empties the undo list
  // instead.
  frame->AddRevocation(RecordOf(*frame));
  frame->ShowSprite(defultSprite);
  frame->key = defultKey;
  frame->SaveAndWrite();
  RefreshMarks();
}
