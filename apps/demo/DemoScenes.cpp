#include "apps/demo/DemoScenes.h"

namespace Demo {

void RegisterDemoScenes() { RegisterPictureScene(); }

}  // namespace Demo
