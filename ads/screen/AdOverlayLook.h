#pragma once
// The game's look for the ad overlay of the simulated network: the candy panel, the video
// badge, the round countdown badge, the candy close button and the game's progress bar, with
// localised texts that follow the language.
namespace Nimbra::Ads::AdOverlayLook {

/// Installs the look (pictures are loaded once; texts are read at every frame of a show).
void Install();

}  // namespace Nimbra::Ads::AdOverlayLook
