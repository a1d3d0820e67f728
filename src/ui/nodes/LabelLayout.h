#pragma once

#include <string>

#include "platform/base/EngineValue.h"

/// Fills labels with amounts and translated texts, and fits their neighbours to them. GL thread only.

class EngineLabel;
class EngineNode;

/// The translation of `key`, with the first `placeholder` in it replaced.
std::string translateAndReplace(const std::string& key, std::string_view placeholder, std::string_view value);
void translateAndReplace(const std::string& key, std::string_view placeholder, std::string_view value,
                         EngineLabel* label);
EngineValueMap translateMapKeys(const EngineValueMap& map);

/// The label grows with the amount, the icon follows it, and their parent fits both. `twin` may be null.
void setRewardLabel(int amount, EngineLabel* label, EngineLabel* twin, EngineNode* icon);
/// The background grows by as much as the label does.
void setAmountLabelWithBackground(int amount, EngineLabel* label, EngineLabel* twin, EngineNode* background);
/// Strikes through `ending`, which the label's text ends with.
void setAmountLabelWithCrossEnd(const std::string& ending, EngineLabel* label, EngineNode* cross);
/// Fits the label and its background to `text`, up to the width of `limit`, and puts `follower` after them.
void translatedLabelAndNodeCentering(EngineLabel* label, EngineNode* follower, const EngineNode* limit,
                                     EngineNode* background, const std::string& text);
