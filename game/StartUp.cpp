/*
 * Starts the save file and then the adverts, skipping whichever already reports itself ready, and
 * compares scene names by their text with the three screens it accepts.
 */
#include "game/StartUp.h"

#include "ads/source/Ads.h"
#include "core/app/SceneNames.h"
#include "engine/storage/SaveFile.h"
#include "save/DUSerialization.h"

namespace Tinselle {

void EnsureStarted() {
  if (!Engine::SaveFile::Default().IsLoaded()) DUSerialization::ReadFile();
  if (!Nimbra::Ads::Ads::initialized) Nimbra::Ads::Ads::Initialize();
}

bool OpensWithoutTheSplash(std::string_view scene) {
  namespace Names = Nimbra::SceneNames;
  return scene == Names::kTitle || scene == Names::kPlayerCreator || scene == Names::kMain;
}

}  // namespace Tinselle
