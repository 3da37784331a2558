/*
 * Both item records fetch pictures through one bounds-checked lookup, which copies out a source
 * that GetSprite loads and GetSpriteSource returns unloaded.
 */
#include "core/config/DressUpItem.h"

#include "core/app/Log.h"

namespace Nimbra::Scriptables {
namespace {

Engine::SpriteSource SourceAt(const std::vector<Engine::SpriteSource>& sprites, int index) {
  // With three pictures, 0 to 2 pass while -1 and 3 warn; an empty list refuses every index.
  if (index < 0 || static_cast<size_t>(index) >= sprites.size()) {
    Log::WarningFormat(DressUpItem::kIndexOutOfRange, index);
    return {};
  }
  return sprites[static_cast<size_t>(index)];
}

}  // namespace

// A refused index still reaches Load(), called on an empty source.
Engine::SpritePtr DressUpItem::GetSprite(int index) const { return SourceAt(sprites, index).Load(); }
Engine::SpritePtr DressUpHairItem::GetSprite(int index) const { return SourceAt(sprites, index).Load(); }
Engine::SpriteSource DressUpItem::GetSpriteSource(int index) const { return SourceAt(sprites, index); }
Engine::SpriteSource DressUpHairItem::GetSpriteSource(int index) const { return SourceAt(sprites, index); }

}  // namespace Nimbra::Scriptables
