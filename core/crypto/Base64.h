#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding). Decoding is strict: text that is not exactly
// a padded Base64 string is refused rather than guessed at.
#include <optional>
#include <string>
#include <string_view>

#include "core/crypto/ICryptoAlgorithm.h"

namespace Nimbra::Cryptography::Base64 {

/// Padded Base64 text of the bytes.
std::string Encode(const Bytes& bytes);
/// The bytes, or nothing when text is not valid padded Base64 (length, alphabet, padding).
std::optional<Bytes> Decode(std::string_view text);

}  // namespace Nimbra::Cryptography::Base64
