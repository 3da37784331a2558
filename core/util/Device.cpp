/*
 * Collects system and renderer facts and writes them to the debug log as labelled lines. A missing
 * renderer gives placeholder values, so the report still has every line.
 */
#include "core/util/Device.h"

#include <thread>

#include "core/app/Log.h"
#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/render/Display.h"

namespace Nimbra::Utils {

void Device::PrintInfo() {
  const Engine::SystemInfo system = Engine::SystemInfo::Get();
  const std::optional<Engine::RendererInfo> renderer = Engine::Display::GetRendererInfo();
  // Both a missing renderer and an unnamed one print "none"; the graphicsDeviceType line further
  // down tells them apart, as it tests only whether a renderer exists.
  const std::string graphicsName = renderer && !renderer->name.empty() ? renderer->name : "none";
  // Negative means not yet known. The first call stores the system's figure, and a value assigned
  // beforehand is printed in its place.
  if (_memorySize < 0) _memorySize = system.systemMemoryMb;
  Log::Debug("deviceName: " + Engine::Application::ProductName());
  Log::Debug("deviceModel: " + system.platform);
  Log::DebugFormat("deviceType: {0}", Engine::Application::IsMobilePlatform() ? "Handheld" : "Desktop");
  Log::Debug("deviceUniqueIdentifier: " + Engine::Application::Identifier());
  Log::Debug("operatingSystem: " + system.platform);
  Log::DebugFormat("processorCount: {0}", system.processorCount);
  Log::Debug("processorType: " + system.processorType);
  Log::DebugFormat("processorFrequency: {0}", 0);
  Log::DebugFormat("systemMemorySize: {0}", _memorySize);
  Log::Debug("graphicsDeviceName: " + graphicsName);
  Log::DebugFormat("graphicsDeviceType: {0}", renderer ? "SDL_Renderer" : "Null");
  Log::Debug("graphicsDeviceVendor: SDL");
  Log::DebugFormat("graphicsMemorySize: {0}", _graphicsMemorySize);
  Log::DebugFormat("maxTextureSize: {0}", renderer ? renderer->maxTextureWidth : 0);
}

}  // namespace Nimbra::Utils
