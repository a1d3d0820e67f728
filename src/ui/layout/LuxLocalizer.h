#pragma once

#include <string>

/// A hook through which a layout's texts pass before they reach their labels. The first one made becomes the global
/// one; with none, texts pass unchanged and the labels translate them. GL thread only.
class LuxLocalizer {
public:
    LuxLocalizer();
    virtual ~LuxLocalizer();
    LuxLocalizer(const LuxLocalizer&) = delete;
    LuxLocalizer& operator=(const LuxLocalizer&) = delete;

    virtual std::string getLocalizedString(const std::string& text);

    static std::string localizedString(const std::string& text);
    static LuxLocalizer* getGlobalLocalizer() { return globalLocalizer; }
    static void setGlobalLocalizer(LuxLocalizer* localizer) { globalLocalizer = localizer; }

private:
    static inline LuxLocalizer* globalLocalizer = nullptr;
};
