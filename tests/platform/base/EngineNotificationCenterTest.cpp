/*
 * Tests the shared notification center: who receives a post, in what order, and how long observers
 * live. Observers are mostly Mortal objects whose registration ends with their life, so the tests
 * can reuse the name "n" on the one center without cleaning up. Callbacks append letters to a
 * string, and its final content shows the order of calls and deaths.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/EngineNotificationCenter.h"
#include "support/Mortal.h"

namespace {

class Notifications : public testing::Test {
protected:
    // The caller must keep the returned pointer, since dropping the last reference also ends the
    // registration.
    AutoManagedPtr<Mortal> observe(const char* name, std::function<void()> callback) {
        auto observer = makeManaged<Mortal>();
        center.addObserver(observer.get(), name, std::move(callback));
        return observer;
    }
    std::function<void()> log(char letter) {
        return [this, letter] { calls += letter; };
    }

    EngineNotificationCenter& center = EngineNotificationCenter::get();
    std::string calls;
};

// The second registration for "a" is ignored, so remember() runs and count() does not. A plain
// listener is no EngineRef and has to be removed by hand before it goes out of scope.
TEST_F(Notifications, APlainObserverHasOneRegistrationPerNameAndTheFirstWins) {
    struct Listener {
        void remember(EngineRef* object) { seen = object; }
        void count() { ++counted; }
        EngineRef* seen = nullptr;
        int counted = 0;
    } listener;
    const auto object = makeManaged<Mortal>();
    center.addObserver(&listener, &Listener::remember, "a");
    center.addObserver(&listener, &Listener::count, "a");
    center.addObserver(&listener, &Listener::count, "b");

    center.postNotification("a", object);
    EXPECT_EQ(listener.seen, object);
    EXPECT_EQ(listener.counted, 0);

    center.removeObserver(&listener, "a");
    EXPECT_FALSE(center.hasObserver(&listener, "a"));
    center.postNotification("b");
    center.removeAllObservers(&listener);
    center.postNotification("b");
    EXPECT_EQ(listener.counted, 1);
}

TEST_F(Notifications, PostsNestAndKeepTheOrderOfRegistration) {
    const auto first = observe("outer", [&] {
        calls += '1';
        // The inner post runs to its end before this callback returns, so 2 is logged ahead of the
        // second outer observer's 3.
        center.postNotification("inner");
    });
    const auto second = observe("outer", log('3'));
    const auto nested = observe("inner", log('2'));
    center.postNotification("outer");
    EXPECT_EQ(calls, "123");
}

TEST_F(Notifications, ObserversAddedRemovedOrDestroyedDuringAPostMissIt) {
    AutoManagedPtr<Mortal> added, removed, destroyed;
    // It is registered first and so runs before the observers that it meddles with. The first post
    // reaches only the bystander, "b"; in the second, the late addition comes last, "ba", which
    // makes "bba".
    const auto meddler = observe("n", [&] {
        if (added) return;
        added = observe("n", log('a'));
        center.removeObserver(removed.get(), "n");
        destroyed = nullptr;
    });
    removed = observe("n", log('r'));
    destroyed = observe("n", log('d'));
    const auto bystander = observe("n", log('b'));

    center.postNotification("n");
    EXPECT_EQ(calls, "b");
    center.postNotification("n");
    EXPECT_EQ(calls, "bba");
}

// The callback drops the last outside references to both, yet logs '-' before either death. The
// post itself must hold them until the callback returns, and then lets go of the observer before
// the object.
TEST_F(Notifications, TheObserverAndTheObjectOutliveACallbackThatDropsThem) {
    auto object = makeManaged<Mortal>(log('o'));
    AutoManagedPtr<Mortal> observer = observe("n", [&] {
        center.removeAllObservers(observer.get());
        observer = object = nullptr;
        calls += '-';
    });
    observer->onDeath = log('x');
    center.postNotification("n", object);
    EXPECT_EQ(calls, "-xo");
}

TEST_F(Notifications, ACallbackMayHoldTheLastReferenceToAnotherObserver) {
    // Destroying the holder destroys its callback, which in turn destroys the held observer, so
    // one removal from the center starts another inside it.
    auto holder = observe("n", [held = observe("n", log('h'))] {});
    holder = nullptr;
    center.postNotification("n");
    EXPECT_EQ(calls, "");
}

TEST_F(Notifications, AWorkerPostsWhileObserversComeAndGo) {
    constexpr int kPosts = 5000;
    // A plain int is enough: the callback runs on the posting thread, and join() comes before the
    // read.
    int received = 0;
    const auto steady = observe("n", [&] { ++received; });
    std::jthread worker([&] {
        for (int i = 0; i < kPosts; ++i) center.postNotification("n");
    });
    for (int i = 0; i < kPosts; ++i) observe("n", [] {});
    worker.join();
    EXPECT_EQ(received, kPosts);
}

}  // namespace
