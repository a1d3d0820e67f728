/*
 * Keeps a locked queue of open dialogs and mirrors its front in the window. Requests change only
 * the queue; pump, on the GL thread, first reports a choice, then swaps the view if the front has
 * changed, then moves the entrance on. The shown dialog and its view belong to the GL thread and
 * need no lock. A dialog stays in the queue while it is shown, which is how a cancellation is
 * noticed.
 */
#include "desktop/java/dialogs/DesktopDialogs.h"

#include <algorithm>

#include "core/device/JavaClasses.h"
#include "desktop/java/dialogs/DialogView.h"
#include "platform/input/EngineEventDispatcher.h"
#include "platform/scene/EngineDirector.h"

namespace {

constexpr int kQuitButton = 0;
constexpr int kStayButton = 1;

/// The fields are not escaped. The title is taken from the front and the buttons from the back, so that a separator
/// inside the message cannot shift the buttons.
DialogTexts splitFields(std::string_view joined) {
    constexpr char kSeparator = JavaFunctions::kDialogFieldSeparator;
    DialogTexts texts;
    for (auto button = texts.buttons.rbegin(); button != texts.buttons.rend(); ++button) {
        const size_t cut = joined.rfind(kSeparator);
        if (cut == std::string_view::npos) break;
        *button = joined.substr(cut + 1);
        joined = joined.substr(0, cut);
    }

    const size_t cut = joined.find(kSeparator);
    texts.title = joined.substr(0, cut);
    if (cut != std::string_view::npos) texts.message = joined.substr(cut + 1);
    return texts;
}

}  // namespace

DesktopDialogs::~DesktopDialogs() {
    // Takes the view off the director, which would otherwise keep an overlay whose owner is gone.
    show(nullptr);
}

void DesktopDialogs::showAlert(const std::string& joinedTexts, std::function<void(int)> report) {
    const std::lock_guard lock(mutex);
    open.push_back(std::make_shared<Dialog>(Dialog{Kind::Alert, splitFields(joinedTexts), std::move(report)}));
}

void DesktopDialogs::cancelAlerts() {
    const std::lock_guard lock(mutex);
    // A shown alert leaves only the queue here; the next pump removes its view.
    std::erase_if(open, [](const auto& dialog) { return dialog->kind == Kind::Alert; });
}

void DesktopDialogs::showQuitQuestion(DialogTexts texts, std::function<void()> quit) {
    const std::lock_guard lock(mutex);
    if (std::ranges::count(open, Kind::QuitQuestion, &Dialog::kind) > 0) return;
    auto report = [quit = std::move(quit)](int button) {
        if (button == kQuitButton) quit();
    };
    open.push_back(std::make_shared<Dialog>(Dialog{Kind::QuitQuestion, std::move(texts), std::move(report)}));
}

void DesktopDialogs::pump() {
    // Must come first: it takes the answered dialog out of the queue, so that the next one appears
    // in the same pump.
    reportChoice();
    show(firstOpen());
    if (view) view->animateEntrance();
}

std::optional<DialogTexts> DesktopDialogs::getShownTexts() const {
    if (!shown) return std::nullopt;
    return shown->texts;
}

void DesktopDialogs::reportChoice() {
    if (!view || !view->getChoice()) return;

    std::unique_lock lock(mutex);
    // Pointers are compared, so a second dialog with equal texts stays. Nothing erased means that
    // the dialog was cancelled after the player chose.
    const bool wasCancelled = std::erase(open, shown) == 0;
    // The report may ask for another dialog, which takes this same mutex.
    lock.unlock();
    if (!wasCancelled) shown->report(*view->getChoice());
}

void DesktopDialogs::show(std::shared_ptr<const Dialog> dialog) {
    // The same dialog keeps its view, and with it the entrance and a finger that is already down.
    if (dialog == shown) return;
    shown = std::move(dialog);
    view.reset();
    if (shown) {
        // A finger that is down on the game must not go on dragging, or press a button, behind the dialog.
        EngineEventDispatcher::get().cancelAllTouches();
        view = DialogView::create(shown->texts,
                                  shown->kind == Kind::QuitQuestion ? std::optional(kStayButton) : std::nullopt);
    }
    EngineDirector::get().setOverlay(view);
}

std::shared_ptr<const DesktopDialogs::Dialog> DesktopDialogs::firstOpen() const {
    const std::lock_guard lock(mutex);
    return open.empty() ? nullptr : open.front();
}
