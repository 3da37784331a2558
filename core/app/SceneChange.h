#pragma once
// The one way a screen moves to another: set Consts.nextSceneName and raise the loading panel
// (the object template "LoadingPanel"), which loads the scene behind its bar. While no loading
// panel is registered (tests of a single screen), the scene is loaded directly.
#include <string>

namespace Engine {
class Transform;
}

namespace Nimbra {

/// Template name of the loading panel.
inline constexpr const char* kLoadingPanelTemplate = "LoadingPanel";

/// Starts the change to sceneName; the panel goes under parent (null = top of the scene).
void ChangeScene(const std::string& sceneName, Engine::Transform* parent = nullptr);

}  // namespace Nimbra
