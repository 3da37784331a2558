/*
 * Both item types look up pictures through one bounds-checked helper, so a bad index ends in a
 * logged warning and a null sprite, not an exception. A null stored in the list comes back without
 * a warning.
 */
#include "core/config/DressUpItem.h"

#include "core/app/Log.h"

namespace Nimbra::Scriptables {
namespace {

Engine::SpritePtr SpriteAt(const std::vector<Engine::SpritePtr>& sprites, int index) {
  if (index < 0 || static_cast<size_t>(index) >= sprites.size()) {
    Log::WarningFormat(DressUpItem::kIndexOutOfRange, index);
    return nullptr;
  }
  return sprites[static_cast<size_t>(index)];
}

}  // namespace

Engine::SpritePtr DressUpItem::GetSprite(int index) const { return SpriteAt(sprites, index); }
Engine::SpritePtr DressUpHairItem::GetSprite(int index) const { return SpriteAt(sprites, index); }

}  // namespace Nimbra::Scriptables
