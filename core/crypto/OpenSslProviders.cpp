#include "core/crypto/OpenSslProviders.h"

#include <openssl/err.h>
#include <openssl/provider.h>

#include <mutex>

namespace Nimbra::Cryptography {

namespace {
// Both stay loaded for the process; a missing legacy provider only makes DES unavailable.
OSSL_PROVIDER* defaultProvider = nullptr;
OSSL_PROVIDER* legacyProvider = nullptr;
}  // namespace

void EnsureOpenSslProviders() {
  static std::once_flag once;
  std::call_once(once, [] {
    defaultProvider = OSSL_PROVIDER_load(nullptr, "default");
    legacyProvider = OSSL_PROVIDER_load(nullptr, "legacy");
    ERR_clear_error();
  });
}

const char* LastOpenSslError() {
  static thread_local char text[256];
  const unsigned long code = ERR_get_error();
  if (code == 0) return "unknown cipher error";
  ERR_error_string_n(code, text, sizeof text);
  ERR_clear_error();
  return text;
}

}  // namespace Nimbra::Cryptography
