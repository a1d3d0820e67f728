#pragma once

#include <memory>
#include <string>

#include "platform/input/EngineEventDispatcher.h"
#include "platform/scene/EngineDirector.h"

class DesktopJava;
class EngineApplication;

/// What a phone is to the game: it has the game's files and a screen, starts the application, and tells it of touches,
/// keys and its life cycle. The desktop program and the test player both play through one. GL thread only.
class Phone {
public:
    struct Setup {
        std::string contentFolder;
        std::string dataFolder;
        /// In the game's points.
        EngineSize screenSize;
        /// Such as "de_DE". Empty takes the environment's.
        std::string locale;
    };

    explicit Phone(const Setup& setup);
    /// Ends the game without warning, as a phone ends a process; see `close` for the polite way.
    ~Phone();
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;

    /// The stand-in for the phone's Java classes.
    DesktopJava& java() { return *javaSide; }

    /// Returns whether the application could start.
    bool launch(std::unique_ptr<EngineApplication> newApplication);
    void runFrame(FrameMode mode = FrameMode::Draw);
    void setFrameSize(const EngineSize& pixels);

    void touch(TouchPhase phase, const EngineVec2& worldPoint);
    void pressBackKey();

    void enterBackground();
    void enterForeground();
    bool isInForeground() const { return inForeground; }

    /// The activity is paused, stopped and destroyed.
    void close();
    /// Whether the game has asked to be closed, or the player has confirmed the quit question.
    bool hasQuit() const;

private:
    std::unique_ptr<DesktopJava> javaSide;
    std::unique_ptr<EngineApplication> application;
    bool inForeground = true;
};
