#pragma once

/// Makes and restyles labels whose font is named by a TrueType file. ".ttf" is appended to a name that lacks it.
/// GL thread only.

#include <string>

#include "platform/base/Geometry.h"
#include "platform/text/TextAlignment.h"

class EngineLabel;

EngineLabel* createLabelTTF(const std::string& text, const std::string& fontName, float fontSize,
                            const EngineSize& dimensions = {}, TextHAlignment hAlignment = TextHAlignment::Left,
                            TextVAlignment vAlignment = TextVAlignment::Top);

/// A new label in the font, size and alignments of `label`. With no dimensions it measures `text`.
EngineLabel* cloneLabelTTF(const EngineLabel* label, const std::string& text, const EngineSize& dimensions = {});

void setLabelTTFFontNameAndSize(EngineLabel* label, const std::string& fontName, float size);
void setLabelTTFFontName(EngineLabel* label, const std::string& fontName);
