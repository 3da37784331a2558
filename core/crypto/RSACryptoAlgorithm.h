#pragma once
// RSA with PKCS#1 v1.5 padding, keys carried as the XML key text common on the platforms the
// game came from:
//   <RSAKeyValue><Modulus>..</Modulus><Exponent>..</Exponent>[<P>..</P><Q>..</Q><DP>..</DP>
//   <DQ>..</DQ><InverseQ>..</InverseQ><D>..</D>]</RSAKeyValue>
// each value big-endian Base64; Modulus and D as long as the modulus, the CRT parts half that.
// Encrypt uses the public key, Decrypt the private one.
#include <memory>
#include <string>
#include <utility>

#include "core/crypto/CryptoAlgorithm.h"

namespace Nimbra::Cryptography {

class RSACryptoAlgorithm : public CryptoAlgorithm {
 public:
  /// Generates a fresh key pair of keySize bits (CryptoError when the size is refused).
  explicit RSACryptoAlgorithm(int keySize = 1024);
  ~RSACryptoAlgorithm() override;
  /// The same as the constructor.
  static std::unique_ptr<RSACryptoAlgorithm> Create(int keySize);

  /// Enciphers with publicKey; input may be at most (modulus bytes - 11) long.
  Bytes Encrypt(Bytes input) override;
  /// Deciphers with privateKey; throws CryptoError on a wrong key or damaged input.
  Bytes Decrypt(Bytes input) override;

  /// Replaces both keys with a fresh pair.
  void RegenerateKeyPair(int keySize);
  /// A fresh pair as (private XML, public XML).
  static std::pair<std::string, std::string> GenerateKeyPair(int keySize);

  /// The key texts; callers may set them (e.g. to another party's public key).
  std::string privateKey;
  std::string publicKey;

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;  // parsed keys, re-parsed when the texts change
};

}  // namespace Nimbra::Cryptography
