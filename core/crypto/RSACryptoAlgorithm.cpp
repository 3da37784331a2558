/*
 * Writes RSA key pairs as XML text, reads them back, and encrypts and decrypts with them using
 * PKCS#1 v1.5 padding. Two tables of parts drive both directions: WriteKey emits the elements in
 * table order from a generated key, and ParseKey looks the same elements up to rebuild an OpenSSL
 * key. The key texts are the state that counts. Encrypt and Decrypt compare them with the copies
 * in the cache, parse again only on a difference, and hand the parsed key to Run.
 */
#include "core/crypto/RSACryptoAlgorithm.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <optional>
#include <string_view>

#include "core/crypto/Base64.h"
#include "core/crypto/OpenSslProviders.h"

namespace Nimbra::Cryptography {

namespace {

struct PkeyDeleter {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyDeleter>;
struct BnDeleter {
  void operator()(BIGNUM* b) const { BN_clear_free(b); }
};
using BnPtr = std::unique_ptr<BIGNUM, BnDeleter>;

// The XML elements in the order the key text lists them, with the OpenSSL parameter each holds.
struct Part {
  const char* tag;
  const char* param;
  // For a 1024-bit key the modulus takes 128 bytes, so 1 gives 128, 2 gives 64, and 0 gives just
  // the bytes the number needs, such as 3 for 65537. WriteKey applies it; ReadNumber does not
  // check it.
  int lengthDivisor;  // 1: modulus length, 2: half of it, 0: minimal
};
constexpr Part kPublicParts[] = {{"Modulus", OSSL_PKEY_PARAM_RSA_N, 1}, {"Exponent", OSSL_PKEY_PARAM_RSA_E, 0}};
constexpr Part kPrivateParts[] = {{"P", OSSL_PKEY_PARAM_RSA_FACTOR1, 2},
                                  {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2, 2},
                                  {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1, 2},
                                  {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2, 2},
                                  {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1, 2},
                                  {"D", OSSL_PKEY_PARAM_RSA_D, 1}};

// Returns a view into xml, so the result must not outlive that text. The first match wins, and the
// angle brackets are part of the search, which keeps the tag D from matching DP.
std::optional<std::string_view> Element(std::string_view xml, std::string_view tag) {
  const std::string open = "<" + std::string(tag) + ">";
  const std::string close = "</" + std::string(tag) + ">";
  const size_t start = xml.find(open);
  if (start == std::string_view::npos) return std::nullopt;
  const size_t from = start + open.size();
  const size_t end = xml.find(close, from);
  if (end == std::string_view::npos) return std::nullopt;
  return xml.substr(from, end - from);
}

BnPtr ReadNumber(std::string_view xml, const Part& part) {
  const auto text = Element(xml, part.tag);
  if (!text) throw CryptoError(std::string("RSA key text lacks <") + part.tag + ">");
  const auto bytes = Base64::Decode(*text);
  // Decode gives nothing for text it cannot read; an empty element is refused too, as it would
  // otherwise become the number zero.
  if (!bytes || bytes->empty()) throw CryptoError(std::string("RSA key text has a bad <") + part.tag + ">");
  return BnPtr(BN_bin2bn(bytes->data(), static_cast<int>(bytes->size()), nullptr));
}

PkeyPtr ParseKey(const std::string& xml, bool withPrivate) {
  EnsureOpenSslProviders();
  // The builder keeps only pointers to the pushed numbers, so this vector must hold them until
  // OSSL_PARAM_BLD_to_param has copied their values.
  std::vector<BnPtr> numbers;
  OSSL_PARAM_BLD* bld = OSSL_PARAM_BLD_new();
  auto push = [&](const Part& part) {
    numbers.push_back(ReadNumber(xml, part));
    OSSL_PARAM_BLD_push_BN(bld, part.param, numbers.back().get());
  };
  OSSL_PARAM* params = nullptr;
  try {
    for (const Part& p : kPublicParts) push(p);
    if (withPrivate)
      for (const Part& p : kPrivateParts) push(p);
    params = OSSL_PARAM_BLD_to_param(bld);
  } catch (...) {
    OSSL_PARAM_BLD_free(bld);
    throw;
  }
  OSSL_PARAM_BLD_free(bld);
  EVP_PKEY* key = nullptr;
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
  const bool ok = ctx && params && EVP_PKEY_fromdata_init(ctx) == 1 &&
                  EVP_PKEY_fromdata(ctx, &key, withPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params) == 1;
  EVP_PKEY_CTX_free(ctx);
  OSSL_PARAM_free(params);
  if (!ok) throw CryptoError(std::string("unusable RSA key text: ") + LastOpenSslError());
  return PkeyPtr(key);
}

std::string WriteKey(EVP_PKEY* key, bool withPrivate) {
  BIGNUM* n = nullptr;
  if (EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_N, &n) != 1) throw CryptoError("RSA key without modulus");
  const int modulusBytes = BN_num_bytes(n);
  BN_clear_free(n);
  std::string xml = "<RSAKeyValue>";
  auto write = [&](const Part& part) {
    BIGNUM* value = nullptr;
    if (EVP_PKEY_get_bn_param(key, part.param, &value) != 1)
      throw CryptoError(std::string("RSA key without ") + part.tag);
    BnPtr owned(value);
    const int length = part.lengthDivisor == 0 ? BN_num_bytes(value) : modulusBytes / part.lengthDivisor;
    Bytes bytes(static_cast<size_t>(length));
    // Pads with leading zero bytes to the fixed length, so a P that needs only 63 bytes still
    // fills 64. A number longer than its slot gives a negative result.
    if (BN_bn2binpad(value, bytes.data(), length) < 0) throw CryptoError(std::string("RSA part too long: ") + part.tag);
    xml += std::string("<") + part.tag + ">" + Base64::Encode(bytes) + "</" + part.tag + ">";
  };
  for (const Part& p : kPublicParts) write(p);
  if (withPrivate)
    for (const Part& p : kPrivateParts) write(p);
  return xml + "</RSAKeyValue>";
}

Bytes Run(EVP_PKEY* key, const Bytes& input, bool encrypt) {
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr);
  size_t length = 0;
  Bytes out;
  bool ok = ctx && (encrypt ? EVP_PKEY_encrypt_init(ctx) : EVP_PKEY_decrypt_init(ctx)) == 1 &&
            EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1;
  if (ok) {
    auto step = encrypt ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;
    // With no output buffer the call only reports an upper bound for the size. The second call
    // writes the data and sets length to the true size, so decrypting a 5-byte message under a
    // 1024-bit key may reserve 128 bytes before the last resize trims them to 5.
    ok = step(ctx, nullptr, &length, input.data(), input.size()) == 1;
    if (ok) {
      out.resize(length);
      ok = step(ctx, out.data(), &length, input.data(), input.size()) == 1;
      out.resize(length);
    }
  }
  EVP_PKEY_CTX_free(ctx);
  if (!ok)
    throw CryptoError(std::string(encrypt ? "RSA encryption failed: " : "RSA decryption failed: ") +
                      LastOpenSslError());
  return out;
}

PkeyPtr Generate(int keySize) {
  EnsureOpenSslProviders();
  // Checked while still signed: the cast below would turn a negative size into a huge one.
  if (keySize < 512 || keySize > 16384) throw CryptoError("RSA key size out of range: " + std::to_string(keySize));
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(keySize));
  if (!key) throw CryptoError(std::string("RSA key generation failed: ") + LastOpenSslError());
  return PkeyPtr(key);
}

}  // namespace

struct RSACryptoAlgorithm::Cache {
  std::string publicText, privateText;
  PkeyPtr publicKey, privateKey;
};

RSACryptoAlgorithm::RSACryptoAlgorithm(int keySize) : cache_(std::make_unique<Cache>()) { RegenerateKeyPair(keySize); }

RSACryptoAlgorithm::~RSACryptoAlgorithm() = default;

std::unique_ptr<RSACryptoAlgorithm> RSACryptoAlgorithm::Create(int keySize) {
  return std::make_unique<RSACryptoAlgorithm>(keySize);
}

// Both texts are generated before either is assigned, so a refused size leaves the old pair in
// place. The cache needs no reset, since the next use sees that the text has changed.
void RSACryptoAlgorithm::RegenerateKeyPair(int keySize) { std::tie(privateKey, publicKey) = GenerateKeyPair(keySize); }

std::pair<std::string, std::string> RSACryptoAlgorithm::GenerateKeyPair(int keySize) {
  PkeyPtr key = Generate(keySize);
  return {WriteKey(key.get(), true), WriteKey(key.get(), false)};
}

Bytes RSACryptoAlgorithm::Encrypt(Bytes input) {
  if (!cache_->publicKey || cache_->publicText != publicKey) {
    cache_->publicKey = ParseKey(publicKey, false);
    // Recorded only after ParseKey succeeds: if it throws, the old key stays paired with its old
    // text and the next call parses again.
    cache_->publicText = publicKey;
  }
  return Run(cache_->publicKey.get(), input, true);
}

Bytes RSACryptoAlgorithm::Decrypt(Bytes input) {
  if (!cache_->privateKey || cache_->privateText != privateKey) {
    cache_->privateKey = ParseKey(privateKey, true);
    cache_->privateText = privateKey;
  }
  return Run(cache_->privateKey.get(), input, false);
}

}  // namespace Nimbra::Cryptography
