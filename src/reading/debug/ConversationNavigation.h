#pragma once

/// A developer's aid for going backwards through a chapter. The game itself makes neither of the two. GL thread only.

#include <map>
#include <string>
#include <vector>

#include "core/app/Current.h"
#include "ui/screen/LuxLayer.h"

inline constexpr const char* kNotificationConversationHistoryChanged = "kNotificationConversationHistoryChanged";

/// Keeps snapshots of each chapter's state in memory, and reopens the chapter from one. `get()` is null unless somebody
/// has made one.
class ConversationNavigationController : public Current<ConversationNavigationController> {
public:
    static constexpr int kNotFound = -1;
    static constexpr const char* kChoiceType = "choice";

    /// Records the chapter being read.
    void pushConversation(int conversationId, const std::string& lastInstructionType);
    /// How many entries must go to reach the newest of that type; 1 is the newest of all.
    int findConversationHistory(int conversationId, const std::string& type);
    /// Restores the entry that lies `count` from the end, and drops it with those after it.
    void popConversation(int conversationId, int seasonId, int count);
    void popConversation(int conversationId, int seasonId, const std::string& type);

    /// Without such an entry the chapter is only reopened.
    void back(const std::string& type);
    void backToPrevious() { back(""); }
    void backToChoice() { back(kChoiceType); }
    bool canBackToPrevious();
    bool canBackToChoice();

private:
    struct Snapshot {
        std::string json;
        std::string lastInstructionType;
    };

    /// The oldest first.
    std::map<int, std::vector<Snapshot>> histories;
};

/// The panel of buttons for it.
class ConversationNavigationMenu : public LuxLayer {
public:
    static ConversationNavigationMenu* create() { return createObjectFunction<ConversationNavigationMenu>(); }
    using LuxLayer::init;
    bool init() override;
    MenuHandler getHandleForSelector(std::string_view name) override;

    void refresh();
    void showFinishButton();

private:
    void setButtonEnabled(const char* name, bool enabled);
    void back();
    void backToChoice();
    void fastForwardToChoice();
    void skip();
};
