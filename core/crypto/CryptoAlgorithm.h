#pragma once
// The simple members of the cipher family: the identity (also the base of the others), the
// byte reversal and the repeating-key XOR. None of them is secure; they exist for callers that
// only need to keep a value from being read at a glance.
#include "core/crypto/ICryptoAlgorithm.h"

namespace Nimbra::Cryptography {

/// Identity cipher: both directions return their input unchanged.
class CryptoAlgorithm : public ICryptoAlgorithm {
 public:
  Bytes Encrypt(Bytes input) override { return input; }
  Bytes Decrypt(Bytes input) override { return input; }
};

/// Returns the bytes in reverse order (its own inverse).
class ReverseCryptoAlgorithm : public CryptoAlgorithm {
 public:
  Bytes Encrypt(Bytes input) override;
  Bytes Decrypt(Bytes input) override;
};

/// XORs byte j with key[j mod key length], in place (its own inverse). An empty key leaves the
/// input unchanged.
class XORCryptoAlgorithm : public CryptoAlgorithm {
 public:
  explicit XORCryptoAlgorithm(Bytes key_) : key(std::move(key_)) {}
  Bytes Encrypt(Bytes input) override;
  Bytes Decrypt(Bytes input) override;

  Bytes key;
};

}  // namespace Nimbra::Cryptography
