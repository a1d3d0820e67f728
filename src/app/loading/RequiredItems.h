#pragma once

#include <set>

/// The ids of the download items that must be on the device before the first screen: what the menus show of each
/// season, every look that the player has or can win, the closet's basics, the music and the language. GL thread only.
std::set<int> getAllRequiredItems();
