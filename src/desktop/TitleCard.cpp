/*
 * Puts up a scene that holds nothing but one dark purple layer, and stops the director's animation
 * while the application is in the background.
 */
#include "desktop/TitleCard.h"

#include "platform/scene/EngineDirector.h"
#include "platform/scene/EngineLayerColor.h"
#include "platform/scene/EngineScene.h"

bool TitleCard::applicationDidFinishLaunching() {
    constexpr EngineColor4B kNightPlum{0x2B, 0x12, 0x42, 0xFF};
    EngineScene* scene = EngineScene::create();
    scene->addChild(EngineLayerColor::create(kNightPlum));
    EngineDirector::get().runWithScene(scene);
    return true;
}

void TitleCard::applicationDidEnterBackground() {
    EngineDirector::get().stopAnimation();
}

void TitleCard::applicationWillEnterForeground() {
    EngineDirector::get().startAnimation();
}
