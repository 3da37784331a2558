/*
 * Appends events as single JSON lines to a file per log name and reads them back. Append opens and
 * closes the file on each call, so no handle or other state is kept between calls, and ReadAll
 * sees what earlier calls wrote.
 */
#include "engine/sdk/SdkEventLog.h"

#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/SafeJson.h"

namespace Engine::SdkEventLog {
namespace {

std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

}  // namespace

std::string PathOf(const std::string& name) { return Application::PersistentDataPath() + "/sdk/" + name + ".jsonl"; }

bool Append(const std::string& name, nlohmann::ordered_json fields) {
  nlohmann::ordered_json line = {{"time", UtcNow()}};
  // A field named "time" replaces the stamp set above.
  for (auto& [k, v] : fields.items()) line[k] = v;
  const std::string path = PathOf(name);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  // An indent of -1 keeps the object on one line, which ReadAll relies on. Invalid UTF-8 is
  // replaced, where the default handler would throw.
  out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  // Flushed before the test so that a failed write is noticed.
  out.flush();
  if (!out) {
    Debug::LogError("cannot write the " + name + " event log " + path);
    return false;
  }
  return true;
}

std::vector<nlohmann::ordered_json> ReadAll(const std::string& name) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(PathOf(name));
  std::string line;
  // A missing file simply gives an empty list.
  while (std::getline(in, line)) {
    auto j = SafeJson::ParseOrdered(line);
    if (!j.is_discarded()) lines.push_back(std::move(j));
  }
  return lines;
}

}  // namespace Engine::SdkEventLog
