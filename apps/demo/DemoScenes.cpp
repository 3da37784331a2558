#include "apps/demo/DemoScenes.h"

namespace Demo {

void RegisterDemoScenes() {
  RegisterPictureScene();
  RegisterUiSamplerScene();
  RegisterShowcaseScene();
  RegisterMotionScene();
  RegisterAdsScene();
  RegisterTouchScene();
  RegisterDressingRoomScene();
  RegisterPanelsScene();
  RegisterListsScene();
}

}  // namespace Demo
