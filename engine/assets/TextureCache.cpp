#include "engine/assets/TextureCache.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/app/Debug.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/FrameLoop.h"
#include "engine/tasks/Worker.h"

namespace Engine {
namespace {

// Where the worker leaves finished decodes. Shared with the jobs, so a job still running when
// the cache is cleared has somewhere safe to write (its result is then dropped by generation).
struct Mailbox {
  struct Done {
    unsigned generation;
    std::string file;
    DecodedSurface image;  // RGBA, straight from the decoder
    std::string error;
  };
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Done> done;
};

struct Entry {
  TexturePtr texture;
  std::size_t bytes = 0;
  // The value of State::clock at the last Find or Keep. The clock grows by one per use, so no two
  // entries tie and a smaller value means an older use.
  std::uint64_t lastUse = 0;
};

// Has no lock of its own; the mutex guards just the mailbox contents. Each pending file has one
// job of the current generation, either unfinished or with its result in the mailbox, and
// WaitForPending relies on that.
struct State {
  std::unordered_map<std::string, Entry> entries;
  std::unordered_map<std::string, bool> pending;  // file -> needed for a first look
  std::set<std::string> failed;
  std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
  unsigned generation = 0;
  std::uint64_t clock = 0;
  TextureCache::Stats stats;
  std::size_t budget = TextureCache::kDefaultBudgetBytes;
  double frameWait = -1;
  bool hold = false;
  bool installed = false;
  Event<> arrived;
};

State& S() {
  static State s;
  return s;
}

// The cast comes first so that the whole product is computed in size_t. A 512 x 256 texture counts
// 512 * 256 * 4 = 524288 bytes.
std::size_t BytesOf(const Texture& t) { return static_cast<std::size_t>(t.Width()) * t.Height() * 4; }

void Install() {
  auto& s = S();
  if (s.installed) return;
  // Clear leaves this flag set, so the hooks are not registered a second time after a reset.
  s.installed = true;
  RenderSystem::SetBeforeCapture([] {
    if (!S().pending.empty()) TextureCache::WaitForPending(-1);
  });
  // Results of the worker are taken in before the frame's components run, and again just
  // before the frame is drawn (after waiting as long as the frame wait allows).
  FrameLoop::AddSystem(
      FramePhase::Update, "assets.textures.collect", [] { TextureCache::Collect(); }, -200);
  FrameLoop::AddSystem(
      FramePhase::Render, "assets.textures.wait",
      [] {
        auto& st = S();
        if (st.pending.empty()) {
          TextureCache::TrimToBudget();
          return;
        }
        bool firstLook = false;
        // One first-look file makes the draw wait for the whole pending set, not just for that
        // file. With a frame wait of 0.005 and no first look, the draw gives up after about 5 ms.
        for (const auto& [file, first] : st.pending) firstLook = firstLook || first;
        const double wait = firstLook ? -1 : st.frameWait;
        if (wait != 0) TextureCache::WaitForPending(wait);
        // With a wait of 0 this is the only collection before the draw; after a wait that timed
        // out it picks up results posted since.
        TextureCache::Collect();
        TextureCache::TrimToBudget();
      },
      -100);
}

void Keep(const std::string& file, TexturePtr texture) {
  auto& s = S();
  const std::size_t bytes = BytesOf(*texture);
  auto& e = s.entries[file];
  // A file that Load decoded while worker decodes were held arrives again later. Taking the old
  // weight off first keeps the file from counting twice.
  if (e.texture) s.stats.bytes -= e.bytes;
  e.texture = std::move(texture);
  e.bytes = bytes;
  e.lastUse = ++s.clock;
  s.stats.bytes += bytes;
  if (s.stats.bytes > s.stats.peakBytes) s.stats.peakBytes = s.stats.bytes;
}

// Gives the memory of freed pictures back to the system. glibc keeps freed blocks in its heaps
// (the decodes run on worker threads, each with a heap of its own), so without this the budget
// would bound the cache but not the process. Phone allocators return such blocks by themselves.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void Forget(std::unordered_map<std::string, Entry>::iterator it) {
  auto& s = S();
  s.stats.bytes -= it->second.bytes;
  s.entries.erase(it);
}

std::string NameOf(const std::string& file) { return std::filesystem::path(file).stem().string(); }

}  // namespace

TexturePtr TextureCache::Find(const std::string& file) {
  auto& s = S();
  auto it = s.entries.find(file);
  if (it == s.entries.end()) return nullptr;
  if (!it->second.texture->Handle()) {  // made by a renderer that has been closed since
    Forget(it);
    return nullptr;
  }
  // A hit counts as a use, even when Request is only checking, and so puts off the picture's
  // eviction.
  it->second.lastUse = ++s.clock;
  return it->second.texture;
}

TexturePtr TextureCache::Load(const std::string& file) {
  if (TexturePtr kept = Find(file)) return kept;
  auto& s = S();
  Install();
  // While decodes are held, Collect delivers nothing, so the file is decoded here instead and its
  // pending entry stays.
  if (s.pending.contains(file) && !s.hold) {
    // Already on the worker: wait for that decode rather than doing it twice.
    WaitFor(file);
    if (TexturePtr arrived = Find(file)) return arrived;
    // The worker has just failed on this file, so it is not decoded again here. A failure from an
    // earlier call does not stop Load from trying.
    if (s.failed.contains(file)) return nullptr;
  }
  ++s.stats.mainThreadDecodes;
  TexturePtr texture = ImageCodec::LoadTexture(file);
  if (!texture) {
    ++s.stats.failures;
    s.failed.insert(file);
    return nullptr;
  }
  Keep(file, texture);
  // The local reference raises the use count to 2, so this trim cannot free the picture about to
  // be returned.
  TrimToBudget();
  return texture;
}

void TextureCache::Request(const std::string& file, bool forFirstLook) {
  auto& s = S();
  if (auto it = s.pending.find(file); it != s.pending.end()) {
    it->second = it->second || forFirstLook;
    return;
  }
  if (Find(file) || s.failed.contains(file)) return;
  Install();
  s.pending.emplace(file, forFirstLook);
  Detail::SubmitToWorker([mailbox = s.mailbox, generation = s.generation, file] {
    Mailbox::Done done{generation, file, nullptr, {}};
    done.image = ImageCodec::TryDecodeFileToSurface(file, done.error);
    {
      std::lock_guard lock(mailbox->mutex);
      mailbox->done.push_back(std::move(done));
    }
    mailbox->changed.notify_all();
  });
}

bool TextureCache::IsPending(const std::string& file) { return S().pending.contains(file); }

int TextureCache::PendingCount() { return static_cast<int>(S().pending.size()); }

bool TextureCache::HasFailed(const std::string& file) { return S().failed.contains(file); }

void TextureCache::Collect() {
  auto& s = S();
  if (s.hold || s.pending.empty()) return;
  std::vector<Mailbox::Done> done;
  {
    std::lock_guard lock(s.mailbox->mutex);
    done.swap(s.mailbox->done);
  }
  bool any = false;
  for (auto& d : done) {
    if (d.generation != s.generation) continue;
    auto p = s.pending.find(d.file);
    if (p == s.pending.end()) continue;
    s.pending.erase(p);
    any = true;
    TexturePtr texture = d.image ? Texture::FromDecodedFile(d.image.get(), NameOf(d.file), d.file) : nullptr;
    d.image.reset();  // the renderer has its own copy now; a batch of large pictures is not held twice
    if (!texture) {
      Debug::LogError("could not decode " + d.file + (d.error.empty() ? std::string() : ": " + d.error));
      ++s.stats.failures;
      s.failed.insert(d.file);
      continue;
    }
    ++s.stats.workerDecodes;
    Keep(d.file, std::move(texture));
  }
  if (any) s.arrived.Invoke();
}

void TextureCache::WaitFor(const std::string& file) {
  auto& s = S();
  {
    std::unique_lock lock(s.mailbox->mutex);
    const unsigned generation = s.generation;
    // There is no timeout: if no job for this file were under way, the wait would not end.
    s.mailbox->changed.wait(lock, [&] {
      for (const auto& d : s.mailbox->done)
        if (d.generation == generation && d.file == file) return true;
      return false;
    });
  }
  Collect();
}

void TextureCache::WaitForPending(double seconds) {
  auto& s = S();
  if (s.hold) return;
  // Negative seconds give a deadline one hour away, not an endless wait.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds < 0 ? 3600.0 : seconds);
  std::unique_lock lock(s.mailbox->mutex);
  // The wait ends when the mailbox holds as many current results as there are pending files: with
  // 3 pending and 2 posted it goes on, with none pending it returns at once.
  const std::size_t expected = s.pending.size();
  const unsigned generation = s.generation;
  auto finished = [&] {
    std::size_t n = 0;
    for (const auto& d : s.mailbox->done) n += d.generation == generation;
    return n >= expected;
  };
  s.mailbox->changed.wait_until(lock, deadline, finished);
  // Collect locks the same non-recursive mutex, so it must be released first.
  lock.unlock();
  Collect();
}

void TextureCache::SetFrameWait(double seconds) { S().frameWait = seconds; }
double TextureCache::FrameWait() { return S().frameWait; }

Event<>& TextureCache::PicturesArrived() { return S().arrived; }

void TextureCache::SetBudgetBytes(std::size_t bytes) {
  S().budget = bytes;
  TrimToBudget();
}

std::size_t TextureCache::BudgetBytes() { return S().budget; }

void TextureCache::TrimToBudget() {
  auto& s = S();
  if (s.stats.bytes <= s.budget) return;  // even if nothing were in use, within budget
  // Unused pictures, oldest use first, while they weigh more than the budget.
  std::vector<std::pair<std::uint64_t, std::string>> unused;
  std::size_t unusedBytes = 0;
  // A use count of 1 means that the cache holds the only reference.
  for (const auto& [file, e] : s.entries)
    if (e.texture.use_count() == 1) {
      unused.emplace_back(e.lastUse, file);
      unusedBytes += e.bytes;
    }
  if (unusedBytes <= s.budget) return;
  std::sort(unused.begin(), unused.end());
  // With a budget of 8 MiB and three unused 1024 x 1024 pictures of 4 MiB each, freeing the oldest
  // brings 12 MiB down to 8, which is not above the budget, so the other two stay.
  for (const auto& [use, file] : unused) {
    if (unusedBytes <= s.budget) break;
    auto it = s.entries.find(file);
    unusedBytes -= it->second.bytes;
    Forget(it);
    ++s.stats.evictions;
  }
  ReturnFreedMemory();
}

void TextureCache::FreeUnused() {
  auto& s = S();
  bool freed = false;
  for (auto it = s.entries.begin(); it != s.entries.end();) {
    if (it->second.texture.use_count() == 1) {
      s.stats.bytes -= it->second.bytes;
      // Erased here rather than through Forget because the loop continues from the iterator that
      // erase returns.
      it = s.entries.erase(it);
      freed = true;
    } else {
      ++it;
    }
  }
  if (freed) ReturnFreedMemory();
}

TextureCache::Stats TextureCache::GetStats() { return S().stats; }

void TextureCache::ResetStats() {
  auto& s = S();
  const std::size_t bytes = s.stats.bytes;
  s.stats = Stats();
  // The pictures are still held, so the byte total survives the reset and the new peak starts from
  // it.
  s.stats.bytes = s.stats.peakBytes = bytes;
}

void TextureCache::Clear() {
  auto& s = S();
  s.entries.clear();
  s.pending.clear();
  s.failed.clear();
  {
    std::lock_guard lock(s.mailbox->mutex);
    s.mailbox->done.clear();
  }
  // Jobs still running carry the old number, so what they post later is not taken for the result
  // of a new request for the same file.
  ++s.generation;
  s.stats = Stats();
  s.budget = kDefaultBudgetBytes;
  s.frameWait = -1;
  s.hold = false;
}

void TextureCache::HoldDecodes(bool hold) { S().hold = hold; }

}  // namespace Engine
