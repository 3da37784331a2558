#pragma once
// The application identity the cipher tests run under, and what it derives to. The expected
// values were computed once, outside the game, with the openssl command line:
//   printf '%s' "OstrinTinsellecom.ostrin.tinselle" | openssl md5      -> key
//   printf '%s' "com.ostrin.tinselle1.0.0" | openssl md5               -> iv
//   printf '%s' TEXT | openssl enc -aes-128-ecb -K <key> | base64       -> stored forms
#include "engine/app/Application.h"

namespace Testing {

inline constexpr const char* kTestKeyHex = "d4c76da3c76793de075946566636895c";
inline constexpr const char* kTestIvHex = "69171d35e1e71ec4a490d272c58c6f99";

/// Sets the identity; call before the first use of the key material in the process.
inline void UseTestIdentity() {
  Engine::Application::Configure({"com.ostrin.tinselle", "1.0.0", "Ostrin", "Tinselle"});
}

}  // namespace Testing
