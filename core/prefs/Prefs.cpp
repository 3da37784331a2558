#include "core/prefs/Prefs.h"

#include "core/app/Log.h"
#include "core/crypto/Crypto.h"
#include "core/variant/StringExtension.h"
#include "engine/storage/Preferences.h"

namespace Nimbra::Utils {

using Cryptography::Crypto;
using Cryptography::CryptoError;

namespace {
constexpr std::string_view kKeyPrefix = "KEY-";
constexpr std::string_view kValuePrefix = "VALUE-";
}  // namespace

std::string Prefs::EncryptKey(std::string_view key) {
  std::string out(kKeyPrefix);
  out += Crypto::EncryptString(key, Crypto::Algorithm::Default);
  return out;
}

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
    return;
  }
  Engine::Preferences::SetString(EncryptKey(key), EncryptValue(value));
}

std::string Prefs::GetValue(std::string_view key, std::string_view defaultValue, bool encrypt) {
  if (key.empty()) return std::string(defaultValue);
  auto& store = Engine::Preferences::Store();
  if (!encrypt) {
    const std::string* text = store.Find(key);
    return text ? *text : std::string(defaultValue);
  }
  const std::string* text = store.Find(EncryptKey(key));
  if (!text || text->empty()) return std::string(defaultValue);
  try {
    return DecryptValue(*text);
  } catch (const CryptoError&) {
    // Damaged entry: keep it (it is the player's) and carry on with the default.
    Log::WarningFormat("Prefs: the stored value of \"{0}\" cannot be deciphered; using the default", key);
    return std::string(defaultValue);
  }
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
