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

// ---- tiles

void DUMainCatalogueItem::Initialize(const Nimbra::Scriptables::DressUpItemPtr& item, int itemIndex,
                                     DUMainCatalogueList* owner) {
  data = item;
  index = itemIndex;
  owner_ = owner;
  key = item ? item->key : std::string();
  adsLock = item && item->adsLock;
  adsKey = owner ? owner->dataName : std::string();
  if (image && item && !item->sprites.empty()) {
    image->SetSprite(item->sprites.front());
    image->SetEnabled(true);
  }
  RefreshLock();
  SetSelected(owner && owner->IsSelected(*this));
  objectTemplate.reset();
  const int generation = ++loadGeneration_;
  if (owner && item && dynamic_cast<DUMainScrollView*>(owner)) {
    Engine::Ref<DUMainCatalogueItem> self(this);
    const std::string wanted = key;
    Engine::AssetLoader::LoadAssetAsync<Engine::ObjectTemplate>(wanted).Completed(
        [self, generation, wanted](const Engine::AssetHandle<std::shared_ptr<Engine::ObjectTemplate>>& handle) {
          DUMainCatalogueItem* me = self.Get();
          if (!me || me->loadGeneration_ != generation) return;  // rebound meanwhile
          if (handle.Status() == Engine::AsyncOperationStatus::Succeeded)
            me->objectTemplate = handle.Result();
          else
            Nimbra::Log::WarningFormat("No object template under {0}: {1}", wanted, handle.Error());
        });
  }
}

void DUMainCatalogueItem::RefreshLock() {
  if (data)
    CheckLock(*data);
  else
    CloseAdsImg();
}

void DUMainCatalogueItem::OnClick() {
  if (DUMainCatalogueList* owner = owner_.Get()) owner->ItemPressed(*this);
}

void DUMainCatalogueItem::SetSelected(bool selected) {
  if (checkImg) checkImg->SetActive(selected);
}

void DUMainCatalogueItem::OnPointerClick(Engine::PointerEventData&) {
  DUMainCatalogueList* owner = owner_.Get();
  if (!owner) return;
  // A press that ended a scroll of the list is not a choice.
  if (isMove) return;
  if (auto* list = owner->GetComponent<Nimbra::UI::ListView>(); list && list->dragging) return;
  owner->ItemPressed(*this);
}

// ---- lists

void DUMainCatalogueList::OnEnable() {
  if (merged_) return;
  merged_ = true;
  if (!mainPanel)
    if (MainScene* scene = MainScene::instance(); scene && scene->mainPanel)
      mainPanel = scene->mainPanel->GetComponent<DUMainPanel>();
  if (!mainPanel) return;
  mainPanel->Merge(dataName);
  if (auto* list = GetComponent<Nimbra::UI::ListView>()) list->itemCount = mainPanel->GetDressUpItemsCount(dataName);
}

void DUMainCatalogueList::FillItem(Engine::SceneObject* target, int index) {
  auto* tile = target ? target->GetComponent<DUMainCatalogueItem>() : nullptr;
  if (!tile || !mainPanel) return;
  auto items = mainPanel->Items(dataName);
  if (!items || index < 0 || index >= items->Count()) return;
  tile->Initialize(items->Get(index), index, this);
}

void DUMainCatalogueList::WatchVideoFor(DUMainCatalogueItem& item) {
  Nimbra::Utils::Analytics::LogEvent("Watchvideo_FirstPage");
  Nimbra::Utils::Analytics::LogEvent("WatchVideo_FirstPage" + analyticsString);
  if (DUMainPanel* panel = mainPanel.Get()) panel->WatchVideoAdsFor(&item);
}

void DUMainCatalogueList::RefreshMarks() {
  for (DUMainCatalogueItem* tile : GetComponentsInChildren<DUMainCatalogueItem>(true))
    tile->SetSelected(IsSelected(*tile));
}

// ---- stickers and text boxes

void DUMainScrollView::ItemPressed(DUMainCatalogueItem& item) {
  ClickSound();
  OnClick(item, item.objectTemplate);
}

void DUMainScrollView::OnClick(DUMainCatalogueItem& lock, const Engine::TemplatePtr& objectTemplate) {
  if (lock.adsLock) {
    WatchVideoFor(lock);
    return;
  }
  MainScene* scene = MainScene::instance();
  if (!objectTemplate || !scene || !scene->stickerParent) return;
  Engine::SceneObject* made = objectTemplate->Instantiate(scene->stickerParent->GetTransform());
  if (!made) return;
  made->SetName(MainScene::NewObjectName());
  const float z = SortZ::Get() - SortZ::kStep;
  made->GetTransform()->SetPosition({0, 0, z});
  SortZ::Set(z);
  auto* box = made->GetComponent<DUBoxDraggable>();
  if (box)
    DURevocationMgr::AddObjectList(std::make_shared<DUInitRevocation>(Engine::Ref<IDUDraggableRevocationItem>(box)));
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::ToggleEmptyBtn);
  if (box) box->SaveAndWrite();
}

// ---- backgrounds

void DUMainBackGroundScrollView::OnEnable() {
  DUMainCatalogueList::OnEnable();
  Nimbra::MessagerCenter<>::Register(Nimbra::Messages::UpdateToggle,
                                     Nimbra::DelegateDef(this, &DUMainBackGroundScrollView::UpdateToggle));
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateColor);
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

bool DUMainBackGroundScrollView::IsSelected(const DUMainCatalogueItem& item) const {
  DUBackground* target = Target();
  return target && !item.key.empty() && target->key == item.key;
}

std::shared_ptr<IDURevocation> DUMainBackGroundScrollView::RecordOf(DUBackground& target) const {
  return std::make_shared<DUBackGroundRevocation>(Engine::Ref<IDUSpriteKeyRevocationItem>(&target),
                                                  DUBackGroundRevocationAttributes(target.key));
}

std::shared_ptr<IDURevocation> DUMainBianKuangScrollView::RecordOf(DUBackground& target) const {
  return std::make_shared<DUBianKuangRevocation>(Engine::Ref<IDUSpriteKeyRevocationItem>(&target),
                                                 DUBackGroundRevocationAttributes(target.key));
}

void DUMainBackGroundScrollView::ItemPressed(DUMainCatalogueItem& item) {
  if (!item.adsLock && IsSelected(item)) return;  // already the picture shown
  OnToggleTrue(item, item.index);
}

void DUMainBackGroundScrollView::OnToggleTrue(DUMainCatalogueItem& lock, int) {
  ClickSound();
  if (lock.adsLock) {
    WatchVideoFor(lock);
    return;
  }
  DUBackground* target = Target();
  if (!target) return;
  target->AddRevocation(RecordOf(*target));
  if (lock.data) target->ShowSprite(lock.data->GetSprite(2));
  target->key = lock.key;
  target->SaveAndWrite();
  RefreshMarks();
}

// ---- frames

void DUMainBianKuangScrollView::Start() {
  if (DUBackground* frame = Target(); frame && !frame->key.empty() && frame->key != defultKey)
    DUMainCanvas::SetEmptyButtonUsable(true);
}

DUBackground* DUMainBianKuangScrollView::Target() const {
  MainScene* scene = MainScene::instance();
  return scene && scene->bianKuang ? scene->bianKuang->GetComponent<DUBackground>() : nullptr;
}

void DUMainBianKuangScrollView::ItemPressed(DUMainCatalogueItem& item) {
  if (!item.adsLock && IsSelected(item)) {
    ClickSound();
    SetDefult();  // the chosen frame pressed again comes off
    RefreshMarks();
    return;
  }
  OnToggleTrue(item, item.index);
}

void DUMainBianKuangScrollView::OnToggleTrue(DUMainCatalogueItem& lock, int index) {
  DUMainBackGroundScrollView::OnToggleTrue(lock, index);
  if (lock.adsLock) return;
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::ToggleEmptyBtn);
  if (DUBackground* frame = Target(); frame && !frame->key.empty()) DUMainCanvas::SetEmptyButtonUsable(true);
}

void DUMainBianKuangScrollView::SetDefult() {
  DUBackground* frame = Target();
  if (!frame) return;
  frame->AddRevocation(RecordOf(*frame));
  frame->ShowSprite(defultSprite);
  frame->key = defultKey;
  frame->SaveAndWrite();
}
