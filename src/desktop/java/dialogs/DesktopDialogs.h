#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "desktop/java/dialogs/DialogTexts.h"
#include "platform/base/AutoManagedPtr.h"

class DialogView;

/// The phone's system dialogs, drawn in the window one at a time, in the order in which they were asked for.
/// Requests come from any thread; `pump` shows them and reports the answers on the GL thread.
class DesktopDialogs {
public:
    DesktopDialogs() = default;
    ~DesktopDialogs();

    /// Takes title, message and three buttons as one text. `report` is called once, or never after a cancellation.
    void showAlert(const std::string& joinedTexts, std::function<void(int button)> report);
    void cancelAlerts();
    /// Asking again while the question is open changes nothing.
    void showQuitQuestion(DialogTexts texts, std::function<void()> quit);

    void pump();

    /// The dialog in the window, if any. GL thread only.
    std::optional<DialogTexts> getShownTexts() const;
    DialogView* getView() const { return view; }

private:
    enum class Kind { Alert, QuitQuestion };

    struct Dialog {
        Kind kind;
        DialogTexts texts;
        std::function<void(int button)> report;
    };

    void reportChoice();
    void show(std::shared_ptr<const Dialog> dialog);
    std::shared_ptr<const Dialog> firstOpen() const;

    mutable std::mutex mutex;
    std::deque<std::shared_ptr<const Dialog>> open;

    std::shared_ptr<const Dialog> shown;
    AutoManagedPtr<DialogView> view;
};
