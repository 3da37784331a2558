// Feeds arbitrary stored text to the preference value decoding (prefix, Base64, AES) and to the
// typed readers that turn a stored text into a bool, int or float. Nothing may crash; a text
// that deciphers must encipher back to the same stored value (in its canonical Base64
// spelling) and decipher again to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/Log.h"
#include "core/crypto/Base64.h"
#include "core/crypto/ICryptoAlgorithm.h"
#include "core/prefs/Prefs.h"
#include "core/variant/StringExtension.h"
#include "engine/app/Debug.h"

namespace {

void ReadTyped(std::string_view text) {
  using namespace Nimbra::Extensions;
  (void)LoadToBool(text, false);
  (void)LoadToInt(text, 0);
  (void)LoadToFloat(text, 0.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Nimbra::Utils::Prefs;
  namespace Crypto = Nimbra::Cryptography;
  Nimbra::Log::level = Nimbra::Log::Level::None;
  Engine::Debug::SetConsoleEnabled(false);
  const std::string stored(reinterpret_cast<const char*>(data), size);

  ReadTyped(stored);  // what an entry written without encryption reads as

  std::string plain;
  try {
    plain = Prefs::DecryptValue(stored);
  } catch (const Crypto::CryptoError&) {
    return 0;
  }
  ReadTyped(plain);

  // Deciphering succeeded, so the text after the 6-character prefix is Base64.
  const auto cipherBytes = Crypto::Base64::Decode(std::string_view(stored).substr(6));
  if (!cipherBytes) __builtin_trap();
  const std::string again = Prefs::EncryptValue(plain);
  if (again.compare(0, 6, "VALUE-") != 0) __builtin_trap();
  if (again.substr(6) != Crypto::Base64::Encode(*cipherBytes)) __builtin_trap();
  if (Prefs::DecryptValue(again) != plain) __builtin_trap();
  return 0;
}
