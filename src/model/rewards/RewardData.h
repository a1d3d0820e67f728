#pragma once

/// What an achievement or a popup gives the player. Plain values; the numbers are saved.

enum class RewardType { Image = 0, Cloth = 1, None = 2 };

struct RewardData {
    bool operator==(const RewardData&) const = default;

    RewardType type = RewardType::None;
    /// The id of the gallery image or of the clothes.
    int value = 0;
};
