#pragma once

#include <string>
#include <string_view>

#include "platform/scene/EngineNode.h"
#include "platform/text/TextAlignment.h"
#include "platform/text/entry/TextInput.h"

class EngineLabel;

/// Why the keyboard closed.
enum class EditEndAction { Return, Dismissed };

/// What edit boxes and text fields share: one line of text with a caret and a placeholder, in a box of fixed size.
/// A tap on it opens the keyboard and a touch elsewhere closes it. Its texts are never translated. GL thread only.
class TextEntry : public EngineNode {
public:
    ~TextEntry() override;
    bool init() override;

    /// Cut to the length limit. It calls no listener, so a listener may call it.
    void setString(const std::string& newText);
    const std::string& getString() const;
    /// Shown while the text is empty.
    void setPlaceHolder(const std::string& newText);
    const std::string& getPlaceHolder() const;
    /// In characters; 0 or less is no limit.
    void setMaxLength(int characters) { maxLength = characters; }

    void setFont(const std::string& name, float size);
    const std::string& getFontName() const;
    float getFontSize() const;
    void setFontColor(const EngineColor4B& fontColor);
    const EngineColor4B& getFontColor() const;
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontColor(const EngineColor4B& fontColor);
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    void setCursorEnabled(bool enabled) { showsCaret = enabled; }

    /// Takes the keyboard from whoever has it, and puts the caret at the end.
    void openKeyboard();
    void closeKeyboard(EditEndAction action = EditEndAction::Dismissed);
    bool isEditing() const { return TextInput::receiver == this; }

    void setContentSize(const EngineSize& size) override;
    void onExit() override;
    void draw(EngineRenderer& renderer, const EngineTransform& world) override;

protected:
    enum class Change { Inserted, Deleted };

    virtual void onKeyboardOpened() {}
    virtual void onKeyboardClosed(EditEndAction /*action*/) {}
    /// The player, not the code, changed the text.
    virtual void onTextEdited(Change /*change*/) {}

private:
    friend class TextInput;

    void listenToTaps();
    void listenToTouchesElsewhere();
    void insertText(std::string_view typed);
    void pressKey(EditKey key);
    void eraseCharacter(size_t index);
    void showCharacters(size_t newCaret);
    void moveCaret(size_t index);
    size_t caretNearest(float x) const;

    void placeText();
    void drawLabel(EngineLabel& label, float fade, EngineRenderer& renderer, const EngineTransform& world) const;
    void drawCaret(EngineRenderer& renderer, const EngineTransform& world) const;

    /// Not children: they follow this node's opacity whether or not it cascades.
    AutoManagedPtr<EngineLabel> textLabel;
    AutoManagedPtr<EngineLabel> placeholderLabel;

    std::u32string characters;
    size_t caret = 0;
    double caretMovedAt = 0;
    int maxLength = 0;
    bool showsCaret = true;
};
