#pragma once
// DUUtil: the main screen's picture hand-offs. A captured picture goes to the gallery as a
// JPEG named by a new GUID in the album "People" (the remembered object plays "SavePicture"
// when it is saved), or to the share sheet; the cross-promotion panel downloads its bundle
// through here too.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

class DUUtil {
 public:
  static constexpr const char* kAlbum = "People";
  static constexpr const char* kSavePictureState = "SavePicture";

  /// The object to animate after a successful save, and the two callbacks of the last save.
  static inline Engine::Ref<Engine::SceneObject> animatedObject;
  static inline std::function<void()> success;
  static inline std::function<void()> fail;

  /// Saves texture as "<new GUID>.jpg" in the album "People"; when the gallery reports, logs
  /// "Test Picture: " + the result and, on success, plays "SavePicture" on animated's
  /// animator and runs onSuccess once; on failure runs onFail once.
  static void SaveImageToGallery(const Engine::Texture& texture, Engine::SceneObject* animated,
                                 std::function<void()> onSuccess, std::function<void()> onFail);
  /// Hands texture to the share sheet as "<new GUID>.jpg".
  static void SharePicture(const Engine::Texture& texture);
  /// Downloads webUrl into the persistent data folder as abName; true when it was written.
  static Engine::Task<bool> DownloadABFile(std::string webUrl, std::string abName);
  /// The path unchanged (other platforms rewrite it).
  static std::string IOSPathTransition(const std::string& path, const std::string& match) {
    (void)match;
    return path;
  }
};

/// DUDeltetFile: the clean-up of snapshot pictures nothing uses any more. Pictures named by a
/// saved record (a character of "PlayerDictionary", a placed character's "spritePath") are
/// always kept, as are the pictures the screen registered; every other "*.png" under
/// "SaveSprite" is deleted.
class DUDeltetFile : public Engine::Behaviour {
 public:
  /// How long the delayed clean-up waits for the screen to register its pictures.
  static constexpr float kDelay = 1.0f;
  /// Runs the clean-up now.
  void Delete();
  /// Runs the clean-up after kDelay seconds.
  void DelayDelete();
  /// The snapshot files the save file names (characters and placed character pictures), as
  /// their records resolve in this data folder.
  static std::vector<std::string> PathsNamedBySavedRecords();
  /// Deletes every "*.png" under folder that none of keep names by any spelling
  /// (SavedPicturePath::IsNamed); returns how many went.
  static int DeleteUnused(const std::string& folder, const std::vector<std::string>& keep);
};
