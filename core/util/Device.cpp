#include "core/util/Device.h"

#include <SDL.h>

#include <thread>

#include "core/app/Log.h"
#include "engine/app/Application.h"
#include "engine/render/Display.h"

namespace Nimbra::Utils {

void Device::PrintInfo() {
  const char* platform = SDL_GetPlatform();
  SDL_Renderer* renderer = Engine::Display::IsOpen() ? Engine::Display::Renderer() : nullptr;
  SDL_RendererInfo info{};
  const bool haveRenderer = renderer && SDL_GetRendererInfo(renderer, &info) == 0;
  const std::string graphicsName = haveRenderer && info.name ? info.name : "none";
  if (_memorySize < 0) _memorySize = SDL_GetSystemRAM();
  Log::Debug("deviceName: " + Engine::Application::ProductName());
  Log::Debug(std::string("deviceModel: ") + platform);
  Log::DebugFormat("deviceType: {0}", Engine::Application::IsMobilePlatform() ? "Handheld" : "Desktop");
  Log::Debug("deviceUniqueIdentifier: " + Engine::Application::Identifier());
  Log::Debug(std::string("operatingSystem: ") + platform);
  Log::DebugFormat("processorCount: {0}", SDL_GetCPUCount());
  Log::Debug("processorType: " + std::string(SDL_HasAVX() ? "x86-64 (AVX)" : "unknown"));
  Log::DebugFormat("processorFrequency: {0}", 0);
  Log::DebugFormat("systemMemorySize: {0}", _memorySize);
  Log::Debug("graphicsDeviceName: " + graphicsName);
  Log::DebugFormat("graphicsDeviceType: {0}", haveRenderer ? "SDL_Renderer" : "Null");
  Log::Debug("graphicsDeviceVendor: SDL");
  Log::DebugFormat("graphicsMemorySize: {0}", _graphicsMemorySize);
  Log::DebugFormat("maxTextureSize: {0}", haveRenderer ? info.max_texture_width : 0);
}

}  // namespace Nimbra::Utils
