// Group names the drawing objects (notebook, posters, Life grids, organs) and the energy network
// call or read, written once.
#pragma once

namespace mir::game::names {

inline constexpr const char* kPlayer = "player";
inline constexpr const char* kDoors = "porte";  // what the hero's hand uses
inline constexpr const char* kEnemies = "ennemis";
inline constexpr const char* kHoming = "tete_chercheuse";
inline constexpr const char* kPosters = "affiche";
inline constexpr const char* kSheets = "cahier_dessin";
inline constexpr const char* kNotebookMenus = "menu_select";
inline constexpr const char* kLaneCells = "cellule";
inline constexpr const char* kPlusSide = "poteau1";
inline constexpr const char* kMinusSide = "poteau2";
inline constexpr const char* kTwoFedLines = "electricite_desactivable";
inline constexpr const char* kElection = "election";
inline constexpr const char* kFirstWalls = "beton_1er";

}  // namespace mir::game::names
