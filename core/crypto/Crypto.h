#pragma once
// Crypto: the framework's cipher toolkit. It keeps one instance of each cipher choice, created on
// first use and kept for the process (so the block ciphers keep their prepared contexts), turns
// text into enciphered Base64 and back, and offers the MD5 and HMAC-SHA256 digests.
//
// Key material comes from the application's identity (App::KeyBytes, App::VersionKeyBytes):
//   Default  AES-128-ECB under KeyBytes (what the preferences store)
//   Reverse  byte reversal
//   XOR      repeating XOR with KeyBytes
//   DES      DES-CBC; key and IV are the first 8 bytes of KeyBytes (DES takes 8-byte keys)
//   AES      AES-128-CBC under KeyBytes with IV VersionKeyBytes (changes with every version)
//   RSA      a fresh 1024-bit key pair per process, never stored
#include <string>
#include <string_view>

#include "core/crypto/ICryptoAlgorithm.h"

namespace Nimbra::Cryptography {

class Crypto {
 public:
  enum class Algorithm { Default = 0, Reverse = 1, XOR = 2, DES = 3, AES = 4, RSA = 5 };

  /// The cached instance for algorithm; a value outside the enumeration gives Default.
  /// Lives for the process; main thread only.
  static ICryptoAlgorithm& GetCryptoAlgorithm(Algorithm algorithm);

  /// Base64 of cipher.Encrypt(UTF-8 bytes of input). Throws CryptoError from the cipher.
  static std::string EncryptString(std::string_view input, ICryptoAlgorithm& cipher);
  static std::string EncryptString(std::string_view input, Algorithm algorithm = Algorithm::Default);
  /// Text of cipher.Decrypt(Base64-decoded input). Throws CryptoError for text that is not
  /// Base64 or does not decipher.
  static std::string DecryptString(std::string_view input, ICryptoAlgorithm& cipher);
  static std::string DecryptString(std::string_view input, Algorithm algorithm = Algorithm::Default);

  /// The 16-byte MD5 digest of the bytes of input.
  static Bytes MD5Bytes(std::string_view input);
  /// That digest as 32 lower-case hex digits.
  static std::string MD5(std::string_view input);
  /// HMAC-SHA256 (32 bytes) of input under keyBytes.
  static Bytes SHA256Bytes(std::string_view input, const Bytes& keyBytes);
  /// HMAC-SHA256 of input under KeyBytes().
  static Bytes SHA256Bytes(std::string_view input);

  /// App::KeyBytes and App::VersionKeyBytes.
  static Bytes KeyBytes();
  static Bytes IVBytes();
};

}  // namespace Nimbra::Cryptography
