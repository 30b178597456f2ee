// The robots' floor of tests/game/Mob, shared by the vote cycle's tests.
#include "../Mob/robot_fixture.cpp"  // NOLINT(bugprone-suspicious-include)
