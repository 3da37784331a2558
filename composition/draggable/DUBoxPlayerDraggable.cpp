/*
 * Shows a snapshot picture on a placed box object and keeps its path for the record. LoadPicture
 * is the shared way in: loading a record and copying a box both go through it to SetSprite, which
 * fits the picture to size. So size must be set before a picture is loaded.
 */
#include "composition/draggable/DUBoxPlayerDraggable.h"

#include <filesystem>

#include "composition/main/MainScene.h"
#include "core/util/Util.h"
#include "engine/physics/Collider2D.h"
#include "save/SavedPicturePath.h"

void DUBoxPlayerDraggable::StartUp() {
  DUBoxDraggable::StartUp();
  spriteSzie = {};
}

void DUBoxPlayerDraggable::SetMagnitude() { magnitude = (size * kFrameMargin * 0.5f).Magnitude() * 1.2f; }

void DUBoxPlayerDraggable::SetSprite(const Engine::SpritePtr& sprite) {
  FindParts();
  if (!sprite || !childSpriteRenderer) return;
  // Drawn at the reference height whatever the snapshot's pixel size.
  const float pixels = sprite->GetRect().height;
  // A 900 pixel high picture with size.y 4.5 gets 200 pixels per unit and stands 4.5 units high;
  // its width follows its own proportions.
  const float ppu = size.y > 0 && pixels > 0 ? pixels / size.y : sprite->PixelsPerUnit();
  childSpriteRenderer->SetSprite(
      Engine::Sprite::Create(sprite->GetTexture(), sprite->GetRect(), sprite->Pivot(), ppu, {}, sprite->Name()));
  if (child)
    if (auto* area = child->GetComponentInChildren<Engine::BoxCollider2D>(true)) area->SetSize(size);
}

bool DUBoxPlayerDraggable::LoadPicture(const std::string& path) {
  Engine::SpritePtr sprite = Nimbra::Utils::Util::LoadSprite(path);
  if (!sprite) return false;
  SetSprite(sprite);
  // Stored only after a successful load, so a failed one keeps the old picture and path together.
  spritePath = path;
  if (MainScene* scene = MainScene::instance()) scene->AddItemToSpritePaths(path);
  return true;
}

void DUBoxPlayerDraggable::CapturePayload(PlacedPayload& payload) const {
  payload.spritePath = SavedPicturePath::StoredForm(spritePath);
}

void DUBoxPlayerDraggable::ShowRecord(const PlacedRecordReading& reading) {
  DUBoxDraggable::ShowRecord(reading);
  const std::string path = SavedPicturePath::Resolve(reading.placed.payload.spritePath);
  if (path.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) || !LoadPicture(path)) {
    Destroy();  // the picture is gone: so is the object, with its record
    return;
  }
}

void DUBoxPlayerDraggable::CopyContentsTo(DUBoxDraggable& copy) const {
  if (auto* box = dynamic_cast<DUBoxPlayerDraggable*>(&copy)) {
    // Copied first because SetSprite divides by size.y.
    box->size = size;
    if (!spritePath.empty()) box->LoadPicture(spritePath);
  }
}
