/*
 * Derives keys and the store address from the identity the engine reports, and keeps the rated
 * flag in preferences under a name that includes the version.
 */
#include "core/app/App.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "core/config/ContentAssets.h"
#include "core/prefs/Prefs.h"
#include "engine/app/Application.h"

namespace Nimbra {

const std::string& App::ID() { return Engine::Application::Identifier(); }

App::Key App::Md5(const std::string& text) {
  Key out{};
  unsigned int length = 0;
  // Throws on failure, so callers never receive the zero-filled array as if it were a digest.
  if (!EVP_Digest(text.data(), text.size(), out.data(), &length, EVP_md5(), nullptr) || length != out.size())
    throw std::runtime_error("MD5 digest is unavailable");
  return out;
}

const App::Key& App::KeyBytes() {
  // Changing the company name, product name or identifier gives a different key.
  static const Key keyBytes =
      Md5(Engine::Application::CompanyName() + Engine::Application::ProductName() + Engine::Application::Identifier());
  return keyBytes;
}

App::Key App::VersionKeyBytes() { return Md5(Engine::Application::Identifier() + Engine::Application::Version()); }

void App::Kill() {
  // In the editor the call does nothing.
  if (Engine::Application::IsEditor()) return;
  Engine::Application::Quit();
}

std::string App::RatedKey() { return "Rated_" + Engine::Application::Version(); }

bool App::rated() { return Utils::Prefs::GetBool(RatedKey(), false); }

void App::SetRated(bool value) { Utils::Prefs::SetBool(RatedKey(), value); }

std::string App::StorePageUrl() {
  std::string host = Scriptables::ContentAssets::LoadStringDictionary("AppSettings")->Get("storeUrl", "");
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + "/store/apps/details?id=" + ID();
}

void App::Rate(const std::string& /*appStoreID*/) {
  Engine::Application::OpenURL(StorePageUrl());
  SetRated(true);
}

}  // namespace Nimbra
