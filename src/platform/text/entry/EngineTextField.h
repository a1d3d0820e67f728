#pragma once

#include <functional>

#include "platform/text/entry/TextEntry.h"

/// A bare line of text that the player types into, which reports each step to one listener. GL thread only.
class EngineTextField : public TextEntry {
public:
    enum class Event { Attached, Detached, Inserted, Deleted };
    /// It may set the text and may remove the field.
    using Listener = std::function<void(EngineTextField* field, Event event)>;

    /// The text area is the content size, which the caller sets.
    static EngineTextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    using TextEntry::init;
    bool init(const std::string& placeholder, const std::string& fontName, float fontSize);

    /// There is one listener; a second takes its place.
    void addEventListener(Listener newListener) { listener = std::move(newListener); }

protected:
    void onKeyboardOpened() override { report(Event::Attached); }
    void onKeyboardClosed(EditEndAction) override { report(Event::Detached); }
    void onTextEdited(Change change) override { report(change == Change::Inserted ? Event::Inserted : Event::Deleted); }

private:
    void report(Event event);

    Listener listener;
};
