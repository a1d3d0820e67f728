#pragma once

#include <functional>

#include "model/records/CharacterTypes.h"
#include "ui/screen/LuxLayer.h"

class EngineSprite;
class Model;
class PlayerLook;

/// Any other value counts as pink.
enum class CastIntroductionColor { Pink = 0, Green = 1, Purple = 2, LightBlue = 3, DarkBlue = 4 };

/// The seven-second card with which a cast member, or the player, joins the story: name, picture, then the figure with
/// a few facts. It is built at creation and leaves out whatever has no record or state. GL thread only.
class CastIntroductionOverlay : public LuxLayer {
public:
    /// `rightDirection` mirrors the whole composition.
    static CastIntroductionOverlay* create(int seasonId, int characterId, CastIntroductionColor color,
                                           std::function<void()> completion, bool rightDirection);
    using LuxLayer::init;
    bool init(int seasonId, int characterId, CastIntroductionColor color, std::function<void()> onFinished,
              bool mirrored);
    void onEnter() override;
    MenuType getType() const override { return MenuType::CastIntroductionOverlay; }

private:
    void setAppearance(int seasonId, int characterId, CastIntroductionColor color);
    void presentPlayer(int seasonId);
    void presentCastMember(int seasonId, int characterId);
    void showNameAndPicture(const std::string& characterName, int seasonId, int characterId, CharacterGender gender);
    void addModel(const PlayerLook* look, CharacterGender gender, bool customFacials);
    void fitInfoPlate(CastIntroductionColor color, bool nameOnly);
    void mirrorCharacterInfo();

    // CastIntroductionTimeline.cpp

    void animateEnter();
    void animateScreenClap(EngineNode* band, float delay);
    void animateLights();
    void animateContentShowing();
    void animateContentHiding();
    void animateCharacterNameBig();
    void animateColorOverlay();
    void animateCastImage();
    void animateModelSmile();
    static void animateMoveFromSide(EngineNode* node, float startX);
    /// A fraction of the width as a distance from the left, or in the mirrored card from the right.
    float across(float fraction) const;
    void finish();

    std::function<void()> completion;
    AutoManagedPtr<EngineSprite> castImage;
    AutoManagedPtr<Model> model;
    bool rightDirection = false;
};
