/*
 * Turns remote strings into ordered lists of source names and walks one list per request until a
 * source accepts. Initialize comes first, because it fills both the lists and the registry that
 * the other calls look names up in. A listed name with no registered source is skipped wherever it
 * is met. The lists are shared static state, and polling reorders them in place.
 */
#include "ads/source/Ads.h"

#include <algorithm>

#include "ads/screen/AdOverlayLook.h"
#include "ads/source/AppLovinSource.h"
#include "core/app/Log.h"
#include "core/remote/RemoteConfig.h"

namespace Nimbra::Ads {

using Utils::RemoteConfig;

Ads::SourceList Ads::ParseSources(const std::string& value) {
  SourceList out;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = value.find('|', start);
    // Keeps empty pieces: "A||B" gives "A", "" and "B", and "A|" gives "A" and "". Only an empty
    // first piece brings in the defaults below.
    out.push_back(value.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  if (value.empty() || out.empty() || out.front().empty()) return defaultSources;
  return out;
}

void Ads::Initialize() {
  Log::Debug("Ads Initializing...");
  const std::pair<const char*, SourceList*> lists[] = {
      {"splashSources", &splashSources},
      {"bannerSources", &bannerSources},
      {"interstitialSources", &interstitialSources},
      {"rewardedVideoSources", &rewardedVideoSources},
      {"rewardedVideo2Sources", &rewardedVideo2Sources},
      {"nativeSources", &nativeSources},
  };
  for (const auto& [key, list] : lists) *list = ParseSources(RemoteConfig::GetString(key, ""));

  supportedSources.clear();
  AddSource(&AppLovinSource::instance());

  totalSources.clear();
  // A name found in several lists is kept once, so its source is initialised once below.
  for (const auto& [key, list] : lists)
    for (const std::string& name : *list)
      if (std::find(totalSources.begin(), totalSources.end(), name) == totalSources.end()) totalSources.push_back(name);

  for (const auto& [name, source] : supportedSources) Log::Debug("Support ad source: " + name);
  // The overlay of the simulated network wears the game's look from the first show on.
  AdOverlayLook::Install();
  for (const std::string& name : totalSources) {
    auto it = supportedSources.find(name);
    if (it != supportedSources.end()) it->second->Initialize();
  }
  Log::Debug("Ads Initialized");
  // Raised last, so a show asked for while the sources are still initialising is refused.
  initialized = true;
}

// Initialize clears the registry, so a source added before it is dropped. One added after it is
// asked like the others, but its own Initialize is not called from here.
void Ads::AddSource(IAdSource* source) {
  if (!source) return;
  const std::string name = source->name();
  if (supportedSources.count(name)) return;
  supportedSources[name] = source;
  Log::Debug("add global ad source: " + name);
}

bool Ads::Show(SourceList& list, const char* pollingKey, const std::function<bool(IAdSource&)>& show) {
  if (!initialized) return false;
  const bool polling = RemoteConfig::GetBool(pollingKey, false);
  // A source may broadcast while asked; walk a copy so the list can rotate safely.
  const SourceList order = list;
  for (const std::string& name : order) {
    auto it = supportedSources.find(name);
    if (it == supportedSources.end()) continue;
    if (show(*it->second)) {
      if (polling) {
        // Looked up again because the show may have changed the live list. With A, B, C, if A
        // refuses and B shows, the order becomes A, C, B.
        auto pos = std::find(list.begin(), list.end(), name);
        if (pos != list.end()) {
          list.erase(pos);
          list.push_back(name);
        }
      }
      return true;
    }
  }
  return false;
}

bool Ads::ShowInterstitial() {
  return Show(interstitialSources, "interstitialSourcesPolling", [](IAdSource& s) { return s.ShowInterstitial(); });
}

bool Ads::ShowRewardedVideo(RewardedVideoHandlers handlers) {
  // Only the source that shows keeps the handlers; the ones that could not show drop their copy.
  return Show(rewardedVideoSources, "rewardedVideoSourcesPolling",
              [&handlers](IAdSource& s) { return s.ShowRewardedVideo(handlers); });
}

void Ads::AddRewardedVideo2Listener(Engine::SceneObject* listener) {
  if (!initialized) return;
  for (const std::string& name : rewardedVideo2Sources) {
    auto it = supportedSources.find(name);
    if (it != supportedSources.end()) it->second->AddRewardedVideo2Listener(listener);
  }
}

void Ads::RemoveRewardedVideo2Listener(Engine::SceneObject* listener) {
  if (!initialized) return;
  for (const std::string& name : rewardedVideo2Sources) {
    auto it = supportedSources.find(name);
    if (it != supportedSources.end()) it->second->RemoveRewardedVideo2Listener(listener);
  }
}

void Ads::Reset() {
  initialized = false;
  // Only the pointers go; the sources keep their own state.
  supportedSources.clear();
  for (SourceList* list : {&splashSources, &bannerSources, &interstitialSources, &rewardedVideoSources,
                           &rewardedVideo2Sources, &nativeSources, &totalSources})
    list->clear();
}

}  // namespace Nimbra::Ads
