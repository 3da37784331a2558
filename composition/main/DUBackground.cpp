/*
 * Keeps a picture key and the image that shows it in line, with the picture arriving
 * asynchronously. Deserialize and LoadSprite set the key and start Fetch, whose callback ends in
 * ShowSprite. A shared generation counter decides whether a late result may still be shown.
 */
#include "composition/main/DUBackground.h"

#include "composition/draggable/DUBoxDraggable.h"
#include "composition/main/MainScene.h"
#include "core/app/Log.h"
#include "engine/assets/AssetLoader.h"
#include "save/DUSerialization.h"
#include "undo/DURevocationMgr.h"

void DUBackground::Start() {
  if (!image) image = GetComponent<Engine::UiImage>();
  Load();
}

void DUBackground::Serialize(Engine::SaveRecord& dict) { dict.Set(kKey, key); }

void DUBackground::Deserialize(const Engine::SaveRecord& dict) {
  auto stored = dict.Get<std::string>(kKey);
  // A record without a key leaves the present key and picture untouched.
  if (!stored) return;
  key = *stored;
  Fetch(true);
}

void DUBackground::Fetch(bool logNames) {
  // A fetch numbered 4 is ignored once another Fetch or a ShowSprite has moved the counter to 5.
  const int generation = ++fetchGeneration_;
  Engine::Ref<DUBackground> self(this);
  Engine::AssetLoader::LoadAssetsAsync<Engine::Sprite>(key, [self, generation, logNames](const Engine::SpritePtr& s) {
    DUBackground* me = self.Get();
    if (!me || generation != me->fetchGeneration_) return;  // a newer choice wins
    if (logNames && s) Nimbra::Log::Debug(s->Name());
    me->ShowSprite(s);
  });
}

void DUBackground::ShowSprite(const Engine::SpriteSource& sprite) {
  if (!image) image = GetComponent<Engine::UiImage>();
  if (image && sprite) image->SetSpriteSource(sprite);
  ++fetchGeneration_;  // a picture shown now replaces any fetch still on its way
}

void DUBackground::LoadSprite(const std::string& newKey) {
  key = newKey;
  Fetch(false);
  // The key is already set, so saving does not wait for the picture to arrive.
  SaveAndWrite();
}

void DUBackground::SaveAndWrite() {
  Save();
  DUSerialization::WriteFile();
}

void DUBackground::OnBackgroundHideState(DUBoxDraggable*) { MainScene::HideSelectedFrame(); }

void DUBackground::OnTouchDown(Nimbra::Inputs::TouchDatum&) {
  // Both branches end in hiding the selected frame; the toggle merely takes the press first when
  // the object has one.
  if (auto* toggle = GetComponent<DUBackGroundToggle>())
    toggle->OnClick();
  else
    MainScene::HideSelectedFrame();
}

void DUBackground::AddRevocation(std::shared_ptr<IDURevocation> record) {
  DURevocationMgr::AddObjectList(std::move(record));
}

void DUBackGroundToggle::OnClick() { MainScene::HideSelectedFrame(); }
