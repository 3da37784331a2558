#include "apps/demo/DemoScenes.h"

namespace Demo {

void RegisterDemoScenes() {
  RegisterPictureScene();
  RegisterUiSamplerScene();
  RegisterShowcaseScene();
  RegisterMotionScene();
  RegisterAdsScene();
  RegisterTouchScene();
}

}  // namespace Demo
