/*
 * Finds sprites by category and label and puts them on a SpriteRenderer, at once or after the
 * worker has decoded the picture. A resolver walks up the transforms to its library and asks
 * whether the picture is ready; if not, it requests the decode and joins a shared waiting list.
 * The texture cache's arrival event then runs OnPicturesArrived, which shows what is ready and
 * keeps the rest waiting. The list and its flags are static and have no lock, so resolvers belong
 * on the main thread.
 */
#include "engine/assets/SpriteLibrary.h"

#include "engine/app/Debug.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"

namespace Engine {

void SpriteLibraryAsset::AddSprite(const std::string& category, const std::string& label, SpritePtr sprite) {
  auto& items = categories_[category];
  for (auto& it : items)
    if (it.label == label) {
      it.sprite = std::move(sprite);
      // Otherwise a null sprite added over a resource would still load the old path, since
      // GetSprite falls back to it.
      it.resourcePath.clear();
      return;
    }
  items.push_back({label, std::move(sprite), {}});
}

void SpriteLibraryAsset::AddResource(const std::string& category, const std::string& label, std::string resourcePath) {
  auto& items = categories_[category];
  for (auto& it : items)
    if (it.label == label) {
      // GetSprite prefers a held sprite to the path, so the old one has to go for the new resource
      // to show.
      it.sprite.reset();
      it.resourcePath = std::move(resourcePath);
      return;
    }
  items.push_back({label, nullptr, std::move(resourcePath)});
}

const SpriteLibraryAsset::Item* SpriteLibraryAsset::Find(const std::string& category, const std::string& label) const {
  auto c = categories_.find(category);
  if (c == categories_.end()) return nullptr;
  for (const auto& it : c->second)
    if (it.label == label) return &it;
  return nullptr;
}

SpritePtr SpriteLibraryAsset::GetSprite(const std::string& category, const std::string& label) const {
  const Item* it = Find(category, label);
  if (!it) return nullptr;
  // The loaded sprite is not stored in the item, so the table keeps no resource picture in use and
  // the cache may free it.
  if (!it->sprite && !it->resourcePath.empty()) return Resources::LoadSprite(it->resourcePath);
  return it->sprite;
}

std::string SpriteLibraryAsset::ResourcePath(const std::string& category, const std::string& label) const {
  const Item* it = Find(category, label);
  return it && !it->sprite ? it->resourcePath : std::string();
}

bool SpriteLibraryAsset::IsReady(const std::string& category, const std::string& label) const {
  const Item* it = Find(category, label);
  // An unknown pair counts as ready, so a resolver goes straight to ShowNow and its warning
  // instead of waiting for a picture that never comes.
  return !it || it->sprite || it->resourcePath.empty() || Resources::IsSpriteReady(it->resourcePath);
}

void SpriteLibraryAsset::Request(const std::string& category, const std::string& label, bool forFirstLook) const {
  const Item* it = Find(category, label);
  if (it && !it->sprite && !it->resourcePath.empty()) Resources::RequestSprite(it->resourcePath, forFirstLook);
}

void SpriteLibraryAsset::Preload(const std::string& category, const std::vector<std::string>& labels) const {
  for (const auto& label : labels) Request(category, label);
}

bool SpriteLibraryAsset::Has(const std::string& category, const std::string& label) const {
  return Find(category, label) != nullptr;
}

std::vector<std::string> SpriteLibraryAsset::GetCategoryNames() const {
  std::vector<std::string> out;
  for (const auto& [name, items] : categories_) out.push_back(name);
  return out;
}

std::vector<std::string> SpriteLibraryAsset::GetCategoryLabelNames(const std::string& category) const {
  std::vector<std::string> out;
  if (auto c = categories_.find(category); c != categories_.end())
    for (const auto& it : c->second) out.push_back(it.label);
  return out;
}

namespace {
std::shared_ptr<SpriteLibraryAsset>& DefaultSlot() {
  static std::shared_ptr<SpriteLibraryAsset> lib;
  return lib;
}
}  // namespace

// Returns a reference to the slot itself, which ResetDefault empties; copy the pointer to keep the
// library across a reset.
const std::shared_ptr<SpriteLibraryAsset>& SpriteLibraryAsset::Default() {
  auto& lib = DefaultSlot();
  if (!lib) {
    lib = std::make_shared<SpriteLibraryAsset>();
    // When two entries share a category and label, the later path wins but the label keeps its
    // first position.
    for (const auto& e : Resources::ArtManifest())
      if (!e.category.empty() && !e.label.empty()) lib->AddResource(e.category, e.label, "art/" + e.name);
  }
  return lib;
}

void SpriteLibraryAsset::ResetDefault() { DefaultSlot().reset(); }

void SpriteLibrary::SetAsset(std::shared_ptr<SpriteLibraryAsset> asset) {
  asset_ = std::move(asset);
  // Resolvers below a nearer library are refreshed too, but Library still gives them the nearer
  // one.
  for (auto* r : GetComponentsInChildren<SpriteResolver>(true)) r->ResolveSpriteToSpriteRenderer();
}

SpritePtr SpriteLibrary::GetSprite(const std::string& category, const std::string& label) const {
  return asset_ ? asset_->GetSprite(category, label) : nullptr;
}

const SpriteLibraryAsset* SpriteResolver::Library() const {
  // A component without an asset is passed over, so the search goes on above it.
  for (const Transform* t = GetTransform(); t; t = t->Parent())
    if (auto* lib = t->GetSceneObject()->GetComponent<SpriteLibrary>(); lib && lib->Asset()) return lib->Asset().get();
  return SpriteLibraryAsset::Default().get();
}

void SpriteResolver::SetCategoryAndLabel(const std::string& category, const std::string& label) {
  category_ = category;
  label_ = label;
  ResolveSpriteToSpriteRenderer();
}

namespace {

struct Waiting {
  std::vector<Ref<SpriteResolver>> resolvers;
  bool listening = false;
  bool background = true;
};

Waiting& W() {
  static Waiting w;
  return w;
}

}  // namespace

void SpriteResolver::SetLoadInBackground(bool background) { W().background = background; }
bool SpriteResolver::LoadInBackground() { return W().background; }

void SpriteResolver::OnPicturesArrived() {
  auto& w = W();
  std::vector<Ref<SpriteResolver>> still;
  // The list is moved out first because showing a sprite can make a resolver wait again, which
  // would grow the vector during the loop.
  const auto current = std::move(w.resolvers);
  w.resolvers.clear();
  for (const auto& ref : current) {
    SpriteResolver* r = ref.Get();
    // A resolver can be listed twice: waiting for A, switched to a ready B, then to an undecoded
    // C. Showing C through the first reference clears waiting_, so the second is skipped here.
    if (!r || !r->waiting_) continue;
    const SpriteLibraryAsset* lib = r->Library();
    auto* renderer = r->GetComponent<SpriteRenderer>();
    // The pair is read now, not when the wait began, so after quick changes from A to B the
    // arrival of A alone shows nothing.
    if (!renderer || !lib || lib->IsReady(r->category_, r->label_)) {
      r->waiting_ = false;
      if (renderer) r->ShowNow(renderer, lib);
    } else {
      still.push_back(ref);
    }
  }
  for (auto& ref : w.resolvers) still.push_back(std::move(ref));  // asked while showing
  w.resolvers = std::move(still);
}

void SpriteResolver::ShowNow(SpriteRenderer* renderer, const SpriteLibraryAsset* lib) {
  SpritePtr sprite = lib ? lib->GetSprite(category_, label_) : nullptr;
  if (!sprite) Debug::LogWarning("the sprite library has no sprite for (" + category_ + ", " + label_ + ")");
  renderer->SetSprite(sprite);
}

bool SpriteResolver::ResolveSpriteToSpriteRenderer() {
  auto* renderer = GetComponent<SpriteRenderer>();
  if (!renderer || category_.empty()) return false;
  const SpriteLibraryAsset* lib = Library();
  auto& w = W();
  // A first look (nothing shown yet) is decoded at once, so a new object shows complete from
  // its first frame; a change keeps the current look while the worker decodes the new one. A
  // change in the frames right after the object was made (a character putting on its saved
  // look) is still part of its first look: the frame's draw waits for those pictures, which the
  // worker decodes side by side.
  if (w.background && renderer->GetSprite() && lib && !lib->IsReady(category_, label_)) {
    // Made in frame 100, a resolver still counts as a first look in frame 101 (difference 1) but
    // not in frame 102.
    lib->Request(category_, label_, /*forFirstLook=*/Time::FrameCount() - awakeFrame_ <= 1);
    if (!w.listening) {
      w.listening = true;
      TextureCache::PicturesArrived().AddListener([] { OnPicturesArrived(); });
    }
    // A resolver already waiting keeps its one place in the list; only its label has changed.
    if (!waiting_) w.resolvers.emplace_back(this);
    waiting_ = true;
    return true;
  }
  waiting_ = false;
  ShowNow(renderer, lib);
  return renderer->GetSprite() != nullptr;
}

void SpriteResolver::Awake() {
  // Set before resolving, because the first-look test above compares against it.
  awakeFrame_ = Time::FrameCount();
  ResolveSpriteToSpriteRenderer();
}

}  // namespace Engine
