#pragma once

#include <array>

#include "model/looks/PlayerLook.h"

/// What a figure wears before anybody has dressed it, and the download items that every figure needs. Any thread.

/// The download items of the four skeletons: female and male, with the standard face and with custom facials.
inline constexpr std::array kSkeletonItemIds{64000, 64002, 64006, 64004};
inline constexpr int kDefaultFemaleBodyId = 23000;
inline constexpr int kDefaultMaleBodyId = 24000;

/// A new autoreleased look, with no colours set.
PlayerLook* getDefaultPlayerLook(CharacterGender gender);
/// The clothes of that look alone.
PlayerLook::ItemIds getDefaultClothes(CharacterGender gender);
