// The titmice that the nature world and the test cage send after the heroes: for each member of
// "player", up to seven trailing birds, one every 10 s. Before each one, a group "mouche_mort" of
// seven or more stops the run for that hero (with one printed line); otherwise the bird is added
// to the tree's root at the end of the frame, placed (while the hero is still kept) 300 to 400 px
// from him in a random direction. The waits belong to `owner` and end with it.
#pragma once

namespace mir {
class Node;
}

namespace mir::game::titmice {

inline constexpr int kPerHero = 7;
inline constexpr int kMaxFollowers = 7;
inline constexpr double kInterval = 10.0;
inline constexpr double kMinDistance = 300.0, kMaxDistance = 400.0;

void send(Node* owner);

}  // namespace mir::game::titmice
