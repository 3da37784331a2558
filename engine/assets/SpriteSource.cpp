/*
 * Gives the sprite of a picture held directly or named by a path; a held sprite wins, and a loaded
 * one is not stored back.
 */
#include "engine/assets/SpriteSource.h"

#include "engine/assets/Resources.h"

namespace Engine {

SpriteSource SpriteSource::FromPath(std::string path) {
  SpriteSource source;
  source.path_ = std::move(path);
  return source;
}

SpritePtr SpriteSource::Load() const {
  // An empty source returns its null sprite here.
  if (sprite_ || path_.empty()) return sprite_;
  return Resources::LoadSprite(path_);
}

bool SpriteSource::IsReady() const { return sprite_ || path_.empty() || Resources::IsSpriteReady(path_); }

void SpriteSource::Request(bool forFirstLook) const {
  if (!sprite_ && !path_.empty()) Resources::RequestSprite(path_, forFirstLook);
}

}  // namespace Engine
