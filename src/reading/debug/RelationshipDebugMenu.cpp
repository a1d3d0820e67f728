/*
 * Reads a character id and a points total from two text fields and applies the total as a
 * difference through RelationshipController. When editing of the id ends, the points field is
 * loaded again for that id. Confirming parses both fields, changes the points if both are numbers
 * and the character is found, and closes the popup either way.
 */
#include "reading/debug/RelationshipDebugMenu.h"

#include <charconv>
#include <optional>

#include "model/cast/CharacterState.h"
#include "model/relationships/RelationshipController.h"
#include "model/state/GameState.h"
#include "platform/text/EngineLabel.h"
#include "platform/text/entry/EngineEditBox.h"
#include "reading/screen/ActiveChapter.h"
#include "ui/text/TextEntryFields.h"

namespace {

constexpr int kMaxLength = 32;

/// Nothing unless the whole text is a decimal number.
std::optional<int> numberIn(const EngineEditBox& box) {
    const std::string& text = box.getString();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: "12a" parses as 12 but stops before the end, and a number too large
    // for an int reports an error. "-5" is accepted, "+5" is not.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

bool RelationshipDebugMenu::init(int characterId, const std::string& pointsText, int season) {
    if (!LuxLayer::init("RelationshipDebugMenu.plist", false, MenuDisplayMode::Custom)) return false;

    seasonId = season;
    widget->adoptInto(this);
    idBox = replaceLabelWithEditBox(layoutNode<EngineLabel>("loveInterestIdLabel"), {}, kMaxLength);
    pointsBox = replaceLabelWithEditBox(layoutNode<EngineLabel>("lovePointsLabel"), {}, kMaxLength);
    idBox->setString(std::to_string(characterId));
    pointsBox->setString(pointsText);
    // Set after the first texts, so the points passed in stay until an edit of the id ends.
    idBox->getDelegate().onEditEnd = [this](EngineEditBox*, EditEndAction) { showPointsOfTypedCharacter(); };
    return true;
}

MenuHandler RelationshipDebugMenu::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"confirmButtonClicked", &RelationshipDebugMenu::confirmButtonClicked}});
}

void RelationshipDebugMenu::showPointsOfTypedCharacter() {
    const auto id = numberIn(*idBox);
    pointsBox->setString(id ? std::to_string(RelationshipController::get()->getRelationshipPoints(getSeasonId(), *id))
                            : "");
}

void RelationshipDebugMenu::confirmButtonClicked() {
    const auto id = numberIn(*idBox);
    const auto points = numberIn(*pointsBox);
    if (const CharacterState* character =
            id && points ? GameState::get()->getCharacterStateForSeason(getSeasonId(), *id) : nullptr) {
        // The controller adds rather than sets, so the difference is passed. With 30 points held,
        // typing 50 adds 20 and typing 10 adds -20; typing -5 counts as 0 and adds -30.
        RelationshipController::get()->addRelationshipPoints(getSeasonId(), *id,
                                                             std::max(*points, 0) - character->relationshipPoints);
    }
    exitMenu();
}

int RelationshipDebugMenu::getSeasonId() const {
    // Resolved at each call, so kSeasonBeingRead follows the chapter active at that moment.
    return seasonId == kSeasonBeingRead ? ActiveChapter::seasonId() : seasonId;
}

void RelationshipDebugMenu::onTouchEnded(EngineTouch* touch, EngineEvent*) {
    // A touch outside the body closes the popup without applying what was typed.
    if (isOutsideBody(touch)) exitMenu();
}
