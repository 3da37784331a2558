/*
 * Holds the event texts as inline constants, so every source file that includes them shares one
 * definition. Some are complete names, and the group at the end is meant to be extended by the
 * caller. Analytics::LogEvent also uses the name as a key into the remote configuration, so
 * changing a literal here changes both the reported event and the entry that supplies its
 * attribution token.
 */
#pragma once
// The names of the analytics events the game logs, in one place so that no screen re-spells
// them. Composed events are built from the prefixes with a configured text or a suit name.
namespace Nimbra::Utils::AnalyticsEvents {

// The ad groups do not all have the same stages: gift and reward have Request, Success and
// Completed, interstitial has no Completed, and parachute has no Request.
inline constexpr const char* Ad_Gift_Request = "Ad_Gift_Request";
inline constexpr const char* Ad_Gift_Success = "Ad_Gift_Success";
inline constexpr const char* Ad_Gift_Completed = "Ad_Gift_Completed";
inline constexpr const char* Ad_Interstitial_Request = "Ad_Interstitial_Request";
inline constexpr const char* Ad_Interstitial_Success = "Ad_Interstitial_Success";
inline constexpr const char* Ad_Reward_Request = "Ad_Reward_Request";
inline constexpr const char* Ad_Reward_Success = "Ad_Reward_Success";
inline constexpr const char* Ad_Parachute_Success = "Ad_Parachute_Success";
inline constexpr const char* Ad_Reward_Completed = "Ad_Reward_Completed";
inline constexpr const char* Ad_Parachute_Completed = "Ad_Parachute_Completed";
inline constexpr const char* Interstitial_Load = "Interstitial_Load";
inline constexpr const char* Interstitial_LoadSuccess = "Interstitial_LoadSuccess";
inline constexpr const char* Rewarded_Load = "Rewarded_Load";
inline constexpr const char* Rewarded2_Load = "Rewarded2_Load";
inline constexpr const char* Rewarded_LoadSuccess = "Rewarded_LoadSuccess";
inline constexpr const char* Rewarded2_LoadSuccess = "Rewarded2_LoadSuccess";
inline constexpr const char* Appearance_Parachute = "Appearance_Parachute";
inline constexpr const char* OnClick_Parachute = "OnClick_Parachute";
inline constexpr const char* OnClick_Gift_page = "OnClick_Gift_page";
inline constexpr const char* OnClick_UI_Gift = "OnClick_UI_Gift";
inline constexpr const char* OnClick_UI_Random = "OnClick_UI_Random";
inline constexpr const char* OnClick_UI_Deletion2 = "OnClick_UI_Deletion2";
inline constexpr const char* OnClick_UI_Confirm_Deletion2 = "OnClick_UI_Confirm_Deletion2";
inline constexpr const char* OnClick_UI_Deletion1 = "OnClick_UI_Deletion1";
inline constexpr const char* OnClick_UI_Camera = "OnClick_UI_Camera";
inline constexpr const char* OnClick_UI_Capture = "OnClick_UI_Capture";
inline constexpr const char* OnClick_UI_Share = "OnClick_UI_Share";
inline constexpr const char* Share_Picture = "Share_Picture";
inline constexpr const char* OnClick_Newgamelink = "OnClick_Newgamelink";
// The complete names here spell Watchvideo with a small v, the prefixes below with a capital V, so
// they are different strings.
inline constexpr const char* Watchvideo_FirstPage = "Watchvideo_FirstPage";
inline constexpr const char* Watchvideo_FirstPageCreatPlayer = "Watchvideo_FirstPageCreatPlayer";
inline constexpr const char* Watchvideo_SecondPage = "Watchvideo_SecondPage";
inline constexpr const char* Watchvideo_SecondpageHeadDress = "Watchvideo_SecondpageHeadDress";

// Prefixes of composed names.
inline constexpr const char* WatchVideo_ = "WatchVideo_";                        // + scroll view analytics text
// Starts with WatchVideo_ itself, so two routes can meet: WatchVideo_ + "FirstPageX" and this
// prefix + "X" both give "WatchVideo_FirstPageX".
inline constexpr const char* WatchVideo_FirstPage = "WatchVideo_FirstPage";      // + scroll view analytics text
// No separator is included: "Change" + "Red" gives "ChangeRed". Two const char* cannot be added,
// so one side must be a std::string.
inline constexpr const char* Change = "Change";                                  // + suit name
inline constexpr const char* WatchVideo = "WatchVideo";                          // + suit name
inline constexpr const char* WatchVideoSuit_Success = "WatchVideoSuit_Success";  // + suit name
inline constexpr const char* Newgamelink_ = "Newgamelink_";
inline constexpr const char* Newgameshow_ = "Newgameshow_";
inline constexpr const char* Newgameview_ = "Newgameview_";

}  // namespace Nimbra::Utils::AnalyticsEvents
