#pragma once
// Hooks the toolkit into the host: the input module's touches and mouse feed the event system
// every frame, and automation scripts get "tap-object PATH".
#include <string>

#include "engine/math/Vector2.h"

namespace Engine {

class SceneObject;

/// Installs the pointer feed and the script command (once). Call after InstallInput.
void InstallUiModule();
/// The object at a hierarchy path ("Canvas/Panel/Button") in the open scene or the survivors.
SceneObject* FindObjectByPath(const std::string& path);
/// Where an object is on screen (bottom-left origin): a rectangle's centre through its canvas,
/// other objects through the main camera. False when it cannot be placed.
bool ScreenPositionOf(const SceneObject& object, Vector2& screen);

}  // namespace Engine
