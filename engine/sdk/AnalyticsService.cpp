/*
 * Gates event logging behind a check that tries to append a line to the "analytics" log.
 * CheckDependencies posts that attempt to the main thread and stores the result in a shared flag,
 * which LogEvent consults before it writes.
 */
#include "engine/sdk/AnalyticsService.h"

#include <filesystem>

#include "engine/sdk/SdkEventLog.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/MainThread.h"

namespace Engine {
namespace {
bool& Available() {
  static bool available = false;
  return available;
}
}  // namespace

Task<bool> AnalyticsService::CheckDependencies() {
  CompletionSource<bool> source;
  // Reported from the frame loop, as a real check answers later than the call.
  MainThread::Post([source]() mutable {
    const bool ok = SdkEventLog::Append("analytics", {{"check", "dependencies"}});
    // Set before the task completes, so code waiting on it can log events at once. A repeated
    // check that fails turns the service off again.
    Available() = ok;
    source.TrySetResult(ok);
  });
  return source.GetTask();
}

bool AnalyticsService::IsAvailable() { return Available(); }

bool AnalyticsService::LogEvent(const std::string& name, const std::map<std::string, Parameter>& parameters) {
  if (!Available() || name.empty()) return false;
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // Visiting the variant keeps the JSON type: numbers are written as numbers, not as text.
  for (const auto& [key, value] : parameters) std::visit([&, k = key](const auto& v) { params[k] = v; }, value);
  nlohmann::ordered_json line = {{"event", name}};
  if (!parameters.empty()) line["parameters"] = std::move(params);
  return SdkEventLog::Append("analytics", std::move(line));
}

void AnalyticsService::Reset() { Available() = false; }

}  // namespace Engine
