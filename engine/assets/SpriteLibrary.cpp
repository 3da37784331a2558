#include "engine/assets/SpriteLibrary.h"

#include "engine/app/Debug.h"
#include "engine/assets/Resources.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void SpriteLibraryAsset::AddSprite(const std::string& category, const std::string& label, SpritePtr sprite) {
  auto& items = categories_[category];
  for (auto& it : items)
    if (it.label == label) {
      it.sprite = std::move(sprite);
      it.resourcePath.clear();
      return;
    }
  items.push_back({label, std::move(sprite), {}});
}

void SpriteLibraryAsset::AddResource(const std::string& category, const std::string& label, std::string resourcePath) {
  auto& items = categories_[category];
  for (auto& it : items)
    if (it.label == label) {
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
  if (!it->sprite && !it->resourcePath.empty()) it->sprite = Resources::LoadSprite(it->resourcePath);
  return it->sprite;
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

const std::shared_ptr<SpriteLibraryAsset>& SpriteLibraryAsset::Default() {
  auto& lib = DefaultSlot();
  if (!lib) {
    lib = std::make_shared<SpriteLibraryAsset>();
    for (const auto& e : Resources::ArtManifest())
      if (!e.category.empty() && !e.label.empty()) lib->AddResource(e.category, e.label, "art/" + e.name);
  }
  return lib;
}

void SpriteLibraryAsset::ResetDefault() { DefaultSlot().reset(); }

void SpriteLibrary::SetAsset(std::shared_ptr<SpriteLibraryAsset> asset) {
  asset_ = std::move(asset);
  for (auto* r : GetComponentsInChildren<SpriteResolver>(true)) r->ResolveSpriteToSpriteRenderer();
}

SpritePtr SpriteLibrary::GetSprite(const std::string& category, const std::string& label) const {
  return asset_ ? asset_->GetSprite(category, label) : nullptr;
}

const SpriteLibraryAsset* SpriteResolver::Library() const {
  for (const Transform* t = GetTransform(); t; t = t->Parent())
    if (auto* lib = t->GetSceneObject()->GetComponent<SpriteLibrary>(); lib && lib->Asset()) return lib->Asset().get();
  return SpriteLibraryAsset::Default().get();
}

void SpriteResolver::SetCategoryAndLabel(const std::string& category, const std::string& label) {
  category_ = category;
  label_ = label;
  ResolveSpriteToSpriteRenderer();
}

bool SpriteResolver::ResolveSpriteToSpriteRenderer() {
  auto* renderer = GetComponent<SpriteRenderer>();
  if (!renderer || category_.empty()) return false;
  const SpriteLibraryAsset* lib = Library();
  SpritePtr sprite = lib ? lib->GetSprite(category_, label_) : nullptr;
  if (!sprite) Debug::LogWarning("the sprite library has no sprite for (" + category_ + ", " + label_ + ")");
  renderer->SetSprite(sprite);
  return sprite != nullptr;
}

void SpriteResolver::Awake() { ResolveSpriteToSpriteRenderer(); }

}  // namespace Engine
