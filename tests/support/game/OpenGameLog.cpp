// Tests read what the game logs (a damaged file, a missing picture, a refused answer) whatever
// the build type; a release build's log keeps only errors. So every test program that has the
// game in it starts with the game's log at the development level.
#include "tests/support/game/OpenGameLog.h"

namespace Testing {
namespace {

// The level is constant-initialised, so it is already the game's own here.
const Nimbra::Log::Level kAtStart = [] {
  const Nimbra::Log::Level start = Nimbra::Log::level;
  Nimbra::Log::level = Nimbra::Log::Level::Debug;
  return start;
}();

}  // namespace

Nimbra::Log::Level GameLogLevelAtStart() { return kAtStart; }

}  // namespace Testing
