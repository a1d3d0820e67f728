#pragma once

#include <functional>

#include "platform/text/entry/TextEntry.h"

class EngineEditBox;
class EngineScale9Sprite;

/// What an edit box tells its screen. Either callback may be empty, may set the text and may remove the box.
struct EditBoxDelegate {
    std::function<void(EngineEditBox* box, const std::string& text)> onTextChanged;
    std::function<void(EngineEditBox* box, EditEndAction action)> onEditEnd;
};

/// A one-line box that the player types into. Its return key means "done": it closes the keyboard. GL thread only.
class EngineEditBox : public TextEntry {
public:
    /// `background` is stretched behind the text; null is none.
    static EngineEditBox* create(const EngineSize& size, EngineScale9Sprite* background = nullptr);
    using TextEntry::init;
    bool init(const EngineSize& size, EngineScale9Sprite* newBackground);

    EditBoxDelegate& getDelegate() { return delegate; }

    void setContentSize(const EngineSize& size) override;

protected:
    void onKeyboardClosed(EditEndAction action) override;
    void onTextEdited(Change change) override;

private:
    EditBoxDelegate delegate;
    AutoManagedPtr<EngineScale9Sprite> background;
};
