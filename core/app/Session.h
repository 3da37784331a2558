#pragma once
// Session: what the game keeps only while it runs and changes as the player goes: the scene
// hand-over, the character being made or edited, the creator's open category, the rating
// countdown and the advert figures. One object holds it all, so a fresh start (or a test) has
// it whole from the values below; nothing of it is stored. What never changes stays in Consts.
//
// Text fields that start out "unset" (nextSceneName) are empty strings.
#include <string>

namespace Nimbra {

struct Session {
  /// Scene the next loading panel loads.
  std::string nextSceneName;
  /// Identifier of the character being created or edited.
  std::string currentName;
  /// Label of the item category last chosen in the creator.
  std::string selectType;
  /// One-shot flag of the category toggles, cleared the first time it is used.
  bool isFirstDelete = true;
  /// Countdown of the rating prompt.
  int appRatedTimes = 2;

  int creatorNum = 0;
  int saveNum = 0;
  /// Advertising revenue figure read by the gift drop's high-value test.
  double revenue = 0.0;
  /// True once the second rewarded unit has an ad loaded.
  bool fillAds2 = false;

  /// The session of this run (made on first use, lives for the process). Assign Session{} to
  /// start over.
  static Session& Current() {
    static Session session;
    return session;
  }
};

}  // namespace Nimbra
