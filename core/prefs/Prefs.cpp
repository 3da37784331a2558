#include "core/prefs/Prefs.h"

#include <functional>
#include <unordered_map>

#include "core/app/Log.h"
#include "core/crypto/Crypto.h"
#include "core/prefs/PrefsDurability.h"
#include "core/variant/StringExtension.h"
#include "engine/storage/Preferences.h"

namespace Nimbra::Utils {

using Cryptography::Crypto;
using Cryptography::CryptoError;

namespace {
constexpr std::string_view kKeyPrefix = "KEY-";
constexpr std::string_view kValuePrefix = "VALUE-";

std::string EncipherKey(std::string_view key) {
  std::string out(kKeyPrefix);
  out += Crypto::EncryptString(key, Crypto::Algorithm::Default);
  return out;
}

// What Prefs remembers of one key it was asked about. The stored key depends only on the key
// and the application key (fixed for the process), so it is computed once. The deciphered value
// is kept together with the enciphered text it came from and the store revision it was checked
// at: while the store has not changed, a read is one look-up here; after any change (ours,
// another writer's, a reopened store after a restart) the stored text is compared again and
// deciphered only when it differs.
struct Entry {
  std::string storedKey;
  std::uint64_t checkedAt = 0;  // store revision; 0 = never checked
  bool present = false;         // the store holds a non-empty text under storedKey
  bool readable = false;        // that text deciphers
  std::string storedText;
  std::string value;
};

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using Cache = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

Cache& Entries() {
  static Cache cache;
  return cache;
}

Entry& EntryOf(std::string_view key) {
  Cache& cache = Entries();
  auto it = cache.find(key);
  if (it == cache.end()) {
    it = cache.emplace(std::string(key), Entry()).first;
    it->second.storedKey = EncipherKey(key);
  }
  return it->second;
}

// Brings entry up to date with the store.
const Entry& Checked(Entry& entry, const Engine::PreferenceStore& store) {
  if (entry.checkedAt == store.Revision()) return entry;
  const std::string* text = store.Find(entry.storedKey);
  if (!text || text->empty()) {
    entry.present = false;
    entry.storedText.clear();
    entry.value.clear();
  } else if (!entry.present || *text != entry.storedText) {
    entry.present = true;
    entry.storedText = *text;
    try {
      entry.value = Prefs::DecryptValue(*text);
      entry.readable = true;
    } catch (const CryptoError&) {
      entry.value.clear();
      entry.readable = false;
    }
  }
  entry.checkedAt = store.Revision();
  return entry;
}

}  // namespace

std::string Prefs::EncryptKey(std::string_view key) { return EntryOf(key).storedKey; }

std::string Prefs::EncryptValue(std::string_view value) {
  std::string out(kValuePrefix);
  out += Crypto::EncryptString(value, Crypto::Algorithm::Default);
  return out;
}

std::string Prefs::DecryptValue(std::string_view encryptedValue) {
  if (encryptedValue.size() < kValuePrefix.size()) throw CryptoError("stored value too short");
  return Crypto::DecryptString(encryptedValue.substr(kValuePrefix.size()), Crypto::Algorithm::Default);
}

void Prefs::SetValue(std::string_view key, std::string_view value, bool encrypt) {
  if (key.empty()) return;
  if (!encrypt) {
    Engine::Preferences::SetString(key, value);
    if (PrefsDurability::WritesAtOnce(key)) Engine::Preferences::Save();
    return;
  }
  // Write-through: the store gets the enciphered text, the cache the plain one.
  Entry& entry = EntryOf(key);
  std::string stored = EncryptValue(value);
  auto& store = Engine::Preferences::Store();
  store.SetString(entry.storedKey, stored);
  entry.present = !stored.empty();
  entry.readable = true;
  entry.storedText = std::move(stored);
  entry.value.assign(value);
  entry.checkedAt = store.Revision();
  if (PrefsDurability::WritesAtOnce(key)) store.Save();
}

std::string Prefs::GetValue(std::string_view key, std::string_view defaultValue, bool encrypt) {
  if (key.empty()) return std::string(defaultValue);
  auto& store = Engine::Preferences::Store();
  if (!encrypt) {
    const std::string* text = store.Find(key);
    return text ? *text : std::string(defaultValue);
  }
  const Entry& entry = Checked(EntryOf(key), store);
  if (!entry.present) return std::string(defaultValue);
  if (!entry.readable) {
    // Damaged entry: keep it (it is the player's) and carry on with the default.
    Log::WarningFormat("Prefs: the stored value of \"{0}\" cannot be deciphered; using the default", key);
    return std::string(defaultValue);
  }
  return entry.value;
}

void Prefs::SetString(std::string_view key, std::string_view value, bool encrypt) { SetValue(key, value, encrypt); }

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue, bool encrypt) {
  return GetValue(key, defaultValue, encrypt);
}

void Prefs::SetBool(std::string_view key, bool value, bool encrypt) {
  SetValue(key, Extensions::SaveToString(value), encrypt);
}

bool Prefs::GetBool(std::string_view key, bool defaultValue, bool encrypt) {
  return Extensions::LoadToBool(GetValue(key, {}, encrypt), defaultValue);
}

void Prefs::SetInt(std::string_view key, std::int32_t value, bool encrypt) {
  SetValue(key, Extensions::SaveToString(static_cast<int>(value)), encrypt);
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue, bool encrypt) {
  return Extensions::LoadToInt(GetValue(key, {}, encrypt), defaultValue);
}

void Prefs::SetFloat(std::string_view key, float value, bool encrypt) {
  SetValue(key, Extensions::SaveToString(value), encrypt);
}

float Prefs::GetFloat(std::string_view key, float defaultValue, bool encrypt) {
  return Extensions::LoadToFloat(GetValue(key, {}, encrypt), defaultValue);
}

}  // namespace Nimbra::Utils
