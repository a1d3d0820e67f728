/*
 * Names skeleton slots in constant arrays, so that code can colour or switch a group by walking
 * one list. Features with a single look have plain lists, while those that change with the face
 * have one entry for each expression.
 */
#pragma once

#include <array>
#include <string_view>

/// The slots of the four character skeletons that are coloured or switched together. Constant, so any thread.
namespace FigureSlots {

// The count is part of the type, so a list given more names than it declares does not compile. One
// given fewer would end in empty names.
template <std::size_t Count>
using Names = std::array<std::string_view, Count>;

inline constexpr Names<1> bodySlots{"body"};
inline constexpr Names<2> frecklesSlots{"body-freckles", "head-freckles"};
inline constexpr Names<6> hairSlots{"hair-back", "hair-front",  "hair-head",
                                    "hair-left", "hair-shadow", "hair-top-front"};
inline constexpr Names<1> eyesSlots{"head-eyes"};
inline constexpr Names<1> eyeShadowSlots{"head-eye-shadow"};
inline constexpr Names<1> noseSlots{"head-nose"};

/// One slot for each expression, the neutral one first.
using Expressions = Names<5>;

// The five expression lists share one order, so an index means the same face in each: index 2 is
// "head-angry" here and "head-angry-mouth" below. A new expression needs the same place in all
// five.
inline constexpr Expressions headSlots{"head-neutral", "head-sad", "head-angry", "head-surprised", "head-smile"};
inline constexpr Expressions mouthSlots{"head-neutral-mouth", "head-sad-mouth", "head-angry-mouth",
                                        "head-surprised-mouth", "head-smile-mouth"};
inline constexpr Expressions eyebrowsSlots{"head-neutral-eyebrows", "head-sad-eyebrows", "head-angry-eyebrows",
                                           "head-surprised-eyebrows", "head-smile-eyebrows"};
inline constexpr Expressions lipsSlots{"head-neutral-lips", "head-sad-lips", "head-angry-lips", "head-surprised-lips",
                                       "head-smile-lips"};
inline constexpr Expressions eyelidsSlots{"head-neutral-eyelids", "head-sad-eyelids", "head-angry-eyelids",
                                          "head-surprised-eyelids", "head-smile-eyelids"};

}  // namespace FigureSlots
