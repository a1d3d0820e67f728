#pragma once

#include <cstdarg>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/EngineTextureCache.h"
#include "platform/scene/EngineNode.h"
#include "ui/layout/LuxDeviceInfo.h"
#include "ui/layout/LuxLoadingSettings.h"

class EngineArray;
class EngineDictionary;
class LuxWidgetNode;

/// One layout file brought to life: its node tree, the nodes by name, and the descriptions from which fresh copies of
/// them are stamped. A file that cannot be read gives an empty widget. GL thread only.
class LuxWidget : public LuxDeviceInfo {
public:
    LuxWidget();
    LuxWidget(const std::string& path, const LuxLoadingSettings& loadingSettings);
    LuxWidget(const std::string& path, LuxResponder* responder, CEFlowLayoutDataSource* dataSource,
              CEFlowLayoutDelegate* delegate);
    LuxWidget(EngineDictionary* layout, const LuxLoadingSettings& loadingSettings);
    LuxWidget(const LuxWidget&) = delete;
    LuxWidget& operator=(const LuxWidget&) = delete;
    virtual ~LuxWidget();

    void initWithFile(const std::string& path, const LuxLoadingSettings& loadingSettings);
    void initWithDictionary(EngineDictionary* layout, const LuxLoadingSettings& loadingSettings);

    /// Builds all nodes anew. They are attached to nothing until `adoptInto`.
    void reload();
    void unload();
    void removeAllTopLevelNodes() { allChildren.clear(); }
    bool isLoaded() const { return !allChildren.empty(); }
    EngineNode::Children getAllChildren() const;
    /// Adds the top-level nodes to `target`, and places them against its size.
    void adoptInto(EngineNode* target);

    // Nodes by name. Where several share a name, the one built last has it.

    /// Null when absent or of another class. For nodes that the layout should have: their absence is a layout fault.
    template <class T = EngineNode>
    T* getNode(std::string_view name) const {
        T* node = findNode<T>(name);
        if (!node) reportMissing(name);
        return node;
    }
    /// The same for nodes that may well be absent.
    template <class T = EngineNode>
    T* findNode(std::string_view name) const {
        return dynamic_cast<T*>(lookUp(name));
    }
    /// For numbered nodes, such as "option_%d". Null past the last one.
    [[gnu::format(printf, 2, 3)]] EngineNode* getNodeWithNameFormat(const char* format, ...) const;
    [[gnu::format(printf, 2, 0)]] EngineNode* vGetNodeWithNameFormat(const char* format, std::va_list arguments) const;
    template <class T, class... Arguments>
    T* getNodeWithFormat(const char* format, Arguments... arguments) const {
        return dynamic_cast<T*>(getNodeWithNameFormat(format, arguments...));
    }
    std::string nameForNode(const EngineNode* node) const;

    // Templates

    /// Hands out the named node, autoreleased and taken from its parent, and leaves a fresh copy in its place. From
    /// then on its name, and those of its descendants, give the copy's nodes: look them up before this call.
    EngineNode* detachAndClone(std::string_view name);
    /// A new node from the named one's description. No names are filed for it.
    AutoManagedPtr<EngineNode> clone(std::string_view name);
    /// Changes a key for the nodes that are built from now on.
    void changeOriginalDictProperty(std::string_view nodeName, std::string_view key, std::string_view value);
    void sendNodeToWidgetCache(const std::string& name) const;
    static EngineDictionary* findNodeDictionary(const EngineArray* descriptions, std::string_view name);
    /// A picture that a layout's node shows as it is built, and how that node asks the texture cache for it.
    struct ShownPicture {
        std::string file;
        EngineTextureCache::Keeping keeping;

        bool operator==(const ShownPicture&) const = default;
    };

    /// The pictures that a layout's nodes show as they are built, each once and in the layout's order: a sprite's
    /// image, a button's normal picture, and the disabled one of a button that is built disabled. A name may be that
    /// of a frame of a sprite sheet rather than of a file.
    static std::vector<ShownPicture> picturesShownAsBuilt(const EngineDictionary* layout);

    // For whoever builds

    EngineDictionary* getDescription() const { return description; }
    const LuxLoadingSettings& getSettings() const { return settings; }
    void setSettings(const LuxLoadingSettings& newSettings) { settings = newSettings; }
    void setResponder(LuxResponder* responder) { settings.responder = responder; }
    void addSelector(const std::string& name, EngineRef* target, MenuHandler handler);

    virtual AutoManagedPtr<EngineNode> createNode(EngineDictionary* nodeDescription, EngineNode* parent,
                                                  bool registerNames);
    void addToAddressBook(EngineNode* node, const std::string& name);
    void addToCloneBook(EngineDictionary* nodeDescription, const std::string& name);
    void addWidgetNode(LuxWidgetNode* nested);

private:
    struct TopLevelNode {
        AutoManagedPtr<EngineNode> node;
        EngineDictionary* description;
    };

    EngineNode* lookUp(std::string_view name) const;
    void reportMissing(std::string_view name) const;
    EngineDictionary* describedNode(std::string_view name) const;

    std::string fileName;
    AutoManagedPtr<EngineDictionary> description;
    std::vector<TopLevelNode> allChildren;
    /// It holds its nodes, so that a name never gives one that a screen has since destroyed.
    std::map<std::string, AutoManagedPtr<EngineNode>, std::less<>> addressBook;
    std::map<std::string, EngineDictionary*, std::less<>> cloneBook;
    std::vector<AutoManagedPtr<LuxWidgetNode>> nestedWidgets;
    LuxLoadingSettings settings;
};

/// A widget under the name by which per-device layouts are known.
class LuxDeviceNodeManager : public LuxWidget {
public:
    using LuxWidget::LuxWidget;
};
