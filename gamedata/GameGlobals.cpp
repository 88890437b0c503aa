// The game data's program-wide instances, defined in one place so that they
// are built in this order: the reader's constructor already touches the model.
#include "gamedata/GameModel.h"
#include "gamedata/GameReader.h"

GameModel gameModel;
TformLoadGame formLoadGame(gameModel);
