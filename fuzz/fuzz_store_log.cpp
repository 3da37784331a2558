// Feeds arbitrary write-ahead logs, shared-memory index files and file headers to the checks a
// store runs before SQLite opens it: no crash or read out of bounds, whatever the sizes, page
// sizes and frame fields claim. The first two bytes say how much of the rest is the index; the
// remainder is the log. When the first byte is odd the harness gives the log a sound header
// (magic, version, a small page size, its checksum), so the frames behind it are reached.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/storage/StoreFileChecks.h"

namespace {

void PutBig32(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

std::uint32_t Little32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

void MakeHeaderSound(std::string& wal) {
  PutBig32(wal, 0, 0x377f0682);  // checksums in little-endian words
  PutBig32(wal, 4, 3007000);
  PutBig32(wal, 8, 512);
  std::uint32_t s0 = 0, s1 = 0;
  for (std::size_t i = 0; i < 24; i += 8) {
    s0 += Little32(wal, i) + s1;
    s1 += Little32(wal, i + 4) + s0;
  }
  PutBig32(wal, 24, s0);
  PutBig32(wal, 28, s1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t rest = size - 2;
  std::size_t split = (std::size_t{data[0]} << 8) | data[1];
  if (split > rest) split = rest;
  const auto* bytes = reinterpret_cast<const char*>(data + 2);
  const std::string shm(bytes, split);
  std::string wal(bytes + split, rest - split);
  if ((data[0] & 1) && wal.size() >= 32) MakeHeaderSound(wal);
  Engine::StoreFileChecks::CheckLog(wal, shm);
  Engine::StoreFileChecks::CheckHeader(wal);
  return 0;
}
