#pragma once
// The "Main" scene: the composition screen.
namespace Tinselle {
/// Registers the "Main" scene with the scene manager.
void RegisterMainScene();
}  // namespace Tinselle
