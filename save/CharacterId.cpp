/*
 * Turns a clock second into a character ID and probes the save data until a candidate is free.
 */
#include "save/CharacterId.h"

#include <chrono>

#include "save/DUSerialization.h"

namespace CharacterId {
namespace {

bool InUse(const std::string& id) {
  if (DUSerialization::HasBeenSaved(id)) return true;
  if (!DUSerialization::HasBeenSaved(DUSerialization::kPlayerDictionary)) return false;
  auto list = DUSerialization::LoadDictionary(DUSerialization::kPlayerDictionary);
  return list && list->Contains(id);
}

}  // namespace

// Reserves nothing: a second call in the same second returns the same ID unless the first was
// saved in between.
std::string New(std::int64_t secondsSince1970) {
  std::int64_t seconds = secondsSince1970;
  std::string id = std::to_string(seconds * 1000);
  while (InUse(id)) id = std::to_string(++seconds * 1000);
  return id;
}

std::string New() {
  using namespace std::chrono;
  return New(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace CharacterId
