#pragma once
// DUBoxPlayerDraggable: a saved character placed on the main screen, shown by its snapshot
// picture file. Its frame follows the template's reference size instead of the picture's
// bounds, and its record starts with "spritePath". A record whose picture file is gone removes
// the object (and its record) when it loads.
#include <string>

#include "composition/draggable/DUBoxDraggable.h"

class DUBoxPlayerDraggable : public DUBoxDraggable {
 public:
  static constexpr const char* kSpritePath = PlacedKeys::kSpritePath;
  /// Root scale of a placed character.
  static constexpr float kRootScale = 1.2f;

  /// Full path of the snapshot picture.
  std::string spritePath;
  /// The picture's reference size (world units), set by the template.
  Engine::Vector2 size{3.0f, 4.5f};

  /// Puts a picture on the child, scaled to the reference size.
  void SetSprite(const Engine::SpritePtr& sprite);
  /// Loads the picture at path onto the child; false when it does not load.
  bool LoadPicture(const std::string& path);

  void StartUp() override;
  void SetMagnitude() override;
  PlacedKind Kind() const override { return PlacedKind::Character; }

 protected:
  Engine::Vector3 RootScale() const override { return {kRootScale, kRootScale, kRootScale}; }
  Engine::Vector2 PictureSize() const override { return size; }
  void CapturePayload(PlacedPayload& payload) const override;
  /// A record whose picture file is gone removes the object with its record.
  void ShowRecord(const PlacedRecordReading& reading) override;
  void CopyContentsTo(DUBoxDraggable& copy) const override;
};
