#pragma once
// Block ciphers of the family. SymmetricCryptoAlgorithm itself is AES in ECB mode with PKCS#7
// padding: deterministic, so the same text always enciphers to the same bytes, which is what
// lets the preferences look entries up by an enciphered key. The two derived kinds chain blocks
// (CBC) under an initialisation vector.
//
// Each direction keeps one prepared cipher context for its whole life; a call only re-arms it
// (same key, same IV) and runs the input through in one final-block pass.
#include <memory>
#include <string>

#include "core/crypto/CryptoAlgorithm.h"

namespace Nimbra::Cryptography {

/// One direction of a block cipher with its key (and IV) fixed at construction.
class BlockTransform {
 public:
  /// cipherName as OpenSSL knows it ("AES-128-ECB", "DES-CBC", ...). Throws CryptoError when the
  /// cipher is unavailable or the key/IV lengths do not fit it.
  BlockTransform(const std::string& cipherName, const Bytes& key, const Bytes& iv, bool encrypt);
  ~BlockTransform();
  BlockTransform(const BlockTransform&) = delete;
  BlockTransform& operator=(const BlockTransform&) = delete;

  /// Whole input in, padded (encrypting) or unpadded (decrypting) output out; throws CryptoError.
  Bytes TransformFinalBlock(const Bytes& input);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class SymmetricCryptoAlgorithm : public CryptoAlgorithm {
 public:
  /// AES-ECB with PKCS#7 padding; a 16-, 24- or 32-byte key picks AES-128, -192 or -256.
  explicit SymmetricCryptoAlgorithm(const Bytes& key);
  Bytes Encrypt(Bytes input) override;
  Bytes Decrypt(Bytes input) override;

 protected:
  SymmetricCryptoAlgorithm(const std::string& cipherName, const Bytes& key, const Bytes& iv);

  std::unique_ptr<BlockTransform> encryptor;
  std::unique_ptr<BlockTransform> decryptor;
};

/// DES-CBC with PKCS#7 padding; the one 8-byte key is also the initialisation vector.
class DESCryptoAlgorithm : public SymmetricCryptoAlgorithm {
 public:
  /// key must be 8 bytes (CryptoError otherwise).
  explicit DESCryptoAlgorithm(const Bytes& key);
};

/// AES-CBC with PKCS#7 padding; 16-byte IV, key size picks the AES variant as above.
class AESCryptoAlgorithm : public SymmetricCryptoAlgorithm {
 public:
  AESCryptoAlgorithm(const Bytes& key, const Bytes& iv);
};

}  // namespace Nimbra::Cryptography
