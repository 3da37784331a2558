#include "engine/assets/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/SafeJson.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/Templates.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

struct State {
  std::vector<std::string> roots;
  std::map<std::string, std::string> texts;
  std::map<std::string, SpritePtr> registeredSprites;
  std::map<std::string, SpritePtr> spriteCache;
  std::map<std::string, TexturePtr> textureCache;
  std::vector<ArtEntry> art;
  bool artLoaded = false;
};

State& S() {
  static State s;
  return s;
}

bool SafeRelative(const std::string& path) {
  if (path.empty()) return false;
  const fs::path p(path);
  if (p.is_absolute()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

std::optional<std::string> ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void LoadManifest(const std::string& root, std::vector<ArtEntry>& out) {
  const fs::path file = fs::path(root) / "art" / "manifest.json";
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return;
  auto text = ReadFile(file.string());
  auto json = SafeJson::Parse(text.value_or(""));
  if (json.is_discarded() || !json.contains("sprites") || !json["sprites"].is_array()) {
    Debug::LogError("the art manifest " + file.string() + " is malformed; its sprites are skipped");
    return;
  }
  for (const auto& j : json["sprites"]) {
    try {
      ArtEntry e;
      e.name = j.at("name").get<std::string>();
      e.file = (fs::path(root) / "art" / j.at("file").get<std::string>()).string();
      if (j.contains("pivot")) e.pivot = {j["pivot"][0].get<float>(), j["pivot"][1].get<float>()};
      if (j.contains("border"))
        e.border = {j["border"][0].get<float>(), j["border"][1].get<float>(), j["border"][2].get<float>(),
                    j["border"][3].get<float>()};
      e.pixelsPerUnit = j.value("pixelsPerUnit", 100.0f);
      e.category = j.value("category", "");
      e.label = j.value("label", "");
      out.push_back(std::move(e));
    } catch (const std::exception& ex) {
      Debug::LogError("skipping a malformed art manifest entry in " + file.string() + ": " + ex.what());
    }
  }
}

}  // namespace

void Resources::AddSearchRoot(const std::string& folder) {
  auto& s = S();
  for (const auto& r : s.roots)
    if (r == folder) return;
  s.roots.push_back(folder);
  s.artLoaded = false;
}

std::vector<std::string> Resources::SearchRoots() {
  std::vector<std::string> out;
  if (!Application::DataPath().empty()) out.push_back(Application::DataPath());
  for (const auto& r : S().roots)
    if (out.empty() || r != out.front()) out.push_back(r);
  return out;
}

std::optional<std::string> Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) {
  if (!SafeRelative(path)) return std::nullopt;
  std::error_code ec;
  for (const auto& root : SearchRoots())
    for (const auto& ext : extensions) {
      const fs::path candidate = fs::path(root) / (path + ext);
      if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
  return std::nullopt;
}

void Resources::RegisterText(const std::string& path, std::string text) { S().texts[path] = std::move(text); }

std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto& s = S();
  if (auto it = s.texts.find(path); it != s.texts.end()) return it->second;
  auto file = FindFile(path, {".txt", ".json", ".csv", ""});
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
  auto text = LoadText(path);
  if (!text) {
    Debug::LogError("no resource \"" + path + "\"");
    return std::nullopt;
  }
  auto json = SafeJson::Parse(*text);
  if (json.is_discarded()) {
    Debug::LogError("the resource \"" + path + "\" is not valid JSON");
    return std::nullopt;
  }
  return json;
}

void Resources::RegisterSprite(const std::string& path, SpritePtr sprite) {
  S().registeredSprites[path] = std::move(sprite);
}

const std::vector<ArtEntry>& Resources::ArtManifest() {
  auto& s = S();
  if (!s.artLoaded) {
    s.art.clear();
    for (const auto& root : SearchRoots()) LoadManifest(root, s.art);
    s.artLoaded = true;
  }
  return s.art;
}

const ArtEntry* Resources::FindArt(const std::string& name) {
  for (const auto& e : ArtManifest())
    if (e.name == name) return &e;
  return nullptr;
}

TexturePtr Resources::LoadTexture(const std::string& path) {
  auto& s = S();
  if (auto it = s.textureCache.find(path); it != s.textureCache.end()) return it->second;
  std::optional<std::string> file;
  if (path.rfind("art/", 0) == 0)
    if (const ArtEntry* e = FindArt(path.substr(4))) file = e->file;
  if (!file) file = FindFile(path, {".png", ".jpg", ".jpeg", ""});
  if (!file) {
    Debug::LogWarning("no picture resource \"" + path + "\"");
    return nullptr;
  }
  auto tex = ImageCodec::LoadTexture(*file);
  if (tex) {
    tex->SetName(fs::path(path).filename().string());
    s.textureCache[path] = tex;
  }
  return tex;
}

SpritePtr Resources::LoadSprite(const std::string& path) {
  auto& s = S();
  if (auto it = s.registeredSprites.find(path); it != s.registeredSprites.end()) return it->second;
  if (auto it = s.spriteCache.find(path); it != s.spriteCache.end()) return it->second;
  auto tex = LoadTexture(path);
  if (!tex) return nullptr;
  SpritePtr sprite;
  const ArtEntry* e = path.rfind("art/", 0) == 0 ? FindArt(path.substr(4)) : nullptr;
  if (e)
    sprite = Sprite::Create(tex, {}, e->pivot, e->pixelsPerUnit, e->border, tex->Name());
  else
    sprite = Sprite::Create(tex, {}, {0.5f, 0.5f}, 100.0f, {}, tex->Name());
  s.spriteCache[path] = sprite;
  return sprite;
}

SceneObject* Resources::Instantiate(const std::string& path, Transform* parent) {
  return Templates::Instantiate(path, parent);
}

bool Resources::HasTemplate(const std::string& path) { return Templates::Has(path); }

void Resources::UnloadUnusedAssets() {
  S().spriteCache.clear();
  S().textureCache.clear();
}

void Resources::Reset() { S() = State{}; }

}  // namespace Engine
