/*
 * Turns resource paths into text, JSON, textures and sprites, with a single function-local state
 * object holding the registrations, search roots and lookup caches. A picture path starting with
 * "art/" is looked up in the art manifests first; otherwise the roots are probed for a file, and
 * TextureCache is asked for the picture of whichever file was found. Sprites are built over those
 * textures and remembered weakly, so a repeated load shares the one still alive. Manifests are
 * read on first use and again after a root is added. The state has no lock, so calls must not
 * overlap across threads.
 */
#include "engine/assets/Resources.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/SafeJson.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/Templates.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

struct State {
  std::vector<std::string> roots;
  std::map<std::string, std::string> texts;
  std::map<std::string, SpritePtr> registeredSprites;
  // Sprites live as long as someone shows them; their pictures stay in the TextureCache.
  std::map<std::string, std::weak_ptr<Sprite>> spriteCache;
  std::map<std::string, std::string> files;  // resource path -> picture file found
  std::vector<ArtEntry> art;
  std::map<std::string, std::size_t> artIndex;  // name -> position in art
  bool artLoaded = false;
};

State& S() {
  static State s;
  return s;
}

// Refuses an empty path, an absolute one and one with a ".." component. Components are compared
// whole, so "a..b/c" passes, while "a/../b" is refused even though it would end up inside the
// root.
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
  // A root without a manifest is normal and is passed over silently. The error_code overload makes
  // a failed check come back as false instead of throwing.
  if (!fs::is_regular_file(file, ec)) return;
  auto text = ReadFile(file.string());
  auto json = SafeJson::Parse(text.value_or(""));
  if (json.is_discarded() || !json.contains("sprites") || !json["sprites"].is_array()) {
    Debug::LogError("the art manifest " + file.string() + " is malformed; its sprites are skipped");
    return;
  }
  for (const auto& j : json["sprites"]) {
    // The try sits inside the loop so that a missing name or a field of the wrong type costs one
    // entry, not the rest. The entry is appended last, so a half-filled one never reaches out.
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
      if (j.contains("trim")) {
        const auto& t = j["trim"];
        ArtTrim trim{t.at(0).get<int>(), t.at(1).get<int>(), t.at(2).get<int>(),
                     t.at(3).get<int>(), t.at(4).get<int>(), t.at(5).get<int>()};
        // Without a real canvas size the pivot cannot be converted, so the trim is dropped and the
        // picture counts as untrimmed. A zero width or height is kept, because that marks art with
        // nothing visible.
        if (trim.canvasWidth > 0 && trim.canvasHeight > 0) e.trim = trim;
      }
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
  // Found files are forgotten too, since the new root's manifest may name an "art/" path that was
  // so far answered by a loose file.
  s.files.clear();
}

std::vector<std::string> Resources::SearchRoots() {
  std::vector<std::string> out;
  if (!Application::DataPath().empty()) out.push_back(Application::DataPath());
  // Skips an added root equal to the data path, so its manifest is not read twice.
  for (const auto& r : S().roots)
    if (out.empty() || r != out.front()) out.push_back(r);
  return out;
}

std::optional<std::string> Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) {
  if (!SafeRelative(path)) return std::nullopt;
  std::error_code ec;
  // Roots are the outer loop, so a .jpg in an earlier root wins over a .png in a later one. The
  // extension is appended, not substituted: "a.b" is tried as "a.b.png".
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
    s.artIndex.clear();
    for (const auto& root : SearchRoots()) LoadManifest(root, s.art);
    // The index stores positions in art, so the two must be rebuilt together. A duplicate name
    // stays in the list, but lookups find the entry from the earliest root.
    for (std::size_t i = 0; i < s.art.size(); ++i) s.artIndex.emplace(s.art[i].name, i);  // first wins
    s.artLoaded = true;
  }
  return s.art;
}

// Calls ArtManifest first because that fills the index. The returned pointer goes stale once the
// manifests are reread or the state is reset, so don't store it.
const ArtEntry* Resources::FindArt(const std::string& name) {
  const auto& art = ArtManifest();
  auto it = S().artIndex.find(name);
  return it == S().artIndex.end() ? nullptr : &art[it->second];
}

namespace {

const ArtEntry* ArtOf(const std::string& path) {
  return path.rfind("art/", 0) == 0 ? Resources::FindArt(path.substr(4)) : nullptr;
}

// The picture file of a resource path, found once; nothing (warning) when there is none.
std::optional<std::string> PictureFile(const std::string& path) {
  auto& s = S();
  // Only hits are remembered. A missing picture is searched for, and warned about, on each call,
  // so a file that appears later is still found.
  if (auto it = s.files.find(path); it != s.files.end()) return it->second;
  std::optional<std::string> file;
  if (const ArtEntry* e = ArtOf(path)) file = e->file;
  if (!file) file = Resources::FindFile(path, {".png", ".jpg", ".jpeg", ""});
  if (!file) {
    Debug::LogWarning("no picture resource \"" + path + "\"");
    return std::nullopt;
  }
  s.files.emplace(path, *file);
  return file;
}

bool IsEmptyArt(const ArtEntry* e) { return e && e->trim && e->trim->Empty(); }

// A sprite of a decoded picture with the settings of its manifest entry. A trimmed picture
// gets the pivot that puts it where it sat on its canvas.
SpritePtr MakeSprite(const std::string& path, const ArtEntry* e, TexturePtr tex) {
  const std::string name = fs::path(path).filename().string();
  if (!e) return Sprite::Create(std::move(tex), {}, {0.5f, 0.5f}, 100.0f, {}, name);
  Vector2 pivot = e->pivot;
  if (e->trim) {
    const ArtTrim& t = *e->trim;
    // Moves the pivot from canvas fractions to fractions of the trimmed picture, flipping y
    // because the trim counts from the top. Canvas 100x200, trim x 10, y 20, 40x50, pivot 0.5,
    // 0.5: fromLeft is 50 - 10 = 40, fromBottom is 100 - (200 - 70) = -30, giving (1, -0.6).
    // Values outside 0..1 are expected. SpriteOf handles empty trims before this, so neither
    // division is by zero.
    const double fromLeft = static_cast<double>(e->pivot.x) * t.canvasWidth - t.x;
    const double fromBottom = static_cast<double>(e->pivot.y) * t.canvasHeight - (t.canvasHeight - (t.y + t.height));
    pivot = {static_cast<float>(fromLeft / t.width), static_cast<float>(fromBottom / t.height)};
  }
  return Sprite::Create(std::move(tex), {}, pivot, e->pixelsPerUnit, e->border, name);
}

}  // namespace

TexturePtr Resources::LoadTexture(const std::string& path) {
  if (IsEmptyArt(ArtOf(path))) return nullptr;  // nothing visible: no picture to keep
  auto file = PictureFile(path);
  if (!file) return nullptr;
  auto tex = TextureCache::Load(*file);
  if (tex) tex->SetName(fs::path(path).filename().string());
  return tex;
}

namespace {

// The sprite of path, its picture got by loadTexture (which decodes now, or only finds it kept).
SpritePtr SpriteOf(const std::string& path, const std::function<TexturePtr(const std::string&)>& loadTexture) {
  auto& s = S();
  // Registered sprites come first, so code can override a file or art entry of the same path.
  if (auto it = s.registeredSprites.find(path); it != s.registeredSprites.end()) return it->second;
  if (auto it = s.spriteCache.find(path); it != s.spriteCache.end())
    if (SpritePtr alive = it->second.lock()) return alive;
  const ArtEntry* e = ArtOf(path);
  SpritePtr sprite;
  if (IsEmptyArt(e)) {
    sprite = Sprite::CreateEmpty(e->pivot, e->pixelsPerUnit, fs::path(path).filename().string());
  } else {
    auto tex = loadTexture(path);
    // Returns before the cache is written, so a picture not decoded yet is tried afresh next time.
    if (!tex) return nullptr;
    sprite = MakeSprite(path, e, std::move(tex));
  }
  s.spriteCache[path] = sprite;
  return sprite;
}

}  // namespace

SpritePtr Resources::LoadSprite(const std::string& path) { return SpriteOf(path, &Resources::LoadTexture); }

// Shares LoadSprite's path but swaps in a lookup that only asks TextureCache for what it already
// has, so a null result can simply mean "not yet".
SpritePtr Resources::KeptSprite(const std::string& path) {
  return SpriteOf(path, [](const std::string& p) -> TexturePtr {
    auto file = PictureFile(p);
    if (!file) return nullptr;
    TexturePtr tex = TextureCache::Find(*file);
    if (tex) tex->SetName(fs::path(p).filename().string());
    return tex;
  });
}

bool Resources::IsSpriteReady(const std::string& path) {
  auto& s = S();
  if (s.registeredSprites.contains(path)) return true;
  if (auto it = s.spriteCache.find(path); it != s.spriteCache.end() && !it->second.expired()) return true;
  const ArtEntry* e = ArtOf(path);
  if (IsEmptyArt(e)) return true;
  auto file = PictureFile(path);
  // A missing or failed picture also counts as ready; otherwise code waiting for it would never
  // stop.
  return !file || TextureCache::Find(*file) || TextureCache::HasFailed(*file);
}

void Resources::RequestSprite(const std::string& path, bool forFirstLook) {
  if (IsSpriteReady(path)) return;
  if (auto file = PictureFile(path)) TextureCache::Request(*file, forFirstLook);
}

void Resources::Preload(const std::vector<std::string>& paths) {
  for (const auto& path : paths) RequestSprite(path);
}

SceneObject* Resources::Instantiate(const std::string& path, Transform* parent) {
  return Templates::Instantiate(path, parent);
}

bool Resources::HasTemplate(const std::string& path) { return Templates::Has(path); }

void Resources::UnloadUnusedAssets() {
  // Drops weak references only, so sprites on show stay alive through their owners, though the
  // next load of such a path builds a new one.
  S().spriteCache.clear();
  TextureCache::FreeUnused();
}

void Resources::Reset() {
  S() = State{};
  TextureCache::Clear();
}

}  // namespace Engine
