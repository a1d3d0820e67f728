/*
 * Keeps layout descriptions under names, each with the settings to build it with. A file is read
 * through a widget that builds no nodes, and only its description is kept. Widgets made from an
 * entry share that one dictionary, so a change to it reaches those built later. Settings are
 * copied as an entry is added, so new defaults leave older entries alone.
 */
#include "ui/layout/LuxWidgetCache.h"

#include "platform/base/EngineDictionary.h"
#include "ui/layout/LuxUtils.h"
#include "ui/layout/LuxWidgetNode.h"
#include "ui/layout/NodeDescription.h"

LuxWidgetCache& LuxWidgetCache::get() {
    static LuxWidgetCache singleton;
    return singleton;
}

void LuxWidgetCache::loadWidgetCache(const LuxLoadingSettings& settings, std::initializer_list<std::string> paths) {
    LuxWidgetCache& cache = get();
    cache.setDefaultLoadingSettins(settings);
    for (const std::string& path : paths) {
        const std::string name = LuxUtils::stripExtensionAndPath(path);
        // "menus/Shop.plist" and "events/Shop.plist" both give "/Shop", so only the first of them
        // would be read.
        if (!cache.widgetExist(name)) cache.addFileAsAWidget(path, nullptr, name);
    }
}

bool LuxWidgetCache::addWidget(EngineDictionary* description, const LuxLoadingSettings* settings,
                               const std::optional<std::string>& name) {
    // The description's own name is looked up even when a name is given, so NodeDescription has to
    // bear a null description here, ahead of the check. A name that is given but empty is refused,
    // not replaced.
    const std::string key = name.value_or(NodeDescription(description).text("name"));
    if (!description || key.empty()) return false;
    addWidgetDictionaryAndSettings(description, settings ? *settings : defaultSettings, key);
    return true;
}

bool LuxWidgetCache::addFileAsAWidget(const std::string& path, const LuxLoadingSettings* settings,
                                      const std::optional<std::string>& name) {
    // The path's name serves this check alone. Without a given name, the entry is filed under the
    // layout's own "name".
    if (name.value_or(LuxUtils::stripExtensionAndPath(path)).empty()) return false;
    return addWidget(read(path, settings), settings, name);
}

void LuxWidgetCache::addWidgetMenu(const std::string& path, const LuxLoadingSettings* settings) {
    const AutoManagedPtr<EngineDictionary> layout = read(path, settings);
    for (EngineDictionary* child : NodeDescription(layout).children()) addWidget(child, settings);
}

void LuxWidgetCache::addWidgetDictionaryAndSettings(EngineDictionary* description, const LuxLoadingSettings& settings,
                                                    const std::string& name) {
    widgets[name] = {description, settings};
}

AutoManagedPtr<EngineDictionary> LuxWidgetCache::read(const std::string& path,
                                                      const LuxLoadingSettings* settings) const {
    LuxLoadingSettings withoutBuilding = settings ? *settings : defaultSettings;
    withoutBuilding.buildOnLoad = false;
    // The result takes its own hold on the description before the temporary widget dies. The
    // widget's scaled settings are left behind, as building from the description applies the
    // format factor: twice would make 2 into 4.
    return LuxWidget(path, withoutBuilding).getDescription();
}

EngineDictionary* LuxWidgetCache::getWidgetDictionary(const std::string& name) const {
    const auto cached = widgets.find(name);
    return cached == widgets.end() ? nullptr : cached->second.description.get();
}

std::unique_ptr<LuxWidget> LuxWidgetCache::constructAWidget(const std::string& name,
                                                            const LuxLoadingSettings* settings) const {
    const auto cached = widgets.find(name);
    if (cached == widgets.end()) return nullptr;
    const auto& [description, widgetSettings] = cached->second;
    // Settings that are passed in replace the cached ones whole; nothing is merged.
    return std::make_unique<LuxWidget>(description.get(), settings ? *settings : widgetSettings);
}

LuxWidgetNode* LuxWidgetCache::createAWidgetNode(const std::string& name, const LuxLoadingSettings& settings) const {
    EngineDictionary* description = getWidgetDictionary(name);
    return description ? LuxWidgetNode::create(description, settings) : nullptr;
}

std::unique_ptr<LuxWidget> LuxWidgetCache::sConstructAWidget(const std::string& name,
                                                             const LuxLoadingSettings* settings) {
    return get().constructAWidget(name, settings);
}

LuxWidgetNode* LuxWidgetCache::sCreateAWidgetNode(const std::string& name, const LuxLoadingSettings& settings) {
    return get().createAWidgetNode(name, settings);
}
