#pragma once

#include "platform/base/Color.h"

/// Fixed colours that several story screens share.

inline constexpr EngineColor4B kSkipIndicatorColor{69, 97, 124, 255};

/// The five accents of the story overlays, in their order.
inline constexpr EngineColor3B kOverlayAccentMagenta{235, 0, 193};
inline constexpr EngineColor3B kOverlayAccentLime{118, 255, 1};
inline constexpr EngineColor3B kOverlayAccentViolet{150, 0, 255};
inline constexpr EngineColor3B kOverlayAccentCyan{9, 255, 249};
inline constexpr EngineColor3B kOverlayAccentIndigo{71, 1, 247};
