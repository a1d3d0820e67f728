/*
 * Calls fixture classes in a running virtual machine through the game's own bridge and checks that
 * arguments and results cross unharmed. Fixture methods either answer with something made from
 * their arguments or record the call, which takeCalls hands back. The tests also cover text
 * conversion, fallback values and calls from a thread that Java did not start.
 */
#include <thread>

#include "core/device/IosFunctions.h"
#include "core/publisher/PalvexController.h"
#include "jvm/JvmTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

using CallsToJava = JvmTest;

TEST_F(CallsToJava, CarryEveryTypeOfArgumentAndResult) {
    EXPECT_TRUE(IosFunctions::copyItem("a", "b"));
    EXPECT_FALSE(IosFunctions::copyItem("a", "a"));
    EXPECT_EQ(IosFunctions::formatNumberForLocale("de", 1250.5f), "de 1250.5");
    // A float would round this to 1,750,000,000, so the last digit shows that the time crosses in
    // full precision.
    EXPECT_EQ(IosFunctions::getLocalizedDateFullShort(1'750'000'001, "fr"), "fr 1750000001");
    // Order and empty names are kept.
    EXPECT_THAT(IosFunctions::getAllFilesInDirectory("few"), ElementsAre("b.plist", "", "a.plist"));
    EXPECT_EQ(IosFunctions::getAllFilesInDirectory("many").size(), 5000u);

    IosFunctions::showQuitGameDialog("Leave?", "Quit", "");
    PalvexController::logEvent("progress", "{}");
    EXPECT_THAT(takeCalls(), ElementsAre("showQuitGameDialog(Leave?, Quit, )", "logEvent(progress, {})"));
}

TEST_F(CallsToJava, KeepTextOutsideTheBasicPlaneAndMendBrokenText) {
    // Java can only upper-case the Deseret letter if it received it as one character.
    EXPECT_EQ(IosFunctions::toUppercase("é \U00010428 🌴"), "É \U00010400 🌴");
    // The length is given because the text holds a zero byte, which JNI's own modified UTF-8
    // writes as two bytes.
    EXPECT_EQ(IosFunctions::toUppercase(std::string("a\0b", 3)), std::string("A\0B", 3));
    // The byte FF never occurs in UTF-8, so it turns into the replacement character.
    EXPECT_EQ(IosFunctions::toUppercase("a\xFF"), "A\uFFFD");
    EXPECT_EQ(EngineJniBridge::call(JavaMethod<std::string()>(kProbeClass, "brokenText")), "a\uFFFDb");
}

TEST_F(CallsToJava, FallBackWhenJavaCannotAnswer) {
    EXPECT_EQ(IosFunctions::getBundleVersion(), "1.0") << "missing method";
    EXPECT_EQ(IosFunctions::getUniqueDeviceIdentifier(), "1") << "missing class";
    EXPECT_FALSE(IosFunctions::createDirectory("folder")) << "other signature";
    EXPECT_EQ(IosFunctions::generateUUID(), "") << "exception";
    EXPECT_EQ(IosFunctions::getSystemVersion(), "") << "null text";
    EXPECT_THAT(IosFunctions::getAllFilesInDirectory("none"), IsEmpty()) << "null array";
    // An exception left pending would spoil later JNI calls, so this one shows that it was
    // cleared.
    EXPECT_EQ(IosFunctions::toUppercase("still works"), "STILL WORKS");
}

TEST_F(CallsToJava, WorkFromAWorkerThreadWhichLeavesNothingBehind) {
    constexpr JavaMethod<int()> threadCount{kProbeClass, "threadCount"};
    const int threadsBefore = EngineJniBridge::call(threadCount).value();

    std::thread([&] {
        EXPECT_EQ(IosFunctions::toUppercase("\U00010428"), "\U00010400");
        // The second call finds the worker still attached, as one extra thread.
        EXPECT_EQ(EngineJniBridge::call(threadCount), threadsBefore + 1);

        ASSERT_TRUE(EngineJniBridge::call(JavaMethod<void(std::string)>(kProbeClass, "watch"), "an argument"));
        // The argument must be collectable while the worker is still attached, since local
        // references there would otherwise live until it detaches.
        EXPECT_EQ(EngineJniBridge::call(JavaMethod<bool()>(kProbeClass, "isWatchedTextFreed")), true);
    }).join();

    // The worker has to detach by the time it ends.
    EXPECT_EQ(EngineJniBridge::call(threadCount), threadsBefore);
}
