/*
 * Tests the reference counting beneath the engine's objects: managed pointers, autorelease pools
 * and creation through init(). Deaths are observed through Mortal and through the global count of
 * live objects, which is compared with a value taken beforehand.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/CreateObject.h"
#include "support/Mortal.h"

namespace {

struct Fallible : EngineRef {
    bool init(bool succeeds) { return succeeds; }
};

TEST(Ownership, CreateAutoreleasesOnSuccessAndLeavesNothingOnFailure) {
    const std::size_t before = EngineRef::liveObjectCount();
    {
        AutoreleasePool pool;
        EXPECT_EQ(createObjectFunction<Fallible>(false), nullptr);
        EXPECT_NE(createObjectFunction<Fallible>(true), nullptr);
        // One object more, not two: the one whose init() failed is destroyed at once, without
        // waiting for the pool.
        EXPECT_EQ(EngineRef::liveObjectCount(), before + 1);
    }
    EXPECT_EQ(EngineRef::liveObjectCount(), before);
}

TEST(Ownership, AnObjectLivesUntilItsLastPointerLetsGo) {
    bool isDead = false;
    AutoManagedPtr<Mortal> first = makeManaged<Mortal>(isDead);
    // Assigning a pointer its own object must not release the last reference before taking the new
    // one.
    first = first.get();
    AutoManagedPtr<EngineRef> copy = first;
    const AutoManagedPtr<EngineRef> moved = std::move(copy);
    // The two references are first and moved; copy gave its own away.
    EXPECT_EQ(first->getReferenceCount(), 2);

    first = nullptr;
    EXPECT_FALSE(isDead);
    makeManaged<Mortal>(isDead).reset();
    EXPECT_TRUE(isDead);
}

TEST(Ownership, ADestructorSeesItsSuccessorAndMayHoldItsOwnObject) {
    auto holder = makeManaged<Mortal>();
    const auto successor = makeManaged<Mortal>();
    int deaths = 0;
    // The raw pointer is captured by value because holder already points to the successor when
    // this runs. The guard takes and drops a reference to an object whose count has reached zero,
    // which must not destroy it a second time.
    holder->onDeath = [&, dying = holder.get()] {
        const AutoManagedPtr<Mortal> guard = dying;
        EXPECT_FALSE(dying->tryRetain());
        EXPECT_EQ(holder, successor);
        ++deaths;
    };
    holder = successor;
    EXPECT_EQ(deaths, 1);
}

TEST(Ownership, DrainingTakesWhatDestructorsAutoreleaseButNotTheOuterPool) {
    bool isOuterDead = false;
    bool isLateDead = false;
    AutoreleasePool outer;
    makeAutoreleased<Mortal>(isOuterDead);

    AutoreleasePool inner;
    // The destructor autoreleases a new object while the pool is draining. The same drain must
    // pick it up, so it cannot stop at the objects present when it began.
    makeAutoreleased<Mortal>([&] { makeAutoreleased<Mortal>(isLateDead); });
    inner.drain();
    EXPECT_TRUE(isLateDead);
    EXPECT_FALSE(isOuterDead);
}

// The threads create no pool of their own, yet what they autorelease is gone once they have ended.
// The inner scope joins them, and then 200,000 pairs of retain and autorelease must have left the
// count at 1.
TEST(Ownership, ThreadsShareCountsButNotPools) {
    const auto shared = makeManaged<Mortal>();
    const std::size_t before = EngineRef::liveObjectCount();
    {
        std::vector<std::jthread> threads;
        threads.reserve(4);
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([&] {
                makeAutoreleased<Mortal>();
                for (int round = 0; round < 50'000; ++round) {
                    shared->retain();
                    shared->autorelease();
                }
            });
        }
    }
    EXPECT_EQ(shared->getReferenceCount(), 1);
    EXPECT_EQ(EngineRef::liveObjectCount(), before);
}

}  // namespace
