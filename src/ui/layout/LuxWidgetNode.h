#pragma once

#include "ui/layout/LuxWidget.h"

/// A widget that is itself a node, so that one layout can be nested in another. Its top-level nodes are placed against
/// its own content size, and are attached by `adoptInto`. GL thread only.
class LuxWidgetNode : public LuxWidget, public EngineNode {
public:
    static LuxWidgetNode* create();
    static LuxWidgetNode* create(const std::string& path, const LuxLoadingSettings& loadingSettings);
    static LuxWidgetNode* create(EngineDictionary* layout, const LuxLoadingSettings& loadingSettings);

    AutoManagedPtr<EngineNode> createNode(EngineDictionary* nodeDescription, EngineNode* sizeParent,
                                          bool registerNames) override;
};
