#pragma once

#include "label_core/label_game.h"

// The performers and producers of a new game. Each step adds free artists to ARTIST.
namespace label {

void Create_Artist_Rap(LabelGame& game);
void Create_Artist_POP(LabelGame& game);
void Create_Artist_Rap_PROD(LabelGame& game);
void Create_Artist_POP_PROD(LabelGame& game);
void Create_Artist_REGE(LabelGame& game);
void Create_Artist_Metal(LabelGame& game);
void CreateElectronicArtists(LabelGame& game);
void Create_Artist_ROCK(LabelGame& game);
// Generates the acts for which the campaign has no list.
void Create_RandomArtist(LabelGame& game);

}  // namespace label
