/*
 * Hands the command line and the examples' hooks to the engine's runner.
 */
#include "engine/app/app.h"
#include "examples/examples.h"

int main(int argc, char** argv) { return mir::run_app(argc, argv, mir::examples::hooks()); }
