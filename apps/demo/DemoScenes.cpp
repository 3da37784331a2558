/*
 * Calls each showcase scene's register function in turn, so a new scene needs its line here.
 */
#include "apps/demo/DemoScenes.h"

namespace Demo {

void RegisterDemoScenes() {
  RegisterPictureScene();
  RegisterUiSamplerScene();
  RegisterShowcaseScene();
  RegisterMotionScene();
  RegisterAdsScene();
  RegisterAdsLocksScene();
  RegisterTouchScene();
  RegisterDressingRoomScene();
  RegisterPanelsScene();
  RegisterListsScene();
}

}  // namespace Demo
