#pragma once
// Checks of a store's files made before SQLite opens them, for damage SQLite would pass over
// without a word:
// * a main file whose header is not a sound SQLite header (a flipped bit in its write version
//   makes the file read-only for ever; in its page size, unreadable), or that is empty or cut
//   short while its write-ahead log holds changes (SQLite deletes such a log on opening);
// * a write-ahead log that cannot be trusted. SQLite applies the frames of the log up to the
//   first one whose checksum fails and drops the rest without a word, so one flipped bit rolls
//   the store back silently. A log is trusted when every frame of its current generation
//   checks, except an unfinished last one (a write cut short by a kill, which SQLite rightly
//   drops), and it still holds every frame the shared-memory index says was committed.
// The checks only read the files (no lock, nothing written), so tools can run them too.
#include <string>

namespace Engine::StoreFileChecks {

/// Why the store at path is damaged in a way SQLite would not report, or empty when its files
/// pass (or cannot be read: opening them will say why).
std::string Check(const std::string& path);

/// The header check alone: why the first 100 bytes are not a sound header, or empty.
std::string CheckHeader(const std::string& header);
/// The log check alone, on the bytes of the -wal and -shm files (either may be empty).
std::string CheckLog(const std::string& wal, const std::string& shm);

}  // namespace Engine::StoreFileChecks
