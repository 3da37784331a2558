#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding). Decoding refuses text that is not a padded
// Base64 string (wrong length, characters outside the alphabet, misplaced padding) rather than
// guessing at it; unused bits before the padding are ignored, as most decoders do.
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
