/*
 * Builds the lists of picture paths for two scenes and registers the functions that make them.
 * Both lists start with the scene's own art and add the shared kit pictures; the creator then adds
 * a new character's pictures, the main screen its object handles and the art of saved objects.
 * That last part goes from the save record through the asset catalogue to sprite paths.
 */
#include "game/ScenePictureLists.h"

#include <set>

#include "engine/assets/Resources.h"
#include "engine/assets/ScenePictures.h"
#include "engine/storage/SaveFile.h"
#include "game/GameScenes.h"
#include "game/creator/PlayerBaseTemplate.h"
#include "save/DUSerialization.h"

namespace Tinselle {
namespace {

// Pictures of the kit set up by both screens: the settings panel and the advert overlay.
const std::vector<std::string> kSharedUi = {
    "art/ui/panel",     "art/ui/check",  "art/ui/video",   "art/ui/star_on",      "art/ui/btn_round",
    "art/ui/btn_close", "art/ui/tab_on", "art/ui/tab_off", "art/ui/progress_bar", "art/ui/progress_fill"};

// The corner buttons and frame every placed object is built with.
const std::vector<std::string> kHandles = {"art/ui/select_frame", "art/ui/btn_flip",  "art/ui/btn_duplicate",
                                           "art/ui/btn_rotate",   "art/ui/btn_close", "art/ui/btn_palette",
                                           "art/ui/btn_ok"};

// The art of the placed objects the save lists (their templates are named by catalogue key).
void AddSavedObjects(std::vector<std::string>& paths) {
  const Engine::SaveFile& store = Engine::SaveFile::Default();
  // A save that is not loaded is treated like one without the record: nothing is added, and no
  // read is started here.
  const Engine::SaveRecord* list = store.IsLoaded() ? store.FindRecord(DUSerialization::kObjectDictionary) : nullptr;
  if (!list) return;
  const auto keyed = Engine::Resources::LoadJson("catalogues/KeyedAssets");
  if (!keyed || !keyed->is_object()) return;
  std::set<std::string> seen;
  for (const auto& [id, value] : *list) {
    const std::string* name = value.TryGet<std::string>();
    // Values that are not strings are skipped, and each name is looked up once: three saved copies
    // of one object add its art a single time.
    if (!name || !seen.insert(*name).second) continue;
    auto entry = keyed->find(*name);
    if (entry != keyed->end() && entry->is_object()) {
      const std::string sprite = entry->value("sprite", "");
      if (!sprite.empty()) paths.push_back(sprite);
    }
  }
}

}  // namespace

std::vector<std::string> CreatorScenePictures() {
  std::vector<std::string> paths = {"art/backgrounds/background_3", "art/ui/btn_undo", "art/ui/btn_save",
                                    "art/ui/btn_reset"};
  paths.insert(paths.end(), kSharedUi.begin(), kSharedUi.end());
  for (std::string& path : PlayerBaseFirstPictures()) paths.push_back(std::move(path));
  return paths;
}

std::vector<std::string> MainScenePictures() {
  std::vector<std::string> paths = {"art/backgrounds/background_1", "art/frames/biankuang_0"};
  paths.insert(paths.end(), kSharedUi.begin(), kSharedUi.end());
  paths.insert(paths.end(), kHandles.begin(), kHandles.end());
  AddSavedObjects(paths);
  return paths;
}

void RegisterScenePictures() {
  // The functions themselves are registered, not finished lists, so the main screen's list
  // reflects the save as it stands when its function is called.
  Engine::ScenePictures::Register(kCreatorScene, CreatorScenePictures);
  Engine::ScenePictures::Register(kMainScene, MainScenePictures);
}

}  // namespace Tinselle
