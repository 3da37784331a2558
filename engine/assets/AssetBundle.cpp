/*
 * Opens zip archives as asset bundles, vets their manifest and hands out named assets as textures,
 * sprites, text, JSON or object templates. OpenFile or LoadFromMemory gives the open archive to a
 * new bundle; Open then checks the signature (when a key is set), the manifest, the sizes and the
 * version, and only a bundle that passes reaches the caller. LoadNow looks an asset up in
 * entries_, reads its file through ReadFile and ReadEntry, charges the decoded size to a
 * per-bundle budget and caches the result. Template builders and the public key live in one
 * process-wide State, so set them before opening or loading what depends on them. After Unload,
 * loads and reads are refused.
 */
#include "engine/assets/AssetBundle.h"

#include <sodium.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>

#include "engine/app/Debug.h"
#include "engine/app/SafeJson.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/Templates.h"

namespace Engine {
namespace {

constexpr const char* kManifest = "manifest.json";
constexpr const char* kSignature = "manifest.sig";

// Shared by all bundles. The key is consulted when a bundle opens and again on each ReadFile, so
// changing it also affects bundles that are already open.
struct State {
  std::map<std::string, AssetBundle::TemplateKind> kinds;
  std::vector<std::uint8_t> publicKey;
};

// A function-local static is built on first use, so template kinds can be registered even from
// static initialisers in other source files.
State& S() {
  static State s;
  return s;
}

// Two lower-case digits per byte, high half first: 0xAF gives "af". ReadFile compares this text
// directly with the manifest's checksum, which Open has lowered to match.
std::string Hex(const unsigned char* data, std::size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    out += digits[data[i] >> 4];
    out += digits[data[i] & 15];
  }
  return out;
}

std::string Lower(std::string s) {
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string MiB(std::uint64_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

// Reads one file of the archive. It must inflate to exactly the size its zip entry declares
// (and to `declared` when the manifest gives one): a stream that runs longer is refused before
// it can take more memory than was checked.
bool ReadEntry(zip_t* archive, const std::string& name, std::uint64_t limit, std::optional<std::uint64_t> declared,
               std::vector<std::uint8_t>& out, std::string& error) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(archive, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    error = "\"" + name + "\" is not in the bundle";
    return false;
  }
  // The size is compared with the limit before out is resized, so an oversized claim costs no
  // memory. A file of exactly limit bytes is accepted.
  if (st.size > limit) {
    error = "\"" + name + "\" is too large";
    return false;
  }
  if (declared && *declared != st.size) {
    error = "\"" + name + "\" is " + std::to_string(st.size) + " bytes, not the " + std::to_string(*declared) +
            " its asset declares";
    return false;
  }
  zip_file_t* f = zip_fopen(archive, name.c_str(), 0);
  if (!f) {
    error = "cannot open \"" + name + "\" in the bundle";
    return false;
  }
  out.resize(st.size);
  // An empty entry skips the read and counts as zero bytes, but the one-byte probe below still
  // runs on it.
  const zip_int64_t got = st.size ? zip_fread(f, out.data(), st.size) : 0;
  // One more byte: there must be none, and reaching the end checks the entry's CRC.
  std::uint8_t extra = 0;
  const zip_int64_t more = got >= 0 ? zip_fread(f, &extra, 1) : -1;
  zip_fclose(f);
  if (more > 0) {
    error = "\"" + name + "\" holds more than the size it declares";
    out.clear();
    return false;
  }
  // Covers a failed read, a failed probe (which is where a CRC mismatch shows up) and a stream
  // that ends early. Clearing out keeps callers from seeing partial data.
  if (got < 0 || more < 0 || static_cast<zip_uint64_t>(got) != st.size) {
    error = "\"" + name + "\" is damaged";
    out.clear();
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
  // The range is tested while the value is still a double, because converting one outside float's
  // range is undefined. For example, 1e39 is a finite double but yields nothing here.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
  // Each shifted byte is widened to unsigned 32 bits first; a plain byte would promote to int, and
  // 0x80 or more shifted by 24 would run into the sign bit. The bytes 00 00 04 00 give 1024.
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Width and height from a PNG or JPEG header, read before decoding so a small file cannot
// claim a huge picture unnoticed. Nothing for other bytes.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PictureSize(const std::vector<std::uint8_t>& b) {
  static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // A PNG has 8 signature bytes, a 4-byte chunk length, then "IHDR" at 12, the width at 16 and the
  // height at 20, so 24 bytes are enough to read both.
  if (b.size() >= 24 && std::equal(kPng, kPng + 8, b.begin()) && std::equal(b.begin() + 12, b.begin() + 16, "IHDR"))
    return std::make_pair(BigEndian32(&b[16]), BigEndian32(&b[20]));
  if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
    std::size_t i = 2;
    // Walks the JPEG segments from just after the two-byte start marker until a frame header turns
    // up. Running off the end without one yields nothing.
    while (i + 4 <= b.size()) {
      if (b[i] != 0xFF) return std::nullopt;
      const std::uint8_t marker = b[i + 1];
      if (marker == 0xFF) {  // fill byte
        ++i;
        continue;
      }
      const std::size_t length = (std::size_t{b[i + 2]} << 8) | b[i + 3];
      // Markers C0 to CF introduce a frame, except C4 (Huffman tables), C8 (reserved) and CC
      // (arithmetic coding tables), whose bytes would be misread as dimensions.
      const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
      if (startOfFrame) {
        if (i + 9 > b.size()) return std::nullopt;
        // JPEG stores the height before the width, while the returned pair is width first.
        const std::uint32_t height = (std::uint32_t{b[i + 5]} << 8) | b[i + 6];
        const std::uint32_t width = (std::uint32_t{b[i + 7]} << 8) | b[i + 8];
        return std::make_pair(width, height);
      }
      // The length field counts its own two bytes, so a value below 2 is malformed. The marker's
      // two bytes come on top: a segment at 2 with length 16 leads to the next one at 20.
      if (length < 2) return std::nullopt;
      i += 2 + length;
    }
  }
  return std::nullopt;
}

}  // namespace

AssetBundle::~AssetBundle() { Unload(false); }

// Registering a kind again replaces its builder for templates loaded later; those already loaded
// keep the copy that LoadNow captured.
void AssetBundle::RegisterTemplateKind(const std::string& kind, TemplateKind builder) {
  S().kinds[kind] = std::move(builder);
}

// The length is not checked here. Open refuses a bundle when a non-empty key has the wrong size,
// and an empty key switches the signature requirement off.
void AssetBundle::SetTrustedPublicKey(std::vector<std::uint8_t> key) { S().publicKey = std::move(key); }

const std::vector<std::uint8_t>& AssetBundle::TrustedPublicKey() { return S().publicKey; }

std::shared_ptr<AssetBundle> AssetBundle::OpenFile(const std::string& path, const LoadOptions& options,
                                                   std::string& error) {
  std::error_code ec;
  // The error_code overload reports file system trouble as false instead of throwing, so a missing
  // path and a directory both end up as "no such file".
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "no such file";
    return nullptr;
  }
  int err = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!archive) {
    error = ZipOpenError(path, err);
    return nullptr;
  }
  auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
  // From here the bundle owns the archive. When Open refuses, it drops the last reference and the
  // destructor closes the archive, so the failure paths need no cleanup of their own.
  bundle->archive_ = archive;
  bundle->path_ = path;
  // The file name without its extension serves as the default name, "main" for "panels/main.zip",
  // until the manifest supplies one.
  bundle->name_ = std::filesystem::path(path).stem().string();
  return Open(std::move(bundle), options, error);
}

std::string AssetBundle::ZipOpenError(const std::string& path, int zipError) {
  switch (zipError) {
    case ZIP_ER_NOZIP:
      return "not a zip archive";
    case ZIP_ER_EXISTS: {
      // libzip refuses a directory naming one file twice; opened without that check, it says which.
      int err = 0;
      zip_t* lenient = path.empty() ? nullptr : zip_open(path.c_str(), ZIP_RDONLY, &err);
      std::string twice;
      if (lenient) {
        std::set<std::string> seen;
        const zip_int64_t count = zip_get_num_entries(lenient, 0);
        for (zip_int64_t i = 0; i < count && twice.empty(); ++i)
          if (const char* name = zip_get_name(lenient, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW))
            if (!seen.insert(name).second) twice = name;
        zip_discard(lenient);
      }
      return twice.empty() ? "the zip archive names one file twice" : "the zip archive holds \"" + twice + "\" twice";
    }
    case ZIP_ER_INCONS:
      return "the zip archive is inconsistent (damaged or tampered with)";
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_NOENT:
      return "the file cannot be read";
    default: {
      zip_error_t e;
      zip_error_init_with_code(&e, zipError);
      std::string why = std::string("not a readable zip archive (") + zip_error_strerror(&e) + ")";
      zip_error_fini(&e);
      return why;
    }
  }
}

std::shared_ptr<AssetBundle> AssetBundle::TryLoadFromFile(const std::string& path, const LoadOptions& options,
                                                          std::string& error) {
  return OpenFile(path, options, error);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) { return LoadFromFile(path, {}); }

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, const LoadOptions& options) {
  std::string error;
  auto bundle = OpenFile(path, options, error);
  if (!bundle) Debug::LogError("cannot load the asset bundle " + path + ": " + error);
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, const std::string& label,
                                                         const LoadOptions& options) {
  auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
  bundle->memory_ = std::move(bytes);
  bundle->path_ = label;
  bundle->name_ = label;
  zip_error_t zerr;
  zip_error_init(&zerr);
  // The zero argument tells libzip not to take over the buffer, so the archive keeps reading from
  // memory_. The bytes are moved into the bundle first for that reason, and memory_ must stay
  // unchanged until the archive is closed.
  zip_source_t* source = zip_source_buffer_create(bundle->memory_.data(), bundle->memory_.size(), 0, &zerr);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr) : nullptr;
  const int zipError = zip_error_code_zip(&zerr);
  zip_error_fini(&zerr);
  if (!archive) {
    // A successful open hands the source to the archive; after a failed one it still belongs to
    // this function and has to be freed here.
    if (source) zip_source_free(source);
    Debug::LogError("cannot load the asset bundle " + label + ": " + ZipOpenError({}, zipError));
    return nullptr;
  }
  bundle->archive_ = archive;
  std::string error;
  auto opened = Open(std::move(bundle), options, error);
  if (!opened) Debug::LogError("cannot load the asset bundle " + label + ": " + error);
  return opened;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::shared_ptr<AssetBundle> bundle, const LoadOptions& options,
                                               std::string& error) {
  auto fail = [&](std::string why) -> std::shared_ptr<AssetBundle> {
    error = std::move(why);
    return nullptr;
  };
  zip_t* archive = bundle->archive_;
  std::vector<std::uint8_t> manifestBytes;
  std::string readError;
  if (!ReadEntry(archive, kManifest, kMaxManifestBytes, std::nullopt, manifestBytes, readError)) {
    zip_stat_t st;
    // ReadEntry reports a missing entry and an unreadable one through the same false, so a second
    // lookup tells them apart for the message.
    if (zip_stat(archive, kManifest, 0, &st) != 0) return fail("the manifest is missing");
    return fail("the manifest is unreadable: " + readError);
  }
  const auto& key = S().publicKey;
  // The signature is checked over the raw manifest bytes, before parsing, so with a key set the
  // JSON parser only sees bytes that the key vouches for. Any re-encoding of the manifest would
  // break the match.
  if (!key.empty()) {
    std::vector<std::uint8_t> sig;
    if (key.size() != crypto_sign_PUBLICKEYBYTES) return fail("the trusted key is not an Ed25519 public key");
    if (!ReadEntry(archive, kSignature, 1024, std::nullopt, sig, readError) || sig.size() != crypto_sign_BYTES)
      return fail("the manifest is not signed");
    if (sodium_init() < 0) return fail("the signature checker did not start");
    if (crypto_sign_verify_detached(sig.data(), manifestBytes.data(), manifestBytes.size(), key.data()) != 0)
      return fail("the manifest signature does not match");
  }
  std::string parseError;
  const auto json = SafeJson::Parse(
      std::string_view(reinterpret_cast<const char*>(manifestBytes.data()), manifestBytes.size()), &parseError);
  if (json.is_discarded()) return fail("the manifest is malformed (" + parseError + ")");
  if (!json.is_object() || !json.contains("assets") || !json["assets"].is_array())
    return fail("the manifest is malformed");
  // The fallback is taken by value, so name_ can be both the default and the destination: without
  // a "name" field it keeps the file stem or label.
  if (!TextField(json, "name", bundle->name_, bundle->name_)) return fail("the manifest is malformed");
  if (json.contains("version")) {
    const auto& v = json["version"];
    // Any number an int can hold (a fraction is cut off, as it always was); beyond that the
    // conversion would be undefined.
    const double d = v.is_number() ? v.get<double>() : std::nan("");
    // Written as a negated "inside the range" test so that NaN, which stands for a version that is
    // not a number, fails too. 2147483647.5 passes and is cut to 2147483647, while 2147483648 is
    // refused.
    if (!(d > std::numeric_limits<int>::min() - 1.0 && d < std::numeric_limits<int>::max() + 1.0))
      return fail("the manifest is malformed");
    bundle->version_ = static_cast<int>(d);
    // The uncut value is kept for the roll-back check: 1.1 and 1.2 both become 1 in version_ but
    // still compare as different here.
    bundle->versionNumber_ = d;
  }
  std::set<std::string> files;
  std::uint64_t listedBytes = 0;
  for (const auto& a : json["assets"]) {
    if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("type") ||
        !a["type"].is_string())
      return fail("the manifest has an asset without a name or type");
    const std::string name = a["name"].get<std::string>();
    Entry e;
    e.type = a["type"].get<std::string>();
    if (!TextField(a, "file", "", e.file) || !TextField(a, "sha256", "", e.sha256))
      return fail("the asset \"" + name + "\" is malformed");
    e.sha256 = Lower(std::move(e.sha256));
    if (a.contains("size")) {
      const auto& size = a["size"];
      if (!size.is_number_unsigned()) return fail("the asset \"" + name + "\" has a size that is not a whole number");
      e.size = size.get<std::uint64_t>();
    }
    e.json = a;
    if (e.type != "template" && e.file.empty()) return fail("the asset \"" + name + "\" names no file");
    if (!key.empty() && e.type != "template" && e.sha256.empty())
      return fail("the asset \"" + name + "\" has no checksum");
    // A file counts towards the total once, however many assets name it: ten sprites sharing a 1
    // MiB picture add 1 MiB. A listed file that is absent from the archive adds nothing and does
    // not refuse the bundle; reading it fails later.
    if (!e.file.empty() && files.insert(e.file).second) {
      zip_stat_t st;
      zip_stat_init(&st);
      if (zip_stat(archive, e.file.c_str(), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) listedBytes += st.size;
      if (listedBytes > kMaxListedBytes) return fail("its files add up to more than " + MiB(kMaxListedBytes));
    }
    // When two assets carry the same name, the later one in the manifest replaces the earlier.
    bundle->entries_[name] = std::move(e);
  }

  // The floor is the higher of the caller's minimum and the stored bundle's version. With a
  // minimum of 2 and a stored 3.5, a 3.2 is refused and a 3.5 accepted. The stored bundle is
  // opened with empty options, so this step does not recurse, and one that fails to open sets no
  // floor. A manifest without a version counts as 0.
  std::optional<double> floor = options.minimumVersion;
  if (!options.replaces.empty() && options.replaces != bundle->path_) {
    std::string storedError;
    if (auto stored = OpenFile(options.replaces, {}, storedError))
      floor = std::max(floor.value_or(stored->versionNumber_), stored->versionNumber_);
  }
  if (floor && bundle->versionNumber_ < *floor)
    return fail("its version " + json.value("version", nlohmann::json(0)).dump() + " is older than the stored " +
                nlohmann::json(*floor).dump());
  return bundle;
}

AssetHandle<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFileAsync(const std::string& path) {
  auto handle = AssetHandle<std::shared_ptr<AssetBundle>>::Make();
  // The callback captures its own copy of path, since the caller's string may be gone when it
  // runs. The specific reason for a failure goes to the log through LoadFromFile; the handle gets
  // only a general message.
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
  std::optional<std::uint64_t> declared;
  bool listed = false;
  // Several assets may name one file, so the whole list is scanned. Sizes that disagree refuse the
  // file, because no content could satisfy both.
  for (const auto& [name, e] : entries_) {
    if (e.file != file) continue;
    listed = true;
    if (e.size) {
      if (declared && *declared != *e.size) {
        error = "\"" + file + "\" is declared with two sizes";
        return false;
      }
      declared = e.size;
    }
  }
  // The manifest is vouched for by its signature, the signature by the key.
  if (file == kManifest || file == kSignature) listed = true;
  if (!listed && !S().publicKey.empty()) {
    error = "\"" + file + "\" is not listed in the signed manifest";
    return false;
  }
  if (!ReadEntry(archive_, file, kMaxEntryBytes, declared, out, error)) return false;
  std::string digest;
  // Every checksum given for this file must match, not just the first. The digest is computed on
  // the first need and reused, so files without a checksum are not hashed.
  for (const auto& [name, e] : entries_) {
    if (e.file != file || e.sha256.empty()) continue;
    if (digest.empty()) {
      unsigned char d[crypto_hash_sha256_BYTES];
      crypto_hash_sha256(d, out.data(), out.size());
      digest = Hex(d, sizeof d);
    }
    if (digest != e.sha256) {
      error = "\"" + file + "\" does not match its checksum";
      out.clear();
      return false;
    }
  }
  return true;
}

bool AssetBundle::Charge(std::uint64_t bytes, std::string& error) {
  // Subtracting from the cap instead of adding to the total avoids wrap-around, and it relies on
  // decodedBytes_ never exceeding the cap, which this test maintains. A charge is not given back
  // when the decoding that follows fails.
  if (bytes > kMaxDecodedBytes - decodedBytes_) {
    error = "it would take the bundle past " + MiB(kMaxDecodedBytes) + " of decoded data";
    return false;
  }
  decodedBytes_ += bytes;
  return true;
}

std::shared_ptr<void> AssetBundle::DecodePicture(const std::string& file, bool makeTexture, std::string& error) {
  // The form is part of the key because the cached pointer is untyped: callers cast to Texture or
  // Image according to makeTexture. The literal works because 't' and 'i' are not hex digits; a
  // form name starting with 0-9 or a-f would be swallowed by the \x1f escape.
  const std::string cacheKey = file + (makeTexture ? "\x1ftexture" : "\x1fimage");
  if (auto c = decoded_.find(cacheKey); c != decoded_.end()) return c->second;
  std::vector<std::uint8_t> bytes;
  if (!ReadFile(file, bytes, error)) return nullptr;
  const auto size = PictureSize(bytes);
  if (!size) {
    error = "not a PNG or JPEG picture";
    return nullptr;
  }
  if (size->first == 0 || size->second == 0) {
    error = "not a picture";
    return nullptr;
  }
  // Charged from the header's dimensions before the decoder runs, at four bytes a pixel: 1024 x
  // 1024 costs 4 MiB. A picture decoded both as image and as texture is charged twice.
  if (!Charge(std::uint64_t{size->first} * size->second * 4u, error)) return nullptr;
  std::shared_ptr<void> value;
  if (makeTexture) {
    if (auto tex = ImageCodec::LoadTextureFromMemory(bytes.data(), bytes.size(), file)) value = tex;
  } else if (auto image = ImageCodec::DecodeMemory(bytes.data(), bytes.size())) {
    value = std::make_shared<Image>(std::move(*image));
  }
  if (!value) {
    error = "not a picture";
    return nullptr;
  }
  decoded_[cacheKey] = value;
  return value;
}

std::shared_ptr<void> AssetBundle::LoadNow(const std::string& asset, std::type_index type, std::string& error) {
  auto failed = [&](std::string why) -> std::shared_ptr<void> {
    error = "bundle \"" + name_ + "\", asset \"" + asset + "\": " + why;
    if (!quiet_) Debug::LogError(error);
    return nullptr;
  };
  // Tested before the cache, so an unloaded bundle refuses even assets it has loaded before.
  if (!archive_) return failed("the bundle was unloaded");
  auto it = entries_.find(asset);
  if (it == entries_.end()) return failed("not in the bundle");
  const Entry& e = it->second;
  const std::string cacheKey = asset + '\x1f' + type.name();
  if (auto c = loaded_.find(cacheKey); c != loaded_.end()) return c->second;

  std::shared_ptr<void> value;
  // The requested C++ type picks the branch. The manifest's own type is compared only for
  // templates, so a file listed as "json" can also be loaded as a TextAsset.
  if (type == typeid(ObjectTemplate)) {
    if (e.type != "template") return failed("not an object template");
    std::string kind;
    if (!TextField(e.json, "kind", "", kind)) return failed("its template kind is not text");
    auto k = S().kinds.find(kind);
    if (k == S().kinds.end()) return failed("unknown template kind \"" + kind + "\"");
    const std::string templateName = "bundle:" + name_ + "/" + asset;
    // The registered template holds the bundle weakly, so it does not keep the bundle alive. Once
    // the bundle is gone, the builder is skipped and the root is left as it was.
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
  } else if (e.file.empty()) {
    return failed("names no file");
  } else if (type == typeid(Sprite) || type == typeid(Texture)) {
    std::string why;
    auto tex = std::static_pointer_cast<Texture>(DecodePicture(e.file, /*makeTexture=*/true, why));
    if (!tex) return failed(why);
    if (type == typeid(Texture)) {
      value = tex;
    } else {
      Vector2 pivot{0.5f, 0.5f};
      Vector4 border;
      float pixelsPerUnit = 100.0f;
      // A pivot that is not a two-element array is ignored in favour of the centre, whereas two
      // elements that are not both usable numbers fail the load. The border works the same way
      // with four elements.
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
  } else if (type == typeid(TextAsset) || type == typeid(nlohmann::json)) {
    // Text and JSON are decoded once per file: assets naming the same file share one copy.
    const bool asJson = type == typeid(nlohmann::json);
    const std::string fileKey = e.file + (asJson ? "\x1fjson" : "\x1ftext");
    if (auto c = decoded_.find(fileKey); c != decoded_.end()) {
      value = c->second;
    } else {
      std::vector<std::uint8_t> bytes;
      std::string why;
      if (!ReadFile(e.file, bytes, why)) return failed(why);
      const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      // Parsed JSON holds many times its text (a few kilobytes of "[[],[]]" inflate to
      // gigabytes): what it would hold is counted before it is parsed.
      const std::uint64_t held =
          asJson ? SafeJson::HeldBytes(text, kMaxDecodedBytes - decodedBytes_) : std::uint64_t{bytes.size()};
      if (!Charge(held, why)) return failed(why);
      if (asJson) {
        auto json = SafeJson::Parse(text, &why);
        if (json.is_discarded()) return failed("not valid JSON (" + why + ")");
        value = std::make_shared<nlohmann::json>(std::move(json));
      } else {
        value = std::make_shared<TextAsset>(TextAsset{asset, std::string(text)});
      }
      decoded_[fileKey] = value;
    }
  } else {
    return failed("cannot be loaded as this type");
  }
  // Only successes are cached, so a failed asset is tried again on the next request.
  loaded_[cacheKey] = value;
  return value;
}

AssetBundle::CheckReport AssetBundle::Check(const std::string& path, const LoadOptions& options) {
  CheckReport report;
  auto bundle = OpenFile(path, options, report.error);
  if (!bundle) return report;
  report.accepted = true;
  report.name = bundle->name_;
  report.version = bundle->versionNumber_;
  // With a key set, OpenFile succeeds only after the signature has matched, so having a key is
  // enough to report it as checked.
  report.signatureChecked = !S().publicKey.empty();
  bundle->quiet_ = true;  // the report says it all
  std::set<std::string> listed;
  for (const auto& [name, e] : bundle->entries_) {
    CheckedItem item{name, e.type, e.file, false, {}};
    if (!e.file.empty()) listed.insert(e.file);
    std::string error;
    // Only the shape of a template entry is examined. The kind is not looked up, so a tool can
    // check bundles without registering any builders.
    if (e.type == "template") {
      std::string kind;
      if (!TextField(e.json, "kind", "", kind))
        item.detail = "its template kind is not text";
      else if (e.json.contains("data") && !e.json["data"].is_object())
        item.detail = "its data is not an object";
      else {
        item.accepted = true;
        item.detail = "template of kind \"" + kind + "\"";
      }
    } else if (e.type == "sprite" || e.type == "texture") {
      auto image = std::static_pointer_cast<Image>(bundle->DecodePicture(e.file, /*makeTexture=*/false, error));
      item.accepted = image != nullptr;
      item.detail = image ? std::to_string(image->width) + " x " + std::to_string(image->height) + " picture" : error;
    } else if (e.type == "text" || e.type == "json") {
      const auto value = bundle->LoadNow(name, e.type == "json" ? typeid(nlohmann::json) : typeid(TextAsset), error);
      item.accepted = value != nullptr;
      // Must stay identical to the prefix that LoadNow puts on its errors; it is cut off because
      // the report already names the bundle and the asset.
      const std::string prefix = "bundle \"" + bundle->name_ + "\", asset \"" + name + "\": ";
      zip_stat_t st;
      zip_stat_init(&st);
      zip_stat(bundle->archive_, e.file.c_str(), 0, &st);
      if (value)
        item.detail = e.type + ", " + std::to_string(st.size) + " bytes";
      else
        item.detail = error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error;
    } else {
      item.detail = "unknown asset type";
    }
    report.items.push_back(std::move(item));
  }
  const zip_int64_t count = zip_get_num_entries(bundle->archive_, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(bundle->archive_, static_cast<zip_uint64_t>(i), 0);
    if (!raw) continue;
    const std::string file = raw;
    // Leaves only stray files: the manifest, its signature, directory entries and files named by
    // an asset are passed over.
    if (file == kManifest || file == kSignature || file.ends_with('/') || listed.count(file)) continue;
    report.items.push_back({file, "file", file, false,
                            S().publicKey.empty() ? "not listed in the manifest (never used)"
                                                  : "not listed in the signed manifest (cannot be read)"});
  }
  return report;
}

// Can be called repeatedly, since a second call finds no templates and no archive. entries_ is
// kept, so Contains and GetAllAssetNames still answer afterwards. The destructor runs this before
// the members go, which closes the archive while memory_ is still there.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  for (const auto& t : templates_) Templates::Unregister(t);
  templates_.clear();
  if (unloadAllLoadedObjects) {
    loaded_.clear();
    decoded_.clear();
  }
  if (archive_) {
    zip_discard(archive_);
    archive_ = nullptr;
  }
}

}  // namespace Engine
