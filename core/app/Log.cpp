#include "core/app/Log.h"

#include "engine/app/Debug.h"

namespace Nimbra {

// Constant-initialised so that logging during static start-up already sees the right level.
// The macro is the one behind Engine::Application::IsDevelopmentBuild.
#if defined(TINSELLE_DEVELOPMENT_BUILD)
Log::Level Log::level = Log::Level::Debug;
#else
Log::Level Log::level = Log::Level::Error;
#endif

void Log::Enable() { level = Level::Debug; }

std::string Log::Format(std::string_view format, fmt::format_args args) {
  try {
    return fmt::vformat(format, args);
  } catch (const fmt::format_error& e) {
    return fmt::format("{} (bad log format: {})", format, e.what());
  }
}

void Log::WriteInfo(const std::string& text) { Engine::Debug::Log(text); }
void Log::WriteWarning(const std::string& text) { Engine::Debug::LogWarning(text); }
void Log::WriteError(const std::string& text) { Engine::Debug::LogError(text); }

}  // namespace Nimbra
