#pragma once
// Small helpers every creator component shares: the click sound, the two refresh messages, and
// the character being edited.
#include <optional>
#include <string>

#include "core/bus/MessagerCenter.h"
#include "core/util/SoundController.h"
#include "creator/character/DUSelectPlayer.h"
#include "creator/screen/PlayerCreatorScene.h"

namespace Creator {

/// The scene's click sound (nothing outside a scene with a sound controller).
inline void PlayClick() {
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
}

/// The character of the open creator scene, or null.
inline DUSelectPlayer* Player() {
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  return scene ? scene->selectPlayer.Get() : nullptr;
}

/// The label the character wears under a label key ("" when none).
inline std::string WornLabel(const std::string& type) {
  DUSelectPlayer* player = Player();
  if (!player) return {};
  auto it = player->playerLableData.find(type);
  return it == player->playerLableData.end() ? std::string() : it->second;
}

/// The label worn under a label key ("" when none), or nothing outside the creator scene.
inline std::optional<std::string> WornKey(const std::string& type) {
  if (!PlayerCreatorScene::instance()) return std::nullopt;
  return WornLabel(type);
}

/// "UpdateToggle" then "UpdateColor": every list and colour control shows the character again.
inline void BroadcastRefresh() {
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateToggle);
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateColor);
}

}  // namespace Creator
