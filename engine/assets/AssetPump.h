#pragma once
// Internal to engine/assets: runs loader work on the main thread in a later frame than the one
// that asked for it. Jobs return true when finished; unfinished ones run again next frame.
#include <functional>

namespace Engine::AssetPump {

/// Runs job each frame, starting with the frame after this call, until it returns true.
void Schedule(std::function<bool()> job);
/// Jobs still waiting.
int Pending();
/// Forgets every job (between tests).
void Clear();

}  // namespace Engine::AssetPump
