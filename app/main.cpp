#include "engine/app/app.h"

int main(int argc, char** argv) { return mir::run_app(argc, argv); }
