/*
 * Rebuilds the game's events under the publisher's names and passes each to PalvexController as a
 * type and a JSON text. `updateParameterNames` moves the fields that a type has its own name for
 * into the new event, and `send` turns the rest into texts through `setCustomFields`. Because that
 * move takes keys out of its dictionary, the operations that need it work on a clone of the
 * caller's fields.
 */
#include "backend/analytics/PalvexAnalyticsController.h"

#include "backend/analytics/EventFields.h"
#include "core/json/RefJsonConverter.h"
#include "core/publisher/PalvexController.h"
#include "platform/base/EngineArray.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineDictionary.h"

namespace {

/// The game's keys that an event type has a name of its own for.
struct ParameterName {
    std::string_view type;
    const char* gameKey;
    const char* publisherKey;
};

constexpr ParameterName kParameterNames[] = {{"Character", "CharacterName", "characterName"},
                                             {"Choice", "ChoiceId", "choiceId"},
                                             {"Choice", "Answer", "chosenOption"},
                                             {"Resource", "Amount", "netAmount"}};

/// Moves those keys out of `fields` into a new event.
EventFields updateParameterNames(std::string_view type, EngineDictionary& fields) {
    EventFields event;
    for (const auto& [forType, gameKey, publisherKey] : kParameterNames) {
        // For "Choice", ChoiceId becomes choiceId and Answer becomes chosenOption. Both leave
        // `fields`, so they do not appear again under "customFields".
        if (forType != type) continue;
        event.get()->setObject(fields.objectForKey(gameKey), publisherKey);
        fields.removeObjectForKey(gameKey);
    }
    return event;
}

// Texts pass unchanged and numbers are written from their integer value, without a fraction.
// Anything else, null included, becomes an empty text, so its key is still sent.
std::string asCustomField(EngineRef* value) {
    if (const auto* text = dynamic_cast<EngineString*>(value)) return text->getString();
    const auto* number = dynamic_cast<JsonNumber*>(value);
    return number ? std::to_string(number->intValue) : std::string();
}

void setCustomFields(const EngineDictionary& source, EventFields& target) {
    // With nothing to carry, the "customFields" key is left out altogether instead of holding an
    // empty object.
    if (source.empty()) return;
    EventFields custom;
    for (const auto& entry : source) custom.text(entry.key, asCustomField(entry.object));
    target.get()->setObject(custom.get(), "customFields");
}

/// Maps and lists keep their shape, also empty ones, and every other value becomes its text.
EngineRef* asTexts(const EngineValue& value) {
    // Works through nested values by recursion, so a map that holds a list keeps both levels and
    // only the innermost values turn into texts.
    if (value.isMap()) {
        EngineDictionary* members = EngineDictionary::create();
        for (const auto& [key, member] : value.asValueMap()) members->setObject(asTexts(member), key);
        return members;
    }
    if (value.isVector()) {
        EngineArray* elements = EngineArray::create();
        for (const EngineValue& element : value.asValueVector()) elements->addObject(asTexts(element));
        return elements;
    }
    return EngineString::create(value.asString());
}

void send(const std::string& type, EventFields event, const EngineDictionary* rest) {
    // Null means that no custom fields are wanted. `event` shares its dictionary with the caller's
    // handle, so the addition shows there too.
    if (rest) setCustomFields(*rest, event);
    PalvexController::logEvent(type, RefJsonConverter::strFrom(event.get(), false));
}

EventFields progression(const std::string& type, const std::string& name) {
    return EventFields().text("progressionType", type).text("progressionName", name);
}

}  // namespace

void PalvexAnalyticsController::logProgressStart(const std::string& type, const std::string& name,
                                                 const EngineDictionary* fields) {
    send("ProgressStart", progression(type, name), fields);
}

void PalvexAnalyticsController::logProgressEnd(const std::string& type, const std::string& name,
                                               const std::string& outcome, const EngineDictionary* fields) {
    send("ProgressEnd", progression(type, name).text("progressionOutcome", outcome), fields);
}

void PalvexAnalyticsController::logAction(const std::string& name, const EngineDictionary* fields,
                                          const std::string& receiver) {
    send("Action",
         EventFields().text("actionName", name).number("count", 1).textUnlessEmpty("actionReceiver", receiver), fields);
}

void PalvexAnalyticsController::logChoice(const EngineDictionary* fields) {
    // `fields` must not be null here, because it is cloned; the progress and action operations
    // accept null. `rest` is read only inside `send`, after all the arguments have been evaluated,
    // so the renamed keys are gone from it by then in whatever order that happens.
    EngineDictionary* rest = fields->clone();
    send("Choice", updateParameterNames("Choice", *rest), rest);
}

void PalvexAnalyticsController::logResource(const std::string& type, const std::string& name, int amount,
                                            const EngineDictionary* fields) {
    // The clone is dropped after the move, and the null below keeps its other fields out of the
    // event. The result holds both "netAmount", taken from the game's Amount, and "amount", which
    // is the argument.
    EventFields event = updateParameterNames("Resource", *fields->clone());
    send("Resource", event.text("resourceType", type).text("resourceName", name).number("amount", amount), nullptr);
}

void PalvexAnalyticsController::logCharacter(const std::string& outcome, const EngineValueMap& attributes,
                                             const EngineDictionary* fields) {
    EngineDictionary* rest = fields->clone();
    EventFields event = updateParameterNames("Character", *rest);
    event.get()->setObject(asTexts(EngineValue(attributes)), "characterAttributes");
    // The type repeats the name, which `updateParameterNames` has put into the event, so this has
    // to follow that call.
    event.get()->setObject(event.get()->objectForKey("characterName"), "characterType");
    send("Character", event.text("characterOutcome", outcome), rest);
}
