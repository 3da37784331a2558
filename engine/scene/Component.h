#pragma once
// Component and Behaviour, with the lookups (GetComponent and friends) ready to use.
#include "engine/scene/ComponentBase.h"
#include "engine/scene/SceneObject.h"
