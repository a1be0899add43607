#include "engine/app_frame.h"
#include "game/register_game.h"

// The command line is ignored.
int main() {
  RegisterGame();
  return RunProgram();
}
