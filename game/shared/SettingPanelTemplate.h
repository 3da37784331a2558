#pragma once
// The "SettingPanel" and "RatingPanel" object templates. Both are full-screen canvases over
// the screen that makes them, hidden until shown; the screen activates them.
//
//   SettingPanel: sound and music switches, the language drop-down, the terms and privacy
//                 links; the title is the hidden debug switch (DUSettingPanel, DebugButton).
//   RatingPanel:  five stars and the rate button (DURRatePanel).
#include "engine/scene/SceneObject.h"

namespace Tinselle {

inline constexpr const char* kSettingPanelTemplate = "SettingPanel";
inline constexpr const char* kRatingPanelTemplate = "RatingPanel";

void RegisterSettingPanelTemplate();
void RegisterRatingPanelTemplate();

/// Makes a hidden settings panel at the top of the scene being built and returns its object.
Engine::SceneObject* CreateSettingPanel();
/// Makes a hidden rating panel at the top of the scene being built and returns its object.
Engine::SceneObject* CreateRatingPanel();

}  // namespace Tinselle
