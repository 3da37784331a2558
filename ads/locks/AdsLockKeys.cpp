/*
 * Composes the preference names under which ad locks are stored, and reads or writes each as one
 * bool. The hair colour functions build on the plain pair: a read asks both names, an unlock
 * writes both.
 */
#include "ads/locks/AdsLockKeys.h"

#include "core/prefs/Prefs.h"

namespace Nimbra::Ads::AdsLockKeys {

std::string ItemKey(std::string_view key, std::string_view category) {
  std::string out(key);
  out += category;
  out += kSuffix;
  return out;
}

std::string HairColorKey(std::string_view key, int variant) {
  // The bar keeps key and index apart: without it "clothes1" with 12 and "clothes11" with 2 would
  // both become "clothes112IsLockAds".
  return std::string(key) + "|" + std::to_string(variant) + kSuffix;
}

std::string HairStyleColorKey(std::string_view key, std::string_view hairCategory, int variant) {
  return std::string(key) + std::string(hairCategory) + "|" + std::to_string(variant) + kSuffix;
}

bool IsLocked(const std::string& lockKey) { return Utils::Prefs::GetBool(lockKey, true); }

bool IsHairColorLocked(std::string_view key, std::string_view hairCategory, int variant) {
  return IsLocked(HairColorKey(key, variant)) && IsLocked(HairStyleColorKey(key, hairCategory, variant));
}

void UnlockHairColor(std::string_view key, std::string_view hairCategory, int variant) {
  Unlock(HairColorKey(key, variant));
  Unlock(HairStyleColorKey(key, hairCategory, variant));
}

void Unlock(const std::string& lockKey) { Utils::Prefs::SetBool(lockKey, false); }

}  // namespace Nimbra::Ads::AdsLockKeys
