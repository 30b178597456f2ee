// The game's identity for the platform layer (window title, user data folder name).
#pragma once

namespace mir::game {
inline constexpr const char* kTitle = "Mirdolan";
inline constexpr const char* kOrg = "Mirdolan";
inline constexpr const char* kAppFolder = "mirdolan";
}  // namespace mir::game
