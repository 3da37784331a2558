#pragma once
// The names of every message sent on the buses, in one place so that senders and listeners
// cannot drift apart by a typo. Names are compared exactly (case-sensitive).
namespace Nimbra::Messages {

// ---- plain bus, MessagerCenter<> ----

/// The character's colours changed; colour-dependent item views re-apply their colour.
inline constexpr const char* UpdateColor = "UpdateColor";
/// The character or frame changed; item toggles re-read which item is selected.
inline constexpr const char* UpdateToggle = "UpdateToggle";
/// The hair choice or hair colour changed.
inline constexpr const char* UpdateHairToggle = "UpdateHairToggle";
/// Hair colour items refresh (no sender in the game).
inline constexpr const char* HairColorChange = "HairColorChange";
/// The creator's reset button re-checks whether the character differs from the default one.
inline constexpr const char* UpdateEmptyBtn = "UpdateEmptyBtn";
/// The main screen's clear-all button re-checks whether any sticker is placed.
inline constexpr const char* ToggleEmptyBtn = "ToggleEmptyBtn";
/// Some ad locks changed; item views re-check their lock.
inline constexpr const char* UpdateAdsState = "UpdateAdsState";
/// Badge markers re-read their preference flag and show or hide themselves.
inline constexpr const char* UpdateRedPoint = "UpdateRedPoint";
/// A record was pushed on the main screen's undo list.
inline constexpr const char* OnRevocationAddObjectList = "OnRevocationAddObjectList";
/// A record was popped from the main screen's undo list, or the whole list was removed.
inline constexpr const char* OnRevocationRemoveObjectList = "OnRevocationRemoveObjectList";
/// A record was pushed on the creator's undo list.
inline constexpr const char* OnRevocationAddPlayerList = "OnRevocationAddPlayerList";
/// A record was popped from the creator's undo list, or the whole list was removed.
inline constexpr const char* OnRevocationRemovePlayerList = "OnRevocationRemovePlayerList";
/// A step was put on the main screen's redo list (an undo there can be redone).
inline constexpr const char* OnRedoAddObjectList = "OnRedoAddObjectList";
/// A step was taken from the main screen's redo list, or the list was emptied.
inline constexpr const char* OnRedoRemoveObjectList = "OnRedoRemoveObjectList";
/// A step was put on the creator's redo list.
inline constexpr const char* OnRedoAddPlayerList = "OnRedoAddPlayerList";
/// A step was taken from the creator's redo list, or the list was emptied.
inline constexpr const char* OnRedoRemovePlayerList = "OnRedoRemovePlayerList";
/// An interstitial advert was closed (also on the text bus, where nothing sends it).
inline constexpr const char* OnInterstitialAdClosed = "OnInterstitialAdClosed";
/// An interstitial was requested but none is loaded.
inline constexpr const char* OnInterstitialAdNotReady = "OnInterstitialAdNotReady";
/// An interstitial failed to load.
inline constexpr const char* OnInterstitialAdFailed = "OnInterstitialAdFailed";
/// A rewarded video was closed.
inline constexpr const char* OnRewardedVideoAdClosed = "OnRewardedVideoAdClosed";
/// A rewarded video was requested but none is loaded.
inline constexpr const char* OnRewardedVideoNotReady = "OnRewardedVideoNotReady";
/// Reported by the stand-by ad source when asked to show a banner; nobody listens.
inline constexpr const char* OnBannerAdClosed = "OnBannerAdClosed";

// ---- text-payload bus, MessagerCenter<std::string> ----

/// Payload: the ad unit identifier of the rewarded video being shown.
inline constexpr const char* OnRewardedAdDisplayedEvent = "OnRewardedAdDisplayedEvent";
/// Payload: the ad unit identifier of the rewarded video that granted the reward.
inline constexpr const char* OnUserEarnedReward = "OnUserEarnedReward";

}  // namespace Nimbra::Messages
