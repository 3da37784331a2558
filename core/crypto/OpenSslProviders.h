#pragma once
// OpenSSL 3 keeps DES in its "legacy" provider. Loading any provider by hand switches off the
// implicit "default" one, so both are loaded together, once, before the first cipher or digest.

namespace Nimbra::Cryptography {

/// Loads the "default" and "legacy" providers on the first call; later calls do nothing.
void EnsureOpenSslProviders();

/// The text of the newest OpenSSL error (and clears the queue), for error messages.
const char* LastOpenSslError();

}  // namespace Nimbra::Cryptography
