/*
 * Broadcasts two refresh messages without arguments to whichever components have registered for
 * them.
 */
#include "creator/screen/ChangeClothesPanel.h"

#include "core/bus/MessagerCenter.h"

void ChangeClothesPanel::UpdateColor() { Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateColor); }

void ChangeClothesPanel::UpdateToggle() { Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateToggle); }
