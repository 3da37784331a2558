#pragma once
// The contract of every cipher the framework offers: bytes in, bytes out. Arguments are taken
// by value so an algorithm that works in place (XOR) can hand the caller's buffer back, and the
// identity can move it through without a copy.
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Nimbra::Cryptography {

using Bytes = std::vector<std::uint8_t>;

/// Thrown when the platform's cipher services refuse an input (bad padding, wrong length,
/// unusable key text, text that is not Base64).
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ICryptoAlgorithm {
 public:
  virtual ~ICryptoAlgorithm() = default;
  /// Enciphers input; throws CryptoError when the cipher refuses it.
  virtual Bytes Encrypt(Bytes input) = 0;
  /// Deciphers input; throws CryptoError when it does not decipher (e.g. bad padding).
  virtual Bytes Decrypt(Bytes input) = 0;
};

}  // namespace Nimbra::Cryptography
