// UiImage::SetSpriteSource: images waiting for a picture from the worker.
#include <vector>

#include "engine/assets/TextureCache.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiImage.h"

namespace Engine {
namespace {

struct Waiting {
  std::vector<Ref<UiImage>> images;
  bool listening = false;
};

Waiting& W() {
  static Waiting w;
  return w;
}

}  // namespace

// Also reached for an image hidden while it waited: the source is then only remembered, and
// OnEnable or GetSprite loads it.
void UiImage::Show(const SpriteSource& source) {
  if (!shown_ && !source.Path().empty()) {
    // Hidden (or still being built): the picture is taken when the image is shown or read.
    wanted_ = {};
    sprite_.reset();
    source_ = source;
    released_ = true;
    return;
  }
  SetSprite(source.Load());
  // Set after SetSprite, which clears source_.
  if (!source.Path().empty()) source_ = source;
}

void UiImage::SetSpriteSource(const SpriteSource& source) {
  if (source.IsReady() || (!shown_ && !source.Path().empty())) {
    Show(source);
    return;
  }
  source_ = {};
  released_ = false;
  auto& w = W();
  if (!w.listening) {
    w.listening = true;
    TextureCache::PicturesArrived().AddListener([] { OnPicturesArrived(); });
  }
  // A non-empty wanted_ means the image is already listed; a newer request just replaces the
  // source.
  if (wanted_.Empty()) w.images.emplace_back(this);
  wanted_ = source;
  source.Request(/*forFirstLook=*/true);
}

void UiImage::OnPicturesArrived() {
  auto& w = W();
  std::vector<Ref<UiImage>> still;
  // The list is taken out first because Show may lead to new requests that append to it during the
  // loop.
  const auto current = std::move(w.images);
  w.images.clear();
  for (const auto& ref : current) {
    UiImage* image = ref.Get();
    if (!image || image->wanted_.Empty()) continue;
    if (image->wanted_.IsReady())
      image->Show(SpriteSource(image->wanted_));
    else
      still.push_back(ref);
  }
  for (auto& ref : w.images) still.push_back(std::move(ref));  // asked while showing
  w.images = std::move(still);
}

// Loads a released picture on the spot, even while hidden; it is then held until the next
// OnDisable.
const SpritePtr& UiImage::GetSprite() const {
  if (released_) {
    released_ = false;
    sprite_ = source_.Load();
  }
  return sprite_;
}

void UiImage::OnDisable() {
  shown_ = false;
  // Only a picture with a source path is let go, since it can be loaded again; one given through
  // SetSprite stays.
  if (source_.Path().empty() || !sprite_) return;
  sprite_.reset();
  released_ = true;
}

void UiImage::OnEnable() {
  shown_ = true;
  if (!released_) return;
  // A copy, because SetSpriteSource clears source_ before it reads its argument.
  const SpriteSource source = source_;
  SetSpriteSource(source);
}

}  // namespace Engine
