#pragma once
// The pictures the creator and the main screen show as soon as they open: decoded on the
// worker while the loading panel that leads there shows (see Engine::ScenePictures).
#include <string>
#include <vector>

namespace Tinselle {

/// The creator: its garden and buttons, the advert overlay it sets up, a new character.
std::vector<std::string> CreatorScenePictures();
/// The main screen: background, frame and buttons, the handles of placed objects and the art of
/// the objects the save holds.
std::vector<std::string> MainScenePictures();

/// Registers both lists for their scenes.
void RegisterScenePictures();

}  // namespace Tinselle
