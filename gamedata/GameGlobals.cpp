// The game data's program-wide instances, defined in one place so that they
// are built in this order: the reader's constructor already touches the model.
#include "gamedata/GameReader.h"
#include "gamedata/GameModel.h"

GameModel gameModel;
TformLoadGame formLoadGame(gameModel);
