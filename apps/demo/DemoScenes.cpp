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
}

}  // namespace Demo
