#pragma once
// Every test program that has the game in it starts with the game's log at the development
// level, whatever the build type (OpenGameLog.cpp).
#include "core/app/Log.h"

namespace Testing {

/// The level the game's log started at, before the tests opened it.
Nimbra::Log::Level GameLogLevelAtStart();

}  // namespace Testing
