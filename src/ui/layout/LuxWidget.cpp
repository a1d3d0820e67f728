/*
 * Holds one layout description and builds node trees from it. Loading stores the description and
 * the settings, scaled for the file's format, and reload passes each top-level child through
 * createNode. Whoever builds files the names here: the address book answers lookups, and the clone
 * book finds the description for a copy. The clone book points into the description without owning
 * it, so unload empties it before a new description comes in.
 */
#include "ui/layout/LuxWidget.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/base/EngineArray.h"
#include "platform/base/EngineDictionary.h"
#include "platform/files/PropertyList.h"
#include "ui/layout/LayoutFaults.h"
#include "ui/layout/LuxNodeFactory.h"
#include "ui/layout/LuxWidgetCache.h"
#include "ui/layout/LuxWidgetNode.h"

namespace {

// The closing zero is not counted. A longer name is cut to its first 127 characters, and the
// lookup runs with those.
constexpr std::size_t kLongestFormattedName = 127;

/// Files of the older format, which has no "version", may be written in half units.
float formatFactorOf(const EngineDictionary* layout) {
    const NodeDescription format = layout ? layout->dictForKey("settings") : nullptr;
    // A "version" gives 1 whatever the device. Without one, "iPhone5" gives 2, "iPhone" gives 2
    // only with "retina" on, and other devices give 1.
    if (format.has("version")) return 1;
    const std::string device = format.text("device");
    return device == "iPhone5" || (device == "iPhone" && format.engineBoolean("retina")) ? 2 : 1;
}

}  // namespace

LuxWidget::LuxWidget() = default;

// Nodes built from a constructor come from this class's createNode even when a subclass overrides
// it, as the subclass part does not exist yet.
LuxWidget::LuxWidget(const std::string& path, const LuxLoadingSettings& loadingSettings) {
    initWithFile(path, loadingSettings);
}

LuxWidget::LuxWidget(const std::string& path, LuxResponder* responder, CEFlowLayoutDataSource* dataSource,
                     CEFlowLayoutDelegate* delegate) {
    LuxLoadingSettings loadingSettings = LuxLoadingSettings::forThisDevice();
    loadingSettings.responder = responder;
    loadingSettings.flowDataSource = dataSource;
    loadingSettings.flowDelegate = delegate;
    initWithFile(path, loadingSettings);
}

LuxWidget::LuxWidget(EngineDictionary* layout, const LuxLoadingSettings& loadingSettings) {
    initWithDictionary(layout, loadingSettings);
}

LuxWidget::~LuxWidget() = default;

void LuxWidget::initWithFile(const std::string& path, const LuxLoadingSettings& loadingSettings) {
    fileName = loadingSettings.useDeviceExtension ? appendExtensionToPath(path) : path;
    EngineDictionary* layout = PropertyList::readDictionary(fileName);
    if (!layout) LayoutFaults::report("the layout " + fileName + " cannot be read");
    initWithDictionary(layout, loadingSettings);
}

void LuxWidget::initWithDictionary(EngineDictionary* layout, const LuxLoadingSettings& loadingSettings) {
    unload();
    description = layout;
    settings = loadingSettings;
    const float formatFactor = formatFactorOf(layout);
    // The factor multiplies a fresh copy of the caller's settings, so loading twice does not apply
    // it twice: with a factor of 2, a scale of 0.5 becomes 1 each time.
    settings.fontScale *= formatFactor;
    settings.layoutScale *= formatFactor;
    if (settings.buildOnLoad) reload();
}

void LuxWidget::reload() {
    unload();
    if (!description) return;

    settings.buildOnLoad = true;
    for (EngineDictionary* child : NodeDescription(description).children()) {
        allChildren.push_back({createNode(child, nullptr, true), child});
    }
}

void LuxWidget::unload() {
    allChildren.clear();
    addressBook.clear();
    cloneBook.clear();
    nestedWidgets.clear();
}

EngineNode::Children LuxWidget::getAllChildren() const {
    EngineNode::Children nodes;
    for (const TopLevelNode& child : allChildren) nodes.push_back(child.node);
    return nodes;
}

void LuxWidget::adoptInto(EngineNode* target) {
    for (const auto& [node, nodeDescription] : allChildren) {
        node->removeFromParentAndCleanup(false);
        target->addChild(node);
        // The node was built with no parent to measure against, so its position is worked out
        // again from the target's size.
        LuxNodeFactory::loadPosition(*node, nodeDescription, settings.layoutScale, target->getContentSize());
    }
}

EngineNode* LuxWidget::lookUp(std::string_view name) const {
    // Own names win over those of nested widgets, which are asked in the order in which they were
    // added.
    if (const auto filed = addressBook.find(name); filed != addressBook.end()) return filed->second;
    for (const LuxWidget* nested : nestedWidgets) {
        if (EngineNode* node = nested->lookUp(name)) return node;
    }
    return nullptr;
}

void LuxWidget::reportMissing(std::string_view name) const {
    const char* fault = lookUp(name) ? " has the wrong class of node for " : " lacks the node ";
    LayoutFaults::report(fileName + fault + std::string(name));
}

EngineNode* LuxWidget::getNodeWithNameFormat(const char* format, ...) const {
    std::va_list arguments;
    va_start(arguments, format);
    EngineNode* node = vGetNodeWithNameFormat(format, arguments);
    va_end(arguments);
    return node;
}

EngineNode* LuxWidget::vGetNodeWithNameFormat(const char* format, std::va_list arguments) const {
    std::array<char, kLongestFormattedName + 1> name{};
    std::vsnprintf(name.data(), name.size(), format, arguments);
    return lookUp(name.data());
}

std::string LuxWidget::nameForNode(const EngineNode* node) const {
    const auto filed = std::ranges::find_if(addressBook, [node](const auto& entry) { return entry.second == node; });
    return filed == addressBook.end() ? std::string() : filed->first;
}

EngineNode* LuxWidget::detachAndClone(std::string_view name) {
    EngineNode* const node = getNode(name);
    const auto filed = cloneBook.find(name);
    // A node found in a nested widget may have no entry in this clone book. It is then handed out
    // where it hangs, and no copy is made.
    if (!node || filed == cloneBook.end()) return node;

    EngineDictionary* const nodeDescription = filed->second;
    // Below, the address book moves on to the copy and the parent lets go of the node, so this
    // hold keeps it alive for the caller until the autorelease pool drains.
    node->retain();
    node->autorelease();

    const bool wasTopLevel = std::erase_if(allChildren, [node](const auto& child) { return child.node == node; }) > 0;
    EngineNode* const parent = wasTopLevel ? nullptr : node->getParent();
    AutoManagedPtr<EngineNode> copy = createNode(nodeDescription, parent, true);
    if (parent) {
        node->removeFromParent();
        parent->addChild(copy);
    } else {
        // A node without a parent ends up here too, even if it was not top-level: its copy waits
        // among the top-level nodes for the next adoptInto.
        allChildren.push_back({std::move(copy), nodeDescription});
    }
    return node;
}

AutoManagedPtr<EngineNode> LuxWidget::clone(std::string_view name) {
    const auto filed = cloneBook.find(name);
    return filed == cloneBook.end() ? nullptr : createNode(filed->second, nullptr, false);
}

void LuxWidget::changeOriginalDictProperty(std::string_view nodeName, std::string_view key, std::string_view value) {
    // The dictionary is edited in place, so a later reload sees the change, as do later widgets
    // from a cache entry that shares it. Nodes already built stay as they are.
    if (EngineDictionary* nodeDescription = describedNode(nodeName)) nodeDescription->setObject(value, key);
}

void LuxWidget::sendNodeToWidgetCache(const std::string& name) const {
    if (EngineDictionary* nodeDescription = describedNode(name)) {
        // These settings already carry the format factor of the file, which a node's description
        // without a "settings" entry can no longer tell.
        LuxWidgetCache::get().addWidget(nodeDescription, &settings, name);
    }
}

EngineDictionary* LuxWidget::describedNode(std::string_view name) const {
    return description ? findNodeDictionary(description->arrayForKey("children"), name) : nullptr;
}

EngineDictionary* LuxWidget::findNodeDictionary(const EngineArray* descriptions, std::string_view name) {
    if (!descriptions) return nullptr;
    for (EngineRef* element : *descriptions) {
        auto* candidate = dynamic_cast<EngineDictionary*>(element);
        if (!candidate) continue;
        // A node is tested before its children, and its subtree before its next sibling, so the
        // first match in the layout's order wins, whereas the address book keeps the last one
        // built.
        if (NodeDescription(candidate).find("name") == name) return candidate;
        if (EngineDictionary* below = findNodeDictionary(candidate->arrayForKey("children"), name)) return below;
    }
    return nullptr;
}

std::vector<LuxWidget::ShownPicture> LuxWidget::picturesShownAsBuilt(const EngineDictionary* layout) {
    std::vector<ShownPicture> pictures;
    // The texture cache keeps a file as the first node that shows it asks for it.
    const auto add = [&pictures](std::string file, EngineTextureCache::Keeping keeping) {
        // A file that is first a sprite's image and later a button's normal picture is listed
        // once, with the sprite's keeping.
        if (!file.empty() && std::ranges::find(pictures, file, &ShownPicture::file) == pictures.end())
            pictures.push_back({std::move(file), keeping});
    };
    const auto visit = [&add](const auto& self, const EngineDictionary* node) -> void {
        const NodeDescription keys(node);
        add(keys.text("image"), LuxNodeFactory::kPictureKeeping);
        add(keys.text("normal"), LuxNodeFactory::kButtonPictureKeeping);
        if (!keys.flag("enabled", true)) add(keys.text("disabled"), LuxNodeFactory::kButtonPictureKeeping);
        for (const EngineDictionary* child : keys.children()) self(self, child);
    };
    if (layout) visit(visit, layout);
    return pictures;
}

void LuxWidget::addSelector(const std::string& name, EngineRef* target, MenuHandler handler) {
    settings.addSelector(name, target, std::move(handler));
}

AutoManagedPtr<EngineNode> LuxWidget::createNode(EngineDictionary* nodeDescription, EngineNode* parent,
                                                 bool registerNames) {
    return LuxNodeFactory::createFromDictionary(nodeDescription, *this, parent, registerNames, 1);
}

void LuxWidget::addToAddressBook(EngineNode* node, const std::string& name) {
    if (node && !name.empty()) addressBook[name] = node;
}

void LuxWidget::addToCloneBook(EngineDictionary* nodeDescription, const std::string& name) {
    if (nodeDescription && !name.empty()) cloneBook[name] = nodeDescription;
}

void LuxWidget::addWidgetNode(LuxWidgetNode* nested) {
    // The nested widget is held, and goes on answering names, until unload.
    nestedWidgets.emplace_back(nested);
}
