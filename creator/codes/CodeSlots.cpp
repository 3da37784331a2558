/*
 * Holds the fixed table behind the character code's slots, one row per slot, each joining a label
 * key to its catalogues and default label.
 */
#include "creator/codes/CodeSlots.h"

#include "creator/character/DUSelectPlayer.h"

namespace CharacterCode {

// Rows follow the code's slot order, so they must not be rearranged. A nullptr marks a slot with a
// single catalogue; the up-clothes row names two, CoatItems and DressItems. The array has room for
// kCodeSlotCount rows: an extra row fails to compile, but a missing one compiles and leaves a last
// entry of null pointers.
const std::array<CodeSlot, kCodeSlotCount> kCodeSlots = {{
    {DUSelectPlayer::kHairLabel, {"HairItems", nullptr}, "clothes1"},
    {DUSelectPlayer::kHeadgearLabel, {"HeadgearItems", nullptr}, kEmptyLook},
    {DUSelectPlayer::kEarringsLabel, {"EarringsItems", nullptr}, kEmptyLook},
    {DUSelectPlayer::kFaceAccessoriesLabel, {"FaceAccessoriesItems", nullptr}, kEmptyLook},
    {DUSelectPlayer::kBagsLabel, {"BagsItems", nullptr}, kEmptyLook},
    {DUSelectPlayer::kUpClothesLabel, {"CoatItems", "DressItems"}, kEmptyLook},
    {DUSelectPlayer::kNecklaceLabel, {"NecklaceItems", nullptr}, kEmptyLook},
    {DUSelectPlayer::kVestLabel, {"VestItems", nullptr}, kEmptyLook},
    {DUSelectPlayer::kDownClothesLabel, {"DownClothesItems", nullptr}, kEmptyLook},
    {DUSelectPlayer::kShoeLabel, {"ShoeItems", nullptr}, kEmptyLook},
    {DUSelectPlayer::kSockLabel, {"SockItems", nullptr}, kEmptyLook},
    {DUSelectPlayer::kBodyLabel, {"BodyItems", nullptr}, "clothes2"},
    {DUSelectPlayer::kBackOrnamentLabel, {"WingsItems", nullptr}, kEmptyLook},
    {DUSelectPlayer::kEyebrowLabel, {"EyebrowItems", nullptr}, "clothes2"},
    {DUSelectPlayer::kMouthLabel, {"MouthItems", nullptr}, "clothes1"},
    {DUSelectPlayer::kEyeLabel, {"EyeItems", nullptr}, "clothes1"},
    {DUSelectPlayer::kBlushLabel, {"BlushItems", nullptr}, "clothes1"},
    {DUSelectPlayer::kGlassesLabel, {"GlassesItems", nullptr}, kEmptyLook},
    {DUSelectPlayer::kLegAccessoriesLabel, {"LegAccessoriesItems", nullptr}, kEmptyLook},
}};

}  // namespace CharacterCode
