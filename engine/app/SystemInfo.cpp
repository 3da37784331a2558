/*
 * Queries SDL afresh on each call and stores nothing in between; AVX support alone decides the
 * processor type.
 */
#include "engine/app/SystemInfo.h"

#include <SDL.h>

namespace Engine {

SystemInfo SystemInfo::Get() {
  SystemInfo info;
  info.platform = SDL_GetPlatform();
  info.processorCount = SDL_GetCPUCount();
  info.systemMemoryMb = SDL_GetSystemRAM();
  info.processorType = SDL_HasAVX() ? "x86-64 (AVX)" : "unknown";
  return info;
}

}  // namespace Engine
