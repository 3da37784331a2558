/*
 * Two ciphers that undo themselves, so Decrypt just runs Encrypt again. Both change their own copy
 * of the input and keep its length.
 */
#include "core/crypto/CryptoAlgorithm.h"

#include <algorithm>

namespace Nimbra::Cryptography {

Bytes ReverseCryptoAlgorithm::Encrypt(Bytes input) {
  std::reverse(input.begin(), input.end());
  return input;
}

Bytes ReverseCryptoAlgorithm::Decrypt(Bytes input) { return Encrypt(std::move(input)); }

Bytes XORCryptoAlgorithm::Encrypt(Bytes input) {
  // An empty key would make the modulo below divide by zero.
  if (key.empty()) return input;
  for (size_t j = 0; j < input.size(); ++j) input[j] ^= key[j % key.size()];
  return input;
}

Bytes XORCryptoAlgorithm::Decrypt(Bytes input) { return Encrypt(std::move(input)); }

}  // namespace Nimbra::Cryptography
