#pragma once
// Showcase scenes of the engine layer, shown by `make demo` and by `make run` until the game's
// own scenes exist. Each scene lives in its own file and is registered here.

namespace Demo {

/// Registers every showcase scene with the scene manager.
void RegisterDemoScenes();
/// The scene to open when nothing else is asked for.
inline constexpr const char* kFirstDemoScene = "Demo";

void RegisterPictureScene();
void RegisterUiSamplerScene();
/// "Showcase": sprites, text and a render texture through the engine's drawing layer.
inline constexpr const char* kShowcaseScene = "Showcase";
void RegisterShowcaseScene();
/// "Motion": a tween, an animation whose event bursts particles, the skeletal view, video, audio.
inline constexpr const char* kMotionScene = "Motion";
void RegisterMotionScene();
/// "Ads": the simulated ad network's interstitial and rewarded overlays and their events.
inline constexpr const char* kAdsScene = "Ads";
void RegisterAdsScene();
/// "AdsLocks": ad-locked items in the game's look, unlocked by rewarded videos, with the notice,
/// the success panel and the interstitial count.
inline constexpr const char* kAdsLocksScene = "AdsLocks";
void RegisterAdsLocksScene();
/// "Touch": taps and drags find shapes by ray cast, bounce them with tweens, name them for a while.
inline constexpr const char* kTouchScene = "Touch";
void RegisterTouchScene();
/// "DressingRoom": the creator's character in a few looks set through its model, undone, saved
/// and loaded again.
inline constexpr const char* kDressingRoomScene = "DressingRoom";
void RegisterDressingRoomScene();
/// "Panels": the shared question panel asked by two buttons, answering the last asker.
inline constexpr const char* kPanelsScene = "Panels";
void RegisterPanelsScene();
/// "Lists": a recycling list of 100 rows and a snapping gallery, scrolled by drags.
inline constexpr const char* kListsScene = "Lists";
void RegisterListsScene();

}  // namespace Demo
