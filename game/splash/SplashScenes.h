#pragma once
// The two scenes before the working screens: the video splash that starts the game's services
// (Nimbra::SceneNames::kVideoSplash) and the title with its start button (kTitle).
namespace Tinselle {

void RegisterSplashVideoScene();
void RegisterSplashScene();

}  // namespace Tinselle
