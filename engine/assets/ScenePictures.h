#pragma once
// ScenePictures: the pictures a scene shows as soon as it opens, decoded on the worker from the
// moment a background load of the scene starts (while its loading panel shows) and held until
// the scene has opened, so that building it decodes nothing on the main thread and the memory
// budget does not free them while they wait. The load waits for them before it opens the scene.
#include <functional>
#include <string>
#include <vector>

namespace Engine::ScenePictures {

/// The resource paths of the pictures, asked when a load of the scene starts (so they can
/// follow the saved state: the chosen background, the placed objects).
using List = std::function<std::vector<std::string>()>;

/// Registers the pictures of scene (replacing any registered before).
void Register(const std::string& scene, List pictures);

/// Decodes these pictures on the worker and holds them until the next scene has opened.
void Prepare(const std::vector<std::string>& paths);

/// Decodes these pictures on the worker (never holding up a frame) and keeps them from then on
/// while the scene open now (or being built) stays open: pictures it may need in a hurry, such
/// as those of the panel that covers it when the player leaves.
void KeepReadyWhileOpen(const std::vector<std::string>& paths);

/// How many pictures are held now (tests).
int HeldCount();
/// How many pictures are kept ready for the open scene now (tests).
int KeptReadyCount();

}  // namespace Engine::ScenePictures
