/*
 * Runs AES and DES through OpenSSL's cipher interface. Each algorithm object builds two
 * BlockTransforms from one cipher name, key and IV, one to encrypt and one to decrypt, and passes
 * the whole input to the matching one. Construction checks the lengths and sets up the key, so a
 * key or IV of the wrong size shows there and not at the first use. Calls reuse the prepared
 * contexts, so two calls in the same direction on one object must not overlap.
 */
#include "core/crypto/SymmetricCryptoAlgorithm.h"

#include <openssl/evp.h>

#include "core/crypto/OpenSslProviders.h"

namespace Nimbra::Cryptography {

namespace {

std::string AesName(size_t keySize, const char* mode) {
  if (keySize != 16 && keySize != 24 && keySize != 32)
    throw CryptoError("AES needs a 16, 24 or 32 byte key, got " + std::to_string(keySize));
  // A 16-byte key with mode ECB gives "AES-128-ECB", the name passed to the cipher fetch.
  return "AES-" + std::to_string(keySize * 8) + "-" + mode;
}

}  // namespace

struct BlockTransform::Impl {
  EVP_CIPHER* cipher = nullptr;
  EVP_CIPHER_CTX* ctx = nullptr;
  Bytes iv;
  int encrypt = 1;
  // Also runs when the BlockTransform constructor throws halfway, since impl_ is already built by
  // then; both free functions accept null.
  ~Impl() {
    EVP_CIPHER_CTX_free(ctx);
    EVP_CIPHER_free(cipher);
  }
};

BlockTransform::BlockTransform(const std::string& cipherName, const Bytes& key, const Bytes& iv, bool encrypt)
    : impl_(std::make_unique<Impl>()) {
  EnsureOpenSslProviders();
  impl_->cipher = EVP_CIPHER_fetch(nullptr, cipherName.c_str(), nullptr);
  if (!impl_->cipher) throw CryptoError("cipher " + cipherName + " is unavailable: " + LastOpenSslError());
  // EVP_CipherInit_ex2 takes bare pointers without lengths and would read past the end of a short
  // key or IV, so both sizes are compared first.
  if (static_cast<int>(key.size()) != EVP_CIPHER_get_key_length(impl_->cipher))
    throw CryptoError(cipherName + " needs a key of " + std::to_string(EVP_CIPHER_get_key_length(impl_->cipher)) +
                      " bytes");
  if (static_cast<int>(iv.size()) != EVP_CIPHER_get_iv_length(impl_->cipher))
    throw CryptoError(cipherName + " needs an IV of " + std::to_string(EVP_CIPHER_get_iv_length(impl_->cipher)) +
                      " bytes");
  impl_->iv = iv;
  impl_->encrypt = encrypt ? 1 : 0;
  impl_->ctx = EVP_CIPHER_CTX_new();
  if (!impl_->ctx || EVP_CipherInit_ex2(impl_->ctx, impl_->cipher, key.data(), iv.empty() ? nullptr : iv.data(),
                                        impl_->encrypt, nullptr) != 1)
    throw CryptoError("cannot set up " + cipherName + ": " + LastOpenSslError());
}

BlockTransform::~BlockTransform() = default;

Bytes BlockTransform::TransformFinalBlock(const Bytes& input) {
  // Re-arm with the key already in the context and the original IV, so every call starts fresh.
  EVP_CIPHER_CTX* ctx = impl_->ctx;
  if (EVP_CipherInit_ex2(ctx, nullptr, nullptr, impl_->iv.empty() ? nullptr : impl_->iv.data(), impl_->encrypt,
                         nullptr) != 1)
    throw CryptoError(std::string("cipher reset failed: ") + LastOpenSslError());
  // Padding adds at most one block: with AES, 20 bytes become 32 (16 from the update, 16 from the
  // final step) in a buffer of 36. The resize at the end cuts it to what was written.
  Bytes out(input.size() + static_cast<size_t>(EVP_CIPHER_CTX_get_block_size(ctx)));
  int written = 0;
  int tail = 0;
  if (EVP_CipherUpdate(ctx, out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(ctx, out.data() + written, &tail) != 1)
    throw CryptoError(std::string(impl_->encrypt ? "encryption failed: " : "decryption failed: ") + LastOpenSslError());
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

// ECB has an IV length of 0, so the empty IV passes the length check.
SymmetricCryptoAlgorithm::SymmetricCryptoAlgorithm(const Bytes& key)
    : SymmetricCryptoAlgorithm(AesName(key.size(), "ECB"), key, {}) {}

SymmetricCryptoAlgorithm::SymmetricCryptoAlgorithm(const std::string& cipherName, const Bytes& key, const Bytes& iv)
    : encryptor(std::make_unique<BlockTransform>(cipherName, key, iv, true)),
      decryptor(std::make_unique<BlockTransform>(cipherName, key, iv, false)) {}

Bytes SymmetricCryptoAlgorithm::Encrypt(Bytes input) { return encryptor->TransformFinalBlock(input); }

Bytes SymmetricCryptoAlgorithm::Decrypt(Bytes input) { return decryptor->TransformFinalBlock(input); }

DESCryptoAlgorithm::DESCryptoAlgorithm(const Bytes& key) : SymmetricCryptoAlgorithm("DES-CBC", key, key) {}

AESCryptoAlgorithm::AESCryptoAlgorithm(const Bytes& key, const Bytes& iv)
    : SymmetricCryptoAlgorithm(AesName(key.size(), "CBC"), key, iv) {}

}  // namespace Nimbra::Cryptography
