/*
 * Connects a saved character's roster entry to the three things that can be done with it: place
 * it, edit it or delete it. SetEntry supplies the id and snapshot path, and Start then loads the
 * picture from them, so the entry has to be filled before it starts. Placing is asynchronous and
 * finishes in a callback that no longer depends on the entry. Editing writes the save file before
 * the scene changes, and deleting goes through the shared question panel, whose answer arrives in
 * DURemovePlayerButton.
 */
#include "composition/main/DUShowPeopleItem.h"

#include <filesystem>

#include "composition/draggable/DUBoxPlayerDraggable.h"
#include "composition/draggable/SortZ.h"
#include "composition/main/DUStickerLoad.h"
#include "composition/main/MainScene.h"
#include "composition/roster/DUCreatPlayerScrollView.h"
#include "core/app/Log.h"
#include "core/app/SceneChange.h"
#include "core/app/Session.h"
#include "core/bus/MessagerCenter.h"
#include "core/bus/Messages.h"
#include "core/util/SoundController.h"
#include "core/util/Util.h"
#include "engine/assets/AssetLoader.h"
#include "engine/scene/SceneModel.h"
#include "save/DUSerialization.h"
#include "undo/DURevocationMgr.h"
#include "undo/Revocations.h"
#include "widgets/panels/DUSelectPanel.h"

namespace {
void ClickSound() {
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
}
}  // namespace

// Only stores the values. If it is called again after Start, the old picture stays until
// LoadPicture runs.
void DUShowPeopleItem::SetEntry(const std::string& id, const std::string& path, double created) {
  objectID = id;
  spritePath = path;
  createdTime = created;
}

void DUShowPeopleItem::Start() {
  button_ = GetComponent<Engine::Button>();
  if (button_) button_->onClick.AddListener(this, [this] { OnClick(); });
  if (editorButton) editorButton->onClick.AddListener(this, [this] { EditorOnClick(); });
  LoadPicture();
}

void DUShowPeopleItem::LoadPicture() {
  if (spritePath.empty()) {
    Nimbra::Log::Error("spritePath is null");
    return;
  }
  if (objectID.empty()) {
    Nimbra::Log::Error("objectID is null");
    return;
  }
  // With an error_code the check does not throw; a path that cannot be examined counts as missing
  // and is logged as such.
  std::error_code ec;
  if (!std::filesystem::exists(spritePath, ec)) {
    Nimbra::Log::ErrorFormat("spritePath is no file : {0}", spritePath);
    return;
  }
  if (Engine::SpritePtr sprite = Nimbra::Utils::Util::LoadSprite(spritePath); sprite && player)
    player->SetSprite(sprite);
  // Registers the file with the screen so that DUDeltetFile::Delete keeps it. This happens even
  // when no sprite could be loaded, because the file itself exists.
  if (MainScene* scene = MainScene::instance()) scene->AddItemToSpritePaths(spritePath);
}

void DUShowPeopleItem::OnClick() {
  if (isMove) return;
  ClickSound();
  MainScene* scene = MainScene::instance();
  if (!scene || !scene->stickerParent) return;
  // The path is copied because the callback may run after this entry has been destroyed. For the
  // same reason the callback captures neither this nor scene, and asks for MainScene again.
  const std::string path = spritePath;
  Engine::AssetLoader::InstantiateAsync(addrssName, scene->stickerParent->GetTransform())
      .Completed([path](const Engine::AssetHandle<Engine::Ref<Engine::SceneObject>>& handle) {
        Engine::SceneObject* made = handle.Result().Get();
        if (!made) {
          Nimbra::Log::Warning("The character could not be placed: " + handle.Error());
          return;
        }
        auto* box = made->GetComponent<DUBoxPlayerDraggable>();
        if (box) box->LoadPicture(path);
        if (MainScene* s = MainScene::instance()) s->AddItemToSpritePaths(path);
        made->SetName(MainScene::NewObjectName());
        // The depth is taken when the load completes, not at the tap. If two loads are pending and
        // the counter is 0, the first to finish gets -kStep and the second -2 * kStep, so they
        // never share a depth.
        const float z = SortZ::Get() - SortZ::kStep;
        Engine::Vector3 p = made->GetTransform()->LocalPosition();
        made->GetTransform()->SetLocalPosition({0, 0, z});
        (void)p;
        SortZ::Set(z);
        // The object is already a child of stickerParent, so DUMainCanvas::ToggleEmptyBtn counts
        // it.
        Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::ToggleEmptyBtn);
        // The undo record and the commit both need the draggable; without it the object is still
        // placed and named.
        if (!box) return;
        DURevocationMgr::AddObjectList(
            std::make_shared<DUInitRevocation>(Engine::Ref<IDUDraggableRevocationItem>(box)));
        // Comes last, when the name, picture and position are set.
        box->Placed().Commit();
      });
}

void DUShowPeopleItem::EditorOnClick() {
  ClickSound();
  // The id travels to the creator scene through the session, so it must be set before ChangeScene.
  Nimbra::Session::Current().currentName = objectID;
  if (MainScene* scene = MainScene::instance(); scene && scene->emptyParent)
    if (auto* removed = scene->emptyParent->GetComponent<EmptyParent>()) removed->Destroy();
  DUSerialization::WriteFile();
  Nimbra::ChangeScene(kCreatorScene);
}

// ---- delete a saved character

void DURemovePlayerButton::Start() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener(this, [this] { OnClick(); });
}

void DURemovePlayerButton::OnClick() {
  MainScene* scene = MainScene::instance();
  if (!scene || !scene->deletePanel) return;
  scene->deletePanel->SetActive(true);
  if (auto* panel = scene->deletePanel->GetComponent<DUSelectPanel>()) {
    // Names this button as the asker, so the answer concerns the entry it sits on.
    panel->caller = GetSceneObject();
    panel->UpdateStrings(key);
  }
}

void DURemovePlayerButton::AffirmBtnOnClick() {
  // The entry is found by climbing from the button, so the button has to stay inside the entry's
  // hierarchy.
  auto* entry = GetComponentInParent<DUShowPeopleItem>(true);
  if (!entry) return;
  // The character is deleted for good: its record goes with its list entry, and the file is
  // written, so it does not come back at the next start.
  DUSerialization::RemoveCreatedPlayer(entry->objectID, DUSerialization::kPlayerDictionary);
  // The roster is also found through the parents, which is why this runs before the entry is
  // detached.
  if (auto* roster = entry->GetComponentInParent<DUCreatPlayerScrollView>(true)) roster->CheckItemNum();
  if (MainScene* scene = MainScene::instance(); scene && scene->deletePanel) scene->deletePanel->SetActive(false);
  // Detaching takes the entry out of the list at once, whenever the destruction itself takes
  // effect. This button goes with the entry, so nothing may use its members after that.
  entry->GetTransform()->SetParent(nullptr);
  Engine::Destroy(entry->GetSceneObject());
}

void DURemovePlayerButton::CancelBtnOnClick() {
  if (MainScene* scene = MainScene::instance(); scene && scene->deletePanel) scene->deletePanel->SetActive(false);
}
