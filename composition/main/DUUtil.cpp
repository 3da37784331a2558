/*
 * Hands pictures to the platform's gallery and share sheet, downloads a bundle into the data
 * folder, and deletes snapshot files that nothing refers to. A gallery save reports back through a
 * callback that reads static members, so the state of one save is held at a time. The clean-up
 * first gathers the paths to keep, from the saved records and from the running screen, and then
 * deletes the other PNG files in the snapshot folder.
 */
#include "composition/main/DUUtil.h"

#include <algorithm>
#include <filesystem>

#include "composition/main/MainScene.h"
#include "core/app/Log.h"
#include "core/util/Util.h"
#include "creator/roster/DUGuid.h"
#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/net/WebRequest.h"
#include "engine/sdk/NativeGallery.h"
#include "engine/sdk/NativeShare.h"
#include "engine/sdk/SafeFileName.h"
#include "save/DUSerialization.h"
#include "save/SavedPicturePath.h"

void DUUtil::SaveImageToGallery(const Engine::Texture& texture, Engine::SceneObject* animated,
                                std::function<void()> onSuccess, std::function<void()> onFail) {
  // Stored before the request, because the report lambda captures nothing and finds the object and
  // callbacks here. A new call replaces what an earlier one stored.
  animatedObject = animated;
  success = std::move(onSuccess);
  fail = std::move(onFail);
  const std::string name = DUGuid::NewGuid() + ".jpg";
  Engine::NativeGallery::SaveImageToGallery(texture, kAlbum, name, [](bool ok, const std::string& result) {
    Nimbra::Log::Debug("Test Picture: " + result);
    if (ok) {
      // The object is held by reference handle and may be gone by the time the gallery reports,
      // hence the null check.
      if (Engine::SceneObject* target = animatedObject.Get())
        if (auto* animator = target->GetComponent<Engine::Animator>()) animator->Play(kSavePictureState, 0, 0.0f);
      // The exchange empties the static before the call, so a callback runs at most once. The one
      // for the other outcome is dropped, which releases whatever it captured.
      if (auto call = std::exchange(success, nullptr)) call();
      fail = nullptr;
    } else {
      if (auto call = std::exchange(fail, nullptr)) call();
      success = nullptr;
    }
  });
}

void DUUtil::SharePicture(const Engine::Texture& texture) {
  Engine::NativeShare::SharePicture(texture, DUGuid::NewGuid() + ".jpg");
}

// Both strings are taken by value: the coroutine is suspended during the download, and references
// to the caller's strings could dangle by then.
Engine::Task<bool> DUUtil::DownloadABFile(std::string webUrl, std::string abName) {
  // The bundle name comes from our own configuration; it still may not leave the data folder.
  if (!Engine::SafeFileName::IsPlainName(abName)) {
    Nimbra::Log::Error("DownloadABFile: refused the file name " + abName);
    co_return false;
  }
  const std::string path = Engine::Application::PersistentDataPath() + "/" + abName;
  Engine::WebResponse response = co_await Engine::WebRequest::Download(webUrl, path);
  if (!response.Ok()) Nimbra::Log::Warning("DownloadABFile: " + response.error);
  co_return response.Ok();
}

// ---- snapshot clean-up

namespace {
void AddPathOf(std::string_view id, std::vector<std::string>& out) {
  // Records without a spritePath, or with an empty one, add nothing. The stored path is resolved
  // to this data folder so that it can match the files found there.
  if (auto record = DUSerialization::LoadDictionary(id))
    if (auto path = record->Get<std::string>("spritePath"); path && !path->empty())
      out.push_back(SavedPicturePath::Resolve(*path));
}
}  // namespace

std::vector<std::string> DUDeltetFile::PathsNamedBySavedRecords() {
  std::vector<std::string> paths;
  // Both lists matter: a placed character still needs its picture after its roster entry has been
  // deleted. A picture named in both appears twice, which does not matter for a list that is only
  // searched.
  for (const char* list : {DUSerialization::kPlayerDictionary, DUSerialization::kObjectDictionary}) {
    if (!DUSerialization::HasBeenSaved(list)) continue;
    if (auto entries = DUSerialization::LoadDictionary(list))
      for (const auto& [id, value] : *entries) AddPathOf(id, paths);
  }
  return paths;
}

// The count covers successful deletions only: with five PNG files, two of them kept and one that
// cannot be deleted, it returns 2. An empty keep list means that every PNG in the folder is a
// candidate.
int DUDeltetFile::DeleteUnused(const std::string& folder, const std::vector<std::string>& keep) {
  int deleted = 0;
  for (const std::string& file : Nimbra::Utils::Util::GetFilesByPath(folder, "*.png")) {
    if (SavedPicturePath::IsNamed(file, keep)) continue;
    if (Nimbra::Utils::Util::DeleteFile(file)) ++deleted;
  }
  return deleted;
}

void DUDeltetFile::Delete() {
  std::vector<std::string> keep = PathsNamedBySavedRecords();
  // Adds the pictures the screen has registered, which may not be named by a record yet. Without a
  // scene, the saved records alone decide.
  if (MainScene* scene = MainScene::instance())
    keep.insert(keep.end(), scene->SpritePaths().begin(), scene->SpritePaths().end());
  DeleteUnused(Engine::Application::PersistentDataPath() + "/SaveSprite", keep);
}

void DUDeltetFile::DelayDelete() {
  // The timer holds a reference handle instead of this, so if the component is destroyed during
  // the wait, nothing runs.
  Engine::Ref<DUDeltetFile> self(this);
  Nimbra::Utils::Util::Do(
      [self] {
        if (DUDeltetFile* me = self.Get()) me->Delete();
      },
      kDelay);
}
