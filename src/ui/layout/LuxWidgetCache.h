#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/AutoManagedPtr.h"
#include "ui/layout/LuxLoadingSettings.h"

class EngineDictionary;
class LuxWidget;
class LuxWidgetNode;

/// Layout descriptions by name, from which "CEWidget" nodes and other widgets are built without reading a file.
/// Wherever settings may be null, the cache's default settings stand in. GL thread only.
class LuxWidgetCache {
public:
    static LuxWidgetCache& get();

    /// Makes `settings` the defaults, and reads those of the files that are not cached yet.
    static void loadWidgetCache(const LuxLoadingSettings& settings, std::initializer_list<std::string> paths);
    void setDefaultLoadingSettins(const LuxLoadingSettings& settings) { defaultSettings = settings; }

    /// Without a name, the description's own "name" is the key; false when that leaves none.
    bool addWidget(EngineDictionary* description, const LuxLoadingSettings* settings,
                   const std::optional<std::string>& name = {});
    bool addFileAsAWidget(const std::string& path, const LuxLoadingSettings* settings,
                          const std::optional<std::string>& name = {});
    /// Adds each top-level node of the file under its own name.
    void addWidgetMenu(const std::string& path, const LuxLoadingSettings* settings);
    void addWidgetDictionaryAndSettings(EngineDictionary* description, const LuxLoadingSettings& settings,
                                        const std::string& name);

    void removeWidget(const std::string& name) { removeWidgetDictionaryAndSettings(name); }
    void removeWidgetDictionaryAndSettings(const std::string& name) { widgets.erase(name); }
    void clearWidgetCache() { widgets.clear(); }

    bool widgetExist(const std::string& name) const { return widgets.contains(name); }
    /// These give null for a name that is not cached.
    EngineDictionary* getWidgetDictionary(const std::string& name) const;
    /// Without settings, those cached with the description hold.
    std::unique_ptr<LuxWidget> constructAWidget(const std::string& name, const LuxLoadingSettings* settings) const;
    LuxWidgetNode* createAWidgetNode(const std::string& name, const LuxLoadingSettings& settings) const;
    static std::unique_ptr<LuxWidget> sConstructAWidget(const std::string& name, const LuxLoadingSettings* settings);
    static LuxWidgetNode* sCreateAWidgetNode(const std::string& name, const LuxLoadingSettings& settings);

private:
    struct Entry {
        AutoManagedPtr<EngineDictionary> description;
        LuxLoadingSettings widgetSettings;
    };

    AutoManagedPtr<EngineDictionary> read(const std::string& path, const LuxLoadingSettings* settings) const;

    LuxLoadingSettings defaultSettings;
    std::map<std::string, Entry> widgets;
};
