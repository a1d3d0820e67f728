#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/Phone.h"
#include "platform/base/Clock.h"
#include "platform/render/EngineImage.h"
#include "platform/scene/EngineNode.h"
#include "support/TemporaryFolder.h"

class EngineLabel;

/// Plays on a phone with no display the way a person does: it sees only what is shown, and touches the screen where a
/// node is drawn, so a covered or dead button does nothing. Time passes only when it says so. What it looks for in
/// vain throws, which fails the test with the names and texts that were on the screen.
class TestPlayer {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr float kPatienceSeconds = 30;
    static constexpr EngineSize kReferenceScreen{750, 1448};

    /// The phone's `locale`, such as "es_ES", is the language of a fresh install. Without a data folder, the game's
    /// files go when the player does.
    explicit TestPlayer(const EngineSize& screenSize = kReferenceScreen, std::string locale = "en_US",
                        const std::string& keptData = {});
    ~TestPlayer();

    Phone& phone() { return *currentPhone; }
    ManualClock& clock() { return manualClock; }
    /// The game's writable folder.
    const TemporaryFolder& data() const { return dataFolder; }
    /// Ends whatever runs without warning, and starts the phone again over the same data.
    void restartPhone();

    // Time

    void step(int frames = 1);
    void wait(float seconds);
    /// Runs frames until `condition` holds, and gives the seconds that took.
    float waitUntil(const std::function<bool()>& condition, float patience = kPatienceSeconds,
                    std::source_location caller = std::source_location::current());
    EngineNode* waitFor(std::string_view name, float patience = kPatienceSeconds);
    EngineLabel* waitForText(std::string_view text, float patience = kPatienceSeconds);
    template <class Node>
    Node* waitFor(float patience = kPatienceSeconds, std::source_location caller = std::source_location::current()) {
        waitUntil([this] { return find<Node>() != nullptr; }, patience, caller);
        return find<Node>();
    }
    /// No frame starts while `isBusy` holds, so that work on other threads takes none of the game's time. `what` names
    /// that work, should it never end.
    void holdTimeWhile(std::string what, std::function<bool()> isBusy) {
        backgroundWork.push_back({std::move(what), std::move(isBusy)});
    }
    /// Waits until no work of `holdTimeWhile` is left, as each frame does before it starts: what the game has sent
    /// has reached the server, and its workers are idle. For a test that goes behind the game's back to what that work
    /// touches, such as the server's saves.
    void awaitBackgroundWork() const;
    /// Frames still run while `isWaiting` holds, but no time passes in them: for what a slow build may not give the
    /// game within the time that it allows, when a test is about what comes in time.
    void stopTimeWhile(std::function<bool()> isWaiting) { timeStoppers.push_back(std::move(isWaiting)); }
    /// Called after each frame, such as to watch what the game writes.
    void afterEachFrame(std::function<void()> observer) { frameObservers.push_back(std::move(observer)); }

    /// Hears of the game's own work in each frame from now on: the touches and keys since the last frame, and the
    /// frame itself, which is drawn in `mode`. Waiting for other threads is not counted.
    using FrameWatcher = std::function<void(std::chrono::nanoseconds work)>;
    void watchFrames(FrameMode mode, FrameWatcher watcher);

    // Seeing. Of several matches the one drawn last counts; null when none is shown.

    /// All visible nodes, front to back.
    std::vector<EngineNode*> shownNodes() const;
    /// Hides every shown node but `shown`, what lies within it and what it lies within, so that a picture of it is
    /// of it alone.
    void showOnly(const EngineNode& shown) const;
    EngineNode* find(std::string_view name) const;
    /// A label on the screen that holds `text`, whatever its line breaks.
    EngineLabel* findText(std::string_view text) const;
    template <class Node>
    Node* find() const {
        for (EngineNode* node : shownNodes()) {
            if (auto* match = dynamic_cast<Node*>(node)) return match;
        }
        return nullptr;
    }
    bool sees(std::string_view text) const { return findText(text) != nullptr; }

    /// Draws the screen as it is now.
    EngineImage capture();
    /// The colour at a world point. To read many, `capture` once.
    EngineColor4B pixel(const EngineVec2& point);
    /// Saves the screen as build/screenshots/<name>.png.
    EngineImage screenshot(const std::string& name);

    // Touching. The finger stays for a frame, and another frame follows.

    void press(const EngineVec2& point);
    void moveTo(const EngineVec2& point);
    void lift();
    void tapAt(const EngineVec2& point);
    void tap(const EngineNode* node);
    /// These two wait until their target is shown and has come to rest.
    void tap(std::string_view name);
    void tapText(std::string_view text);
    void hold(const EngineVec2& point, float seconds);
    void drag(const EngineVec2& from, const EngineVec2& to, float seconds = 0.25f);
    void pressBackKey();
    /// Types on the keyboard, which must be open, character by character. "\b" is backspace and "\n" return.
    void type(std::string_view text);

    static EngineVec2 centreOf(const EngineNode& node);

private:
    struct BackgroundWork {
        std::string what;
        std::function<bool()> isBusy;
    };

    bool runUntil(const std::function<bool()>& condition, float patience);
    void tapAtRest(const std::function<EngineNode*()>& findTarget, const std::string& description);
    [[noreturn]] void giveUp(const std::string& what);
    /// Does what a touch or a key does, and counts its time as the next frame's.
    void handOver(const std::function<void()>& input);

    const EngineSize screenSize;
    const std::string locale;
    ManualClock manualClock;
    TemporaryFolder dataFolder;
    std::unique_ptr<Phone> currentPhone;
    std::vector<BackgroundWork> backgroundWork;
    std::vector<std::function<bool()>> timeStoppers;
    std::vector<std::function<void()>> frameObservers;
    EngineVec2 finger;
    long frameCount = 0;
    FrameMode frameMode = FrameMode::UpdateOnly;
    FrameWatcher frameWatcher;
    std::chrono::nanoseconds inputWork{};
};
