#include "support/TestPlayer.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "desktop/window/Window.h"
#include "platform/base/Utf8.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/scene/EngineScene.h"
#include "platform/text/EngineLabel.h"
#include "platform/text/entry/TextInput.h"
#include "support/TestPaths.h"
#include "ui/layout/LayoutFaults.h"
#include "ui/layout/LuxDeviceInfo.h"

namespace {

/// Only a hang takes this long. A job of a second on a phone may take a minute or more under the sanitizers, on a
/// machine whose every core runs other tests, and longer still while it is short of memory.
constexpr std::chrono::minutes kLongestBackgroundWork{5};
constexpr std::chrono::microseconds kBackgroundPoll{100};
/// A target has come to rest when it moves less than this many points in each of a few frames.
constexpr float kRestingDrift = 1.5f;
constexpr int kRestingFrames = 3;

/// All tests of a process share one window, as large as the largest screen played so far, since the software
/// rasteriser keeps every pixel of it in memory.
Window& openSharedWindow(const EngineSize& screenSize) {
    // Tests run side by side, so the software rasteriser must not take every core for each.
    setenv("LP_NUM_THREADS", "2", 0);
    static Window* const window = new Window("Marvane tests", screenSize, Window::Kind::Offscreen);
    window->growTo(screenSize);
    return *window;
}

int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / TestPlayer::kFrameSeconds));
}

void collectShown(EngineNode* node, std::vector<EngineNode*>& backToFront) {
    if (!node || !node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return;
    node->sortAllChildren();
    backToFront.push_back(node);
    for (const auto& child : node->getChildren()) collectShown(child.get(), backToFront);
}

std::string onOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    const auto bothBlank = [](char left, char right) { return left == ' ' && right == ' '; };
    text.erase(std::unique(text.begin(), text.end(), bothBlank), text.end());
    return text;
}

EngineLabel* asReadableLabel(EngineNode* node) {
    auto* label = dynamic_cast<EngineLabel*>(node);
    if (!label || label->getDisplayedOpacity() == 0 || label->getString().empty()) return nullptr;
    const EngineRect screen{EngineVec2{0, 0}, EngineDirector::get().getWinSize()};
    return screen.containsPoint(TestPlayer::centreOf(*label)) ? label : nullptr;
}

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace

TestPlayer::TestPlayer(const EngineSize& screenSize, std::string locale, const std::string& keptData)
    : screenSize(screenSize), locale(std::move(locale)), dataFolder(keptData) {
    openSharedWindow(screenSize);
    restartPhone();
}

TestPlayer::~TestPlayer() {
    // A later test of this process may have no player, and miss layouts and images on purpose.
    EngineTextureCache::get().setMissingImageHandler(nullptr);
    LayoutFaults::setListener(nullptr);
}

void TestPlayer::restartPhone() {
    currentPhone.reset();
    // Each phone starts its game in a GL context of its own. The software rasteriser keeps in a context, until it
    // ends, the scenes that its busiest frames needed, each with the textures that it drew last, deleted or not: some
    // 20 MB after a season, which the next game of the process would otherwise start with. An ended game leaves
    // nothing in GL.
    static bool aPhoneWasMade = false;
    if (std::exchange(aPhoneWasMade, true)) openSharedWindow(screenSize).renewContext();
    // The tests of one process may play on screens of several sizes.
    LuxDeviceInfo::forgetWindow();
    currentPhone = std::make_unique<Phone>(Phone::Setup{TestPaths::content(), dataFolder.path(), screenSize, locale});
    EngineTextureCache::get().setMissingImageHandler(
        [](const std::string& name) { ADD_FAILURE() << "missing image " << inQuotes(name); });
    LayoutFaults::setListener([](const std::string& fault) { ADD_FAILURE() << fault; });
    // The director's first frame only starts its clock.
    currentPhone->runFrame(FrameMode::UpdateOnly);
}

void TestPlayer::step(int frames) {
    for (int frame = 0; frame < frames; ++frame, ++frameCount) {
        awaitBackgroundWork();
        if (std::ranges::none_of(timeStoppers, [](const auto& isWaiting) { return isWaiting(); }))
            manualClock.advance(kFrameSeconds);
        const auto start = std::chrono::steady_clock::now();
        currentPhone->runFrame(frameMode);
        const auto work = std::exchange(inputWork, {}) + (std::chrono::steady_clock::now() - start);
        // As a phone's swap would, outside the frame's own work: GL finishes what the frame gave it, so that what waits
        // for GL (a fence, a read-back) sees it done by the next frame however slow the machine is.
        glFinish();
        if (frameWatcher) frameWatcher(work);
        for (const auto& observer : frameObservers) observer();
    }
}

void TestPlayer::watchFrames(FrameMode mode, FrameWatcher watcher) {
    frameMode = mode;
    frameWatcher = std::move(watcher);
}

void TestPlayer::handOver(const std::function<void()>& input) {
    const auto start = std::chrono::steady_clock::now();
    input();
    inputWork += std::chrono::steady_clock::now() - start;
}

void TestPlayer::wait(float seconds) {
    step(framesIn(seconds));
}

bool TestPlayer::runUntil(const std::function<bool()>& condition, float patience) {
    for (int framesLeft = framesIn(patience); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        step();
    }
    return true;
}

float TestPlayer::waitUntil(const std::function<bool()>& condition, float patience, std::source_location caller) {
    const long start = frameCount;
    if (!runUntil(condition, patience)) giveUp(std::string(caller.file_name()) + ':' + std::to_string(caller.line()));
    return static_cast<float>(frameCount - start) * kFrameSeconds;
}

EngineNode* TestPlayer::waitFor(std::string_view name, float patience) {
    if (!runUntil([&] { return find(name) != nullptr; }, patience)) giveUp("the node " + inQuotes(name));
    return find(name);
}

EngineLabel* TestPlayer::waitForText(std::string_view text, float patience) {
    if (!runUntil([&] { return sees(text); }, patience)) giveUp("the text " + inQuotes(text));
    return findText(text);
}

void TestPlayer::awaitBackgroundWork() const {
    const auto deadline = std::chrono::steady_clock::now() + kLongestBackgroundWork;
    while (true) {
        const auto busy =
            std::ranges::find_if(backgroundWork, [](const BackgroundWork& work) { return work.isBusy(); });
        if (busy == backgroundWork.end()) return;
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(busy->what + " never ends");
        std::this_thread::sleep_for(kBackgroundPoll);
    }
}

void TestPlayer::giveUp(const std::string& what) {
    std::string names;
    std::string texts;
    for (EngineNode* node : shownNodes()) {
        if (!node->getName().empty()) names += ' ' + node->getName();
        if (const EngineLabel* label = asReadableLabel(node)) texts += ' ' + inQuotes(onOneLine(label->getString()));
    }
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string picture = std::string("failed-") + (test ? test->name() : "run");
    std::ranges::replace(picture, '/', '-');
    screenshot(picture);
    throw std::runtime_error("waited in vain for " + what + "\nnodes:" + names + "\ntexts:" + texts +
                             "\nsee build/screenshots/" + picture + ".png");
}

std::vector<EngineNode*> TestPlayer::shownNodes() const {
    std::vector<EngineNode*> nodes;
    collectShown(EngineDirector::get().getRunningScene(), nodes);
    collectShown(EngineDirector::get().getOverlay(), nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

void TestPlayer::showOnly(const EngineNode& shown) const {
    const auto isWithin = [](const EngineNode* node, const EngineNode& outer) {
        for (; node; node = node->getParent()) {
            if (node == &outer) return true;
        }
        return false;
    };
    for (EngineNode* node : shownNodes()) {
        if (!isWithin(node, shown) && !isWithin(&shown, *node)) node->setVisible(false);
    }
}

EngineNode* TestPlayer::find(std::string_view name) const {
    const auto nodes = shownNodes();
    const auto match = std::ranges::find(nodes, name, &EngineNode::getName);
    return match == nodes.end() ? nullptr : *match;
}

EngineLabel* TestPlayer::findText(std::string_view text) const {
    EngineLabel* partialMatch = nullptr;
    for (EngineNode* node : shownNodes()) {
        EngineLabel* label = asReadableLabel(node);
        if (!label) continue;
        const std::string shown = onOneLine(label->getString());
        if (shown == text) return label;
        if (!partialMatch && shown.find(text) != std::string::npos) partialMatch = label;
    }
    return partialMatch;
}

EngineImage TestPlayer::capture() {
    EngineDirector::get().runFrame(0, FrameMode::Draw);
    EngineImage image(static_cast<int>(screenSize.width), static_cast<int>(screenSize.height));
    const auto bytes = image.getBytes();
    glReadPixels(0, 0, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // A screen is opaque, whatever blending left in its alpha channel.
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
    image.flipVertically();
    return image;
}

EngineColor4B TestPlayer::pixel(const EngineVec2& point) {
    const EngineImage image = capture();
    return image.getPixel(static_cast<int>(point.x), image.getHeight() - 1 - static_cast<int>(point.y));
}

EngineImage TestPlayer::screenshot(const std::string& name) {
    EngineImage image = capture();
    EXPECT_TRUE(image.saveToFile(TestPaths::screenshots() + name + ".png")) << name;
    return image;
}

void TestPlayer::press(const EngineVec2& point) {
    finger = point;
    handOver([this] { currentPhone->touch(TouchPhase::Began, finger); });
    step();
}

void TestPlayer::moveTo(const EngineVec2& point) {
    finger = point;
    handOver([this] { currentPhone->touch(TouchPhase::Moved, finger); });
    step();
}

void TestPlayer::lift() {
    handOver([this] { currentPhone->touch(TouchPhase::Ended, finger); });
    step();
}

void TestPlayer::tapAt(const EngineVec2& point) {
    press(point);
    lift();
}

void TestPlayer::tap(const EngineNode* node) {
    if (!node) giveUp("a node to tap");
    tapAt(centreOf(*node));
}

void TestPlayer::tap(std::string_view name) {
    tapAtRest([&] { return find(name); }, "the node " + inQuotes(name));
}

void TestPlayer::tapText(std::string_view text) {
    tapAtRest([&] { return findText(text); }, "the text " + inQuotes(text));
}

void TestPlayer::tapAtRest(const std::function<EngineNode*()>& findTarget, const std::string& description) {
    EngineVec2 lastSeen;
    int stillFrames = 0;
    const auto isAtRest = [&] {
        const EngineNode* target = findTarget();
        const EngineVec2 centre = target ? centreOf(*target) : EngineVec2{};
        stillFrames = target && (centre - lastSeen).length() < kRestingDrift ? stillFrames + 1 : 0;
        lastSeen = centre;
        return stillFrames >= kRestingFrames && !EngineDirector::get().isTransitionRunning();
    };
    if (!runUntil(isAtRest, kPatienceSeconds)) giveUp(description);
    tapAt(lastSeen);
}

void TestPlayer::hold(const EngineVec2& point, float seconds) {
    press(point);
    wait(seconds);
    lift();
}

void TestPlayer::drag(const EngineVec2& from, const EngineVec2& to, float seconds) {
    const int frames = std::max(1, framesIn(seconds));
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        moveTo(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    lift();
}

void TestPlayer::type(std::string_view text) {
    for (const char32_t character : Utf8::decode(text)) {
        if (!TextInput::isKeyboardOpen()) giveUp("an open keyboard");
        handOver([character] {
            switch (character) {
                case U'\b': TextInput::pressKey(EditKey::Backspace); break;
                case U'\n': TextInput::pressKey(EditKey::Return); break;
                default: TextInput::insertText(Utf8::encode({&character, 1}));
            }
        });
        step();
    }
}

void TestPlayer::pressBackKey() {
    handOver([this] { currentPhone->pressBackKey(); });
    step();
}

EngineVec2 TestPlayer::centreOf(const EngineNode& node) {
    const EngineSize& size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}
