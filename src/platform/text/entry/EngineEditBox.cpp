/*
 * Puts a stretched background behind a text entry and passes the base class's editing hooks on to
 * two optional callbacks.
 */
#include "platform/text/entry/EngineEditBox.h"

#include "platform/render/EngineScale9Sprite.h"

EngineEditBox* EngineEditBox::create(const EngineSize& size, EngineScale9Sprite* background) {
    return createObjectFunction<EngineEditBox>(size, background);
}

bool EngineEditBox::init(const EngineSize& size, EngineScale9Sprite* newBackground) {
    if (!TextEntry::init()) return false;
    background = newBackground;
    if (background) {
        constexpr int kBehindTheText = -1;
        background->setAnchorPoint(EngineVec2::ZERO);
        addChild(background, kBehindTheText);
    }
    // Runs after the background is stored, so that the override below stretches it too.
    setContentSize(size);
    return true;
}

void EngineEditBox::setContentSize(const EngineSize& size) {
    TextEntry::setContentSize(size);
    if (background) background->setPreferredSize(size);
}

void EngineEditBox::onKeyboardClosed(EditEndAction action) {
    // The copy keeps the function alive while it runs, even if it removes the box that owns the
    // delegate.
    if (const auto notify = delegate.onEditEnd) notify(this, action);
}

void EngineEditBox::onTextEdited(Change) {
    // The callback gets a copy, since it may set the text.
    if (const auto notify = delegate.onTextChanged) notify(this, std::string(getString()));
}
