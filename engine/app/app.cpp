#include "engine/app/app.h"
namespace mir { int run_app(int, char**) { return 0; } }
