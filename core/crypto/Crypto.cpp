/*
 * Joins text callers to the ciphers: the overloads taking an Algorithm fetch the cached cipher and
 * pass it to those taking a cipher, which convert between text, bytes and Base64. A cipher
 * receives its key material when it is first built, and the cached instance is reused from then
 * on. The digests do not use the cached ciphers.
 */
#include "core/crypto/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>

#include "core/app/App.h"
#include "core/crypto/Base64.h"
#include "core/crypto/OpenSslProviders.h"
#include "core/crypto/RSACryptoAlgorithm.h"
#include "core/crypto/SymmetricCryptoAlgorithm.h"

namespace Nimbra::Cryptography {

namespace {

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::unique_ptr<ICryptoAlgorithm> Make(Crypto::Algorithm algorithm) {
  switch (algorithm) {
    case Crypto::Algorithm::Reverse:
      return std::make_unique<ReverseCryptoAlgorithm>();
    case Crypto::Algorithm::XOR:
      return std::make_unique<XORCryptoAlgorithm>(Crypto::KeyBytes());
    case Crypto::Algorithm::DES: {
      // The named copy makes both iterators below come from the same vector; two KeyBytes() calls
      // would give two unrelated ones. The key must hold at least 8 bytes.
      const Bytes key = Crypto::KeyBytes();
      return std::make_unique<DESCryptoAlgorithm>(Bytes(key.begin(), key.begin() + 8));
    }
    case Crypto::Algorithm::AES:
      return std::make_unique<AESCryptoAlgorithm>(Crypto::KeyBytes(), Crypto::IVBytes());
    case Crypto::Algorithm::RSA:
      return RSACryptoAlgorithm::Create(1024);
    case Crypto::Algorithm::Default:
      break;
  }
  // Default leaves the switch and is built here, so a value without its own case also gets a
  // cipher.
  return std::make_unique<SymmetricCryptoAlgorithm>(Crypto::KeyBytes());
}

}  // namespace

ICryptoAlgorithm& Crypto::GetCryptoAlgorithm(Algorithm algorithm) {
  // One slot per enumerator, indexed by its value. Adding an algorithm means raising this size and
  // the upper bound below together, as well as adding a case to Make.
  static std::unique_ptr<ICryptoAlgorithm> instances[6];
  int index = static_cast<int>(algorithm);
  if (index < 0 || index > 5) index = 0;
  auto& slot = instances[index];
  // If Make throws, the slot stays empty and the next call tries again.
  if (!slot) slot = Make(static_cast<Algorithm>(index));
  return *slot;
}

std::string Crypto::EncryptString(std::string_view input, ICryptoAlgorithm& cipher) {
  return Base64::Encode(cipher.Encrypt(ToBytes(input)));
}

std::string Crypto::EncryptString(std::string_view input, Algorithm algorithm) {
  return EncryptString(input, GetCryptoAlgorithm(algorithm));
}

std::string Crypto::DecryptString(std::string_view input, ICryptoAlgorithm& cipher) {
  auto bytes = Base64::Decode(input);
  // Malformed text is refused before the cipher runs. Empty input is valid Base64, so it reaches
  // the cipher as zero bytes.
  if (!bytes) throw CryptoError("not Base64 text");
  const Bytes plain = cipher.Decrypt(std::move(*bytes));
  return std::string(plain.begin(), plain.end());
}

std::string Crypto::DecryptString(std::string_view input, Algorithm algorithm) {
  return DecryptString(input, GetCryptoAlgorithm(algorithm));
}

Bytes Crypto::MD5Bytes(std::string_view input) {
  EnsureOpenSslProviders();
  // EVP_Digest writes straight into this buffer, so it must already have the full 16 bytes of an
  // MD5 digest.
  Bytes out(16);
  unsigned int length = 0;
  if (EVP_Digest(input.data(), input.size(), out.data(), &length, EVP_md5(), nullptr) != 1 || length != 16)
    throw CryptoError(std::string("MD5 failed: ") + LastOpenSslError());
  return out;
}

std::string Crypto::MD5(std::string_view input) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (uint8_t b : MD5Bytes(input)) {
    // High half first: 0xA7 gives index 10, then 7, so "a7".
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

Bytes Crypto::SHA256Bytes(std::string_view input, const Bytes& keyBytes) {
  EnsureOpenSslProviders();
  Bytes out(32);
  unsigned int length = 0;
  // data() of an empty vector may be null; this byte gives HMAC a real pointer to go with key
  // length 0.
  static const uint8_t kNoKey = 0;
  if (!HMAC(EVP_sha256(), keyBytes.empty() ? &kNoKey : keyBytes.data(), static_cast<int>(keyBytes.size()),
            reinterpret_cast<const unsigned char*>(input.data()), input.size(), out.data(), &length) ||
      length != 32)
    throw CryptoError(std::string("HMAC-SHA256 failed: ") + LastOpenSslError());
  return out;
}

Bytes Crypto::SHA256Bytes(std::string_view input) { return SHA256Bytes(input, KeyBytes()); }

Bytes Crypto::KeyBytes() {
  const auto& key = App::KeyBytes();
  return Bytes(key.begin(), key.end());
}

Bytes Crypto::IVBytes() {
  // Held in a local so that begin() and end() belong to one object even if the call returns by
  // value.
  const auto key = App::VersionKeyBytes();
  return Bytes(key.begin(), key.end());
}

}  // namespace Nimbra::Cryptography
