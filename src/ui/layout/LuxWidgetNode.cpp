/*
 * Fills a nested widget from a layout file or a ready dictionary, and builds its nodes through the
 * base widget.
 */
#include "ui/layout/LuxWidgetNode.h"

LuxWidgetNode* LuxWidgetNode::create() {
    return createObjectFunction<LuxWidgetNode>();
}

LuxWidgetNode* LuxWidgetNode::create(const std::string& path, const LuxLoadingSettings& loadingSettings) {
    LuxWidgetNode* node = create();
    node->initWithFile(path, loadingSettings);
    return node;
}

LuxWidgetNode* LuxWidgetNode::create(EngineDictionary* layout, const LuxLoadingSettings& loadingSettings) {
    LuxWidgetNode* node = create();
    node->initWithDictionary(layout, loadingSettings);
    return node;
}

AutoManagedPtr<EngineNode> LuxWidgetNode::createNode(EngineDictionary* nodeDescription, EngineNode* sizeParent,
                                                     bool registerNames) {
    // A null `sizeParent` means a node at the top of the layout; deeper ones pass their own.
    return LuxWidget::createNode(nodeDescription, sizeParent ? sizeParent : this, registerNames);
}
