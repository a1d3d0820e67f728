#pragma once

/// The two cards that frame a date. The story waits for each one's completion. GL thread only.

#include <functional>
#include <string>
#include <vector>

#include "ui/screen/LuxLayer.h"

class DateMeter;
class RelationshipMeter;

class DateOverlay : public LuxLayer {
public:
    using Completion = std::function<void()>;

    /// In the story node, which holds one at a time.
    static constexpr int kTag = 340;
    static constexpr int kZOrder = 14;

    void onEnter() override;

protected:
    bool initOverlay(const std::string& layoutFile, Completion onFinished);
    virtual void animateEnter() = 0;
    void complete();

private:
    Completion completion;
};

/// The couple slide in under a heart. The completion runs as the card starts to fade.
class StartDateOverlay : public DateOverlay {
public:
    static StartDateOverlay* create(int seasonId, int characterId, Completion completion) {
        return createObjectFunction<StartDateOverlay>(seasonId, characterId, std::move(completion));
    }
    using DateOverlay::init;
    bool init(int seasonId, int characterId, Completion onFinished);
    MenuType getType() const override { return MenuType::StartDateOverlay; }

    /// What its layout shows as it is built, its backdrop among them.
    static const std::vector<LuxWidget::ShownPicture>& picturesOfLayout();

private:
    void setAppearance(int seasonId, int characterId);
    void animateEnter() override;
    void animateModelEnter(EngineNode* holder);
};

/// Takes the date meter over, and pays its points into the relationship.
class EndDateOverlay : public DateOverlay {
public:
    /// What it sounds as the points land on the meter.
    static constexpr const char* kPointsSound = "2920_ui_love_meter_add.m4a";

    /// Without a meter the points are paid all the same, at the same time.
    static EndDateOverlay* create(int seasonId, int characterId, DateMeter* meter, Completion completion) {
        return createObjectFunction<EndDateOverlay>(seasonId, characterId, meter, std::move(completion));
    }
    using DateOverlay::init;
    bool init(int season, int characterId, DateMeter* meter, Completion onFinished);
    MenuType getType() const override { return MenuType::EndDateOverlay; }

private:
    void animateEnter() override;
    void animateEndDateLabel();
    void animatePointsLabel();
    void animateExitMenu();

    int seasonId = 0;
    DateMeter* dateMeter = nullptr;
    RelationshipMeter* relationshipMeter = nullptr;
};
