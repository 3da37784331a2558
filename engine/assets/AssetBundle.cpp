#include "engine/assets/AssetBundle.h"

#include <sodium.h>
#include <zip.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/app/Debug.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/Templates.h"

namespace Engine {
namespace {

constexpr zip_uint64_t kMaxEntryBytes = 32u * 1024u * 1024u;
constexpr const char* kManifest = "manifest.json";
constexpr const char* kSignature = "manifest.sig";

struct State {
  std::map<std::string, AssetBundle::TemplateKind> kinds;
  std::vector<std::uint8_t> publicKey;
};

State& S() {
  static State s;
  return s;
}

std::string Hex(const unsigned char* data, std::size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    out += digits[data[i] >> 4];
    out += digits[data[i] & 15];
  }
  return out;
}

bool ReadEntry(zip_t* archive, const std::string& name, std::vector<std::uint8_t>& out, std::string& error) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(archive, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    error = "\"" + name + "\" is not in the bundle";
    return false;
  }
  if (st.size > kMaxEntryBytes) {
    error = "\"" + name + "\" is too large";
    return false;
  }
  zip_file_t* f = zip_fopen(archive, name.c_str(), 0);
  if (!f) {
    error = "cannot open \"" + name + "\" in the bundle";
    return false;
  }
  out.resize(st.size);
  zip_int64_t got = st.size ? zip_fread(f, out.data(), st.size) : 0;
  zip_fclose(f);
  if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
    error = "\"" + name + "\" is damaged";
    return false;
  }
  return true;
}

// The text under key, fallback when absent; false when present but not text (a hostile manifest
// must not throw out of the reader).
bool TextField(const nlohmann::json& j, const char* key, std::string fallback, std::string& out) {
  const auto it = j.find(key);
  if (it == j.end()) {
    out = std::move(fallback);
    return true;
  }
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// A number of the manifest as float, or nothing when it is not a number a float can hold.
std::optional<float> NumberField(const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

}  // namespace

AssetBundle::~AssetBundle() { Unload(false); }

void AssetBundle::RegisterTemplateKind(const std::string& kind, TemplateKind builder) {
  S().kinds[kind] = std::move(builder);
}

void AssetBundle::SetTrustedPublicKey(std::vector<std::uint8_t> key) { S().publicKey = std::move(key); }

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<AssetBundle> {
    Debug::LogError("cannot load the asset bundle " + path + ": " + why);
    return nullptr;
  };
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return fail("no such file");
  int err = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!archive) return fail("not a readable zip archive");
  auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
  bundle->archive_ = archive;
  bundle->path_ = path;

  std::vector<std::uint8_t> manifestBytes;
  std::string error;
  if (!ReadEntry(archive, kManifest, manifestBytes, error)) return fail("the manifest is missing");
  const auto& key = S().publicKey;
  if (!key.empty()) {
    std::vector<std::uint8_t> sig;
    if (key.size() != crypto_sign_PUBLICKEYBYTES) return fail("the trusted key is not an Ed25519 public key");
    if (!ReadEntry(archive, kSignature, sig, error) || sig.size() != crypto_sign_BYTES)
      return fail("the manifest is not signed");
    if (sodium_init() < 0) return fail("the signature checker did not start");
    if (crypto_sign_verify_detached(sig.data(), manifestBytes.data(), manifestBytes.size(), key.data()) != 0)
      return fail("the manifest signature does not match");
  }
  auto json = nlohmann::json::parse(manifestBytes.begin(), manifestBytes.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("assets") || !json["assets"].is_array())
    return fail("the manifest is malformed");
  if (!TextField(json, "name", std::filesystem::path(path).stem().string(), bundle->name_))
    return fail("the manifest is malformed");
  if (json.contains("version")) {
    const auto& v = json["version"];
    // Any number an int can hold (a fraction is cut off, as it always was); beyond that the
    // conversion would be undefined.
    const double d = v.is_number() ? v.get<double>() : std::nan("");
    if (!(d > std::numeric_limits<int>::min() - 1.0 && d < std::numeric_limits<int>::max() + 1.0))
      return fail("the manifest is malformed");
    bundle->version_ = static_cast<int>(d);
  }
  for (const auto& a : json["assets"]) {
    if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("type") ||
        !a["type"].is_string())
      return fail("the manifest has an asset without a name or type");
    Entry e;
    e.type = a["type"].get<std::string>();
    if (!TextField(a, "file", "", e.file) || !TextField(a, "sha256", "", e.sha256))
      return fail("the asset \"" + a["name"].get<std::string>() + "\" is malformed");
    e.json = a;
    if (e.type != "template" && e.file.empty())
      return fail("the asset \"" + a["name"].get<std::string>() + "\" names no file");
    if (!key.empty() && e.type != "template" && e.sha256.empty())
      return fail("the asset \"" + a["name"].get<std::string>() + "\" has no checksum");
    bundle->entries_[a["name"].get<std::string>()] = std::move(e);
  }
  return bundle;
}

AssetHandle<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFileAsync(const std::string& path) {
  auto handle = AssetHandle<std::shared_ptr<AssetBundle>>::Make();
  AssetPump::Schedule([handle, path] {
    auto bundle = LoadFromFile(path);
    if (bundle)
      handle.Finish(AsyncOperationStatus::Succeeded, bundle);
    else
      handle.Finish(AsyncOperationStatus::Failed, nullptr, "cannot load the asset bundle " + path);
    return true;
  });
  return handle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  for (const auto& [name, e] : entries_) out.push_back(name);
  return out;
}

bool AssetBundle::ReadFile(const std::string& file, std::vector<std::uint8_t>& out, std::string& error) {
  if (!archive_) {
    error = "the bundle was unloaded";
    return false;
  }
  if (!ReadEntry(archive_, file, out, error)) return false;
  for (const auto& [name, e] : entries_) {
    if (e.file != file || e.sha256.empty()) continue;
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, out.data(), out.size());
    if (Hex(digest, sizeof digest) != e.sha256) {
      error = "\"" + file + "\" does not match its checksum";
      return false;
    }
  }
  return true;
}

std::shared_ptr<void> AssetBundle::LoadNow(const std::string& asset, std::type_index type, std::string& error) {
  auto failed = [&](std::string why) -> std::shared_ptr<void> {
    error = "bundle \"" + name_ + "\", asset \"" + asset + "\": " + why;
    Debug::LogError(error);
    return nullptr;
  };
  if (!archive_) return failed("the bundle was unloaded");
  auto it = entries_.find(asset);
  if (it == entries_.end()) return failed("not in the bundle");
  const Entry& e = it->second;
  const std::string cacheKey = asset + '\x1f' + type.name();
  if (auto c = loaded_.find(cacheKey); c != loaded_.end()) return c->second;

  std::shared_ptr<void> value;
  if (type == typeid(ObjectTemplate)) {
    if (e.type != "template") return failed("not an object template");
    std::string kind;
    if (!TextField(e.json, "kind", "", kind)) return failed("its template kind is not text");
    auto k = S().kinds.find(kind);
    if (k == S().kinds.end()) return failed("unknown template kind \"" + kind + "\"");
    const std::string templateName = "bundle:" + name_ + "/" + asset;
    std::weak_ptr<AssetBundle> weak = weak_from_this();
    // "rect": true makes the template's root a rectangle, for templates placed in a UI.
    const bool rectRoot = e.json.contains("rect") && e.json["rect"].is_boolean() && e.json["rect"].get<bool>();
    Templates::Register(
        templateName,
        [builder = k->second, data = e.json.value("data", nlohmann::json::object()), weak](SceneObject& root) {
          if (auto self = weak.lock()) builder(root, data, *self);
        },
        rectRoot);
    templates_.push_back(templateName);
    value = std::make_shared<ObjectTemplate>(ObjectTemplate{templateName});
  } else {
    std::vector<std::uint8_t> bytes;
    if (e.file.empty()) return failed("names no file");
    if (!ReadFile(e.file, bytes, error)) return failed(error);
    if (type == typeid(Sprite) || type == typeid(Texture)) {
      auto tex = ImageCodec::LoadTextureFromMemory(bytes.data(), bytes.size(), asset);
      if (!tex) return failed("not a picture");
      if (type == typeid(Texture)) {
        value = tex;
      } else {
        Vector2 pivot{0.5f, 0.5f};
        Vector4 border;
        float pixelsPerUnit = 100.0f;
        if (e.json.contains("pivot") && e.json["pivot"].is_array() && e.json["pivot"].size() == 2) {
          const auto x = NumberField(e.json["pivot"][0]), y = NumberField(e.json["pivot"][1]);
          if (!x || !y) return failed("its pivot is not two numbers");
          pivot = {*x, *y};
        }
        if (e.json.contains("border") && e.json["border"].is_array() && e.json["border"].size() == 4) {
          std::optional<float> b[4];
          for (int i = 0; i < 4; ++i)
            if (!(b[i] = NumberField(e.json["border"][i]))) return failed("its border is not four numbers");
          border = {*b[0], *b[1], *b[2], *b[3]};
        }
        if (e.json.contains("pixelsPerUnit")) {
          const auto ppu = NumberField(e.json["pixelsPerUnit"]);
          if (!ppu) return failed("its pixelsPerUnit is not a number");
          pixelsPerUnit = *ppu;
        }
        value = Sprite::Create(tex, {}, pivot, pixelsPerUnit, border, asset);
      }
    } else if (type == typeid(TextAsset)) {
      value = std::make_shared<TextAsset>(TextAsset{asset, std::string(bytes.begin(), bytes.end())});
    } else if (type == typeid(nlohmann::json)) {
      auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
      if (json.is_discarded()) return failed("not valid JSON");
      value = std::make_shared<nlohmann::json>(std::move(json));
    } else {
      return failed("cannot be loaded as this type");
    }
  }
  loaded_[cacheKey] = value;
  return value;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  for (const auto& t : templates_) Templates::Unregister(t);
  templates_.clear();
  if (unloadAllLoadedObjects) loaded_.clear();
  if (archive_) {
    zip_discard(archive_);
    archive_ = nullptr;
  }
}

}  // namespace Engine
