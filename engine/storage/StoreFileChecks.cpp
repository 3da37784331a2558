#include "engine/storage/StoreFileChecks.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace Engine::StoreFileChecks {
namespace {

constexpr std::size_t kHeaderBytes = 100;
constexpr std::size_t kLogHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::size_t kIndexHeaderBytes = 48;  // the shared-memory index header, kept twice
constexpr std::uint32_t kLogMagic = 0x377f0682;
constexpr std::uint32_t kLogVersion = 3007000;

// Reads at most limit bytes of a file; false when it cannot be read.
bool ReadPrefix(const std::string& path, std::size_t limit, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(limit, '\0');
  in.read(out.data(), static_cast<std::streamsize>(limit));
  out.resize(static_cast<std::size_t>(in.gcount()));
  return true;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Big32(const std::string& b, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint32_t Little32(const std::string& b, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

bool PowerOfTwo(std::uint32_t v) { return v && (v & (v - 1)) == 0; }

// The log's running checksum: pairs of 32-bit words, in the byte order the log's magic names.
struct Sum {
  std::uint32_t s0 = 0, s1 = 0;
  bool operator==(const Sum&) const = default;
};

Sum Checksum(const std::string& b, std::size_t at, std::size_t n, bool bigEndian, Sum sum) {
  for (std::size_t i = at; i + 8 <= at + n; i += 8) {
    const std::uint32_t x0 = bigEndian ? Big32(b, i) : Little32(b, i);
    const std::uint32_t x1 = bigEndian ? Big32(b, i + 4) : Little32(b, i + 4);
    sum.s0 += x0 + sum.s1;
    sum.s1 += x1 + sum.s0;
  }
  return sum;
}

Sum Stored(const std::string& b, std::size_t at) { return {Big32(b, at), Big32(b, at + 4)}; }

// The shared-memory index header as this machine wrote it: native byte order, two equal
// copies and a checksum of its own. Nothing when it is absent or not sound.
struct IndexHeader {
  std::uint32_t mxFrame = 0;  // frames of the log that are committed
  std::string salts;          // as the log's header holds them
};

std::optional<IndexHeader> ReadIndexHeader(const std::string& shm) {
  if (shm.size() < 2 * kIndexHeaderBytes || std::memcmp(shm.data(), shm.data() + kIndexHeaderBytes, 48) != 0)
    return std::nullopt;
  std::uint32_t words[12];
  std::memcpy(words, shm.data(), sizeof words);
  const bool isInit = shm[12] != 0;
  if (words[0] != kLogVersion || !isInit) return std::nullopt;
  // The header's checksum covers its first 40 bytes, read as native words.
  Sum sum;
  for (int i = 0; i < 10; i += 2) {
    sum.s0 += words[i] + sum.s1;
    sum.s1 += words[i + 1] + sum.s0;
  }
  if (sum.s0 != words[10] || sum.s1 != words[11]) return std::nullopt;
  return IndexHeader{words[4], shm.substr(32, 8)};
}

}  // namespace

std::string CheckHeader(const std::string& h) {
  if (h.size() < kHeaderBytes) return "the file is too short to hold a database";
  if (std::memcmp(h.data(), "SQLite format 3\0", 16) != 0) return "the file does not start as a database does";
  const std::uint32_t pageSize =
      (std::uint32_t{static_cast<unsigned char>(h[16])} << 8) | static_cast<unsigned char>(h[17]);
  if (pageSize != 1 && !(PowerOfTwo(pageSize) && pageSize >= 512 && pageSize <= 32768))
    return "its header gives an impossible page size";
  const auto byte = [&h](std::size_t at) { return static_cast<unsigned char>(h[at]); };
  if ((byte(18) != 1 && byte(18) != 2) || (byte(19) != 1 && byte(19) != 2))
    return "its header gives an unknown file format version (" + std::to_string(byte(18)) + ", " +
           std::to_string(byte(19)) + ")";
  if (byte(21) != 64 || byte(22) != 32 || byte(23) != 32) return "its header is damaged";
  return {};
}

std::string CheckLog(const std::string& wal, const std::string& shm) {
  if (wal.size() < kLogHeaderBytes) return {};  // nothing, or a header cut short: no frame SQLite would use
  const std::uint32_t magic = Big32(wal, 0);
  const bool bigEndian = (magic & 1) != 0;
  const std::uint32_t pageSize = Big32(wal, 8);
  const bool headerSound = (magic & ~1u) == kLogMagic && Big32(wal, 4) == kLogVersion && PowerOfTwo(pageSize) &&
                           pageSize >= 512 && pageSize <= 65536 &&
                           Checksum(wal, 0, 24, bigEndian, {}) == Stored(wal, 24);
  if (!headerSound) return wal.size() > kLogHeaderBytes ? "its write-ahead log has a damaged header" : std::string();

  const std::size_t frameBytes = kFrameHeaderBytes + pageSize;
  const std::string salts = wal.substr(16, 8);
  // Current: every frame so far checks. Broken: a frame of this generation failed (only an
  // unfinished write may follow). Older: frames of an earlier generation of the log follow.
  enum class Run { Current, Broken, Older } run = Run::Current;
  std::size_t committed = 0;  // frames up to the last commit of the current run
  Sum previous = Stored(wal, 24);
  std::size_t frame = 0;
  const auto damaged = [&frame](const char* why) {
    return "its write-ahead log is damaged (frame " + std::to_string(frame) + " " + why + ")";
  };
  for (std::size_t at = kLogHeaderBytes; at + frameBytes <= wal.size(); at += frameBytes) {
    ++frame;
    // A frame's checksum covers its page number, its commit mark and its page, continuing from
    // the checksum the frame before it carries; its salts must be the log header's.
    Sum sum = Checksum(wal, at, 8, bigEndian, previous);
    sum = Checksum(wal, at + kFrameHeaderBytes, pageSize, bigEndian, sum);
    const bool checks = sum == Stored(wal, at + 16);
    const bool ours = wal.compare(at + 8, 8, salts) == 0;
    // A kill leaves an unfinished frame cut short; a whole last frame that fails was damaged.
    const bool wholeAndLast = at + frameBytes == wal.size();
    previous = Stored(wal, at + 16);
    switch (run) {
      case Run::Current:
        if (ours && checks) {
          if (Big32(wal, at + 4) != 0) committed = frame;
        } else if (ours) {
          if (wholeAndLast) return damaged("fails its checksum");
          run = Run::Broken;
        } else if (checks) {
          return damaged("has damaged salts");
        } else {
          run = Run::Older;
        }
        break;
      case Run::Broken:
        if (ours && (checks || wholeAndLast)) return damaged("follows a damaged one");
        if (!ours) run = Run::Older;
        break;
      case Run::Older:
        if (ours) return damaged("of this log follows older frames");
        break;
    }
  }
  if (const auto index = ReadIndexHeader(shm); index && index->salts == salts && index->mxFrame > committed)
    return "its write-ahead log lost committed changes (" + std::to_string(index->mxFrame) + " frames committed, " +
           std::to_string(committed) + " whole)";
  return {};
}

std::string Check(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return {};
  std::string header;
  if (!ReadPrefix(path, kHeaderBytes, header)) return {};  // unreadable: opening says why
  // The index first: it is written after the log, so a log read after it is never behind it.
  const std::string shm = ReadAll(path + "-shm");
  const std::string wal = ReadAll(path + "-wal");
  if (size == 0) return wal.size() > kLogHeaderBytes ? "the file is empty but its write-ahead log holds changes" : "";
  if (std::string damage = CheckHeader(header); !damage.empty()) return damage;
  return CheckLog(wal, shm);
}

}  // namespace Engine::StoreFileChecks
