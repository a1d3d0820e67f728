#pragma once

#include "platform/scene/EngineApplication.h"

/// An application that shows only the game's name. GL thread only.
class TitleCard : public EngineApplication {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
