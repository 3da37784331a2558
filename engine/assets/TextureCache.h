#pragma once
// TextureCache: the decoded pictures of the game's files, shared by every sprite that shows
// them, kept within a memory budget.
//
// A picture is decoded either at once on the main thread (Load) or on the engine's worker
// (Request); a worker decode becomes a texture on the main thread, in Collect, which the frame
// loop runs before Update and again just before the frame is drawn. The frame's draw waits for
// the decodes asked before it only as long as the frame wait allows (SetFrameWait): requests
// marked as needed for a first look (nothing shown yet) are always waited for, so a new
// object never blinks in part by part; others show up in the first frame after they finish,
// and whoever asked keeps the old look until then. Anyone who wants to know when pictures
// arrive listens to PicturesArrived.
//
// Memory: every texture counts width x height x 4 bytes. The budget bounds the pictures kept
// for later that nothing holds now (no sprite, no image, no list keeps a reference): once they
// weigh more, the least recently used of them are freed, and a freed picture is decoded again
// when next asked for. Pictures in use are never freed; they come on top of the budget.
// Main thread only, except for the decodes themselves.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Event.h"

namespace Engine {

class TextureCache {
 public:
  /// The default budget for pictures nothing shows: a few recent looks and pages of list
  /// pictures stay ready, and opening every part of every catalogue keeps memory within half
  /// again of what the game needs at start.
  static constexpr std::size_t kDefaultBudgetBytes = 8u << 20;

  struct Stats {
    int mainThreadDecodes = 0;  ///< decodes done by Load (the caller waited)
    int workerDecodes = 0;      ///< decodes done on the worker
    int failures = 0;           ///< files that did not decode
    int evictions = 0;          ///< pictures freed to stay within the budget
    std::size_t bytes = 0;      ///< bytes of the pictures held now
    std::size_t peakBytes = 0;  ///< most bytes held at once since ResetStats
  };

  /// The picture of file when it is decoded and kept (no decode); null otherwise.
  static TexturePtr Find(const std::string& file);
  /// The picture of file, decoded now on this (the main) thread when not kept (or, when the
  /// worker is already decoding it, after waiting for that). Null (logged) when the file does
  /// not decode.
  static TexturePtr Load(const std::string& file);
  /// Starts decoding file on the worker unless it is kept or already on its way. forFirstLook:
  /// the frame's draw waits for it whatever the frame wait (see above).
  static void Request(const std::string& file, bool forFirstLook = false);
  /// True while a worker decode of file has not been collected.
  static bool IsPending(const std::string& file);
  static int PendingCount();
  /// True when file did not decode the last time it was tried (so asking again is pointless
  /// until Clear).
  static bool HasFailed(const std::string& file);

  /// Turns finished worker decodes into textures and announces them (main thread).
  static void Collect();
  /// Blocks until the worker has finished decoding file (which must be pending), then collects.
  static void WaitFor(const std::string& file);
  /// Blocks until every pending decode is finished (or seconds have passed), then collects.
  static void WaitForPending(double seconds);
  /// How long, in seconds, the draw of a frame waits for pending decodes that are not needed
  /// for a first look (0 = not at all; negative = until they finish, which keeps headless runs
  /// deterministic). Default: until they finish.
  static void SetFrameWait(double seconds);
  static double FrameWait();
  /// Raised after Collect turned at least one decode into a picture (or a failure).
  static Event<>& PicturesArrived();

  static void SetBudgetBytes(std::size_t bytes);
  static std::size_t BudgetBytes();
  /// Frees least recently used pictures that nothing holds until those left are within budget.
  static void TrimToBudget();
  /// Frees every picture that nothing holds (whatever the budget).
  static void FreeUnused();

  static Stats GetStats();
  static void ResetStats();
  /// Forgets every picture and pending decode, restores the defaults (tests).
  static void Clear();

  /// For tests: holds every worker decode until ReleaseDecodes (a picture "still loading").
  static void HoldDecodes(bool hold);
};

}  // namespace Engine
