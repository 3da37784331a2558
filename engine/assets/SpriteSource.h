#pragma once
// SpriteSource: where a picture comes from — a resource path ("art/icons/HairItems/clothes1_0")
// decoded when someone shows it, or a sprite made in code — so a catalogue can name thousands
// of pictures and hold none of them. Copies are cheap; holding one keeps no picture in memory.
#include <cstddef>
#include <string>

#include "engine/render/Sprite.h"

namespace Engine {

class SpriteSource {
 public:
  SpriteSource() = default;
  SpriteSource(std::nullptr_t) {}
  /// A picture made in code (kept by this source).
  SpriteSource(SpritePtr sprite) : sprite_(std::move(sprite)) {}
  /// A picture of the resources, decoded on first use (see Resources::LoadSprite).
  static SpriteSource FromPath(std::string path);

  /// The resource path; empty for a code-made picture or none.
  const std::string& Path() const { return path_; }
  /// True when this names no picture at all.
  bool Empty() const { return !sprite_ && path_.empty(); }
  explicit operator bool() const { return !Empty(); }

  /// The sprite, decoded now on this (the main) thread when it is not kept; null when there is
  /// none. The caller holds it as long as it shows it.
  SpritePtr Load() const;
  /// True when Load needs no decode now.
  bool IsReady() const;
  /// Starts decoding the picture on the worker (nothing when ready); forFirstLook: the next
  /// frame is not drawn before it arrives.
  void Request(bool forFirstLook = false) const;

  bool operator==(const SpriteSource& other) const { return sprite_ == other.sprite_ && path_ == other.path_; }

 private:
  SpritePtr sprite_;
  std::string path_;
};

}  // namespace Engine
