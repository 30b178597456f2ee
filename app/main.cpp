/*
 * Passes the command line and the game's hooks to run_app and exits with its result.
 */
#include "engine/app/app.h"
#include "game/game.h"

int main(int argc, char** argv) { return mir::run_app(argc, argv, mir::game::hooks()); }
