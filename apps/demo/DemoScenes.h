#pragma once
// Showcase scenes of the engine layer, shown by `make demo` and by `make run` until the game's
// own scenes exist. Each scene lives in its own file and is registered here.

namespace Demo {

/// Registers every showcase scene with the scene manager.
void RegisterDemoScenes();
/// The scene to open when nothing else is asked for.
inline constexpr const char* kFirstDemoScene = "Demo";

void RegisterPictureScene();

}  // namespace Demo
