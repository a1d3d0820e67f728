/*
 * Runs particle systems for a known time and checks how many particles live, where they are and
 * what colour they have. Each system is described by a map that is written to a property list and
 * loaded from there, so the reading of descriptions is tested along with the motion. Expected
 * positions follow from plain kinematics, and time moves only through the player's wait() and
 * step().
 */
#include "RenderTest.h"
#include "platform/render/EngineParticleSystem.h"

namespace {

class Particles : public RenderTest {
protected:
    EngineParticleSystem* systemOf(EngineValueMap description) {
        // The file name is the same for every call, so a test that makes several systems depends
        // on each one being read from the newest contents.
        writeList("effect.plist", std::move(description));
        return EngineParticleSystem::create("effect.plist");
    }

    /// One still, white square of 20 points that lives for 2 seconds.
    EngineValueMap oneSquare() {
        writeImage("square.png", paint(4, 4, [](int, int) { return kWhite; }));
        return {{"texture", "square.png"}, {"maxParticles", 1}, {"burst", 1},
                {"duration", 0},           {"lifetime", 2},     {"startSize", 20}};
    }
};

TEST_F(Particles, EmitAtTheirRateForTheirDurationAndAgainAfterAReset) {
    // The rate is given as text on purpose to show that numbers in strings are read too.
    EngineParticleSystem* system = show(systemOf({{"maxParticles", 100}, {"lifetime", 2}, {"emissionRate", "30"}}));
    system->setDuration(1);
    player.wait(1.5f);
    // After one second at 30 a second emission stops, and at 1.5 seconds no particle has reached
    // its age of 2 yet. The limit of 100 plays no part.
    EXPECT_NEAR(system->getParticleCount(), 30, 1);
    EXPECT_FALSE(system->isActive());

    // This brings the time to 3.5 seconds, past the 3 at which the last particles die.
    player.wait(2);
    EXPECT_EQ(system->getParticleCount(), 0);

    system->resetSystem();
    player.wait(0.5f);
    EXPECT_NEAR(system->getParticleCount(), 15, 1);
}

TEST_F(Particles, FlyFallAndChangeColour) {
    EngineValueMap description = oneSquare();
    description.insert({{"angle", 0}, {"speed", 200}, {"gravity", EngineValueVector{0, -400}}});
    EngineParticleSystem* system = show(systemOf(description));
    system->setPosition(50, 300);
    system->setStartColor(EngineColor4F(kRed));
    system->setEndColor(EngineColor4F(kBlue));
    // The expected place matches one second of flight: 200 to the right at speed 200, and 400 / 2
    // = 200 down, from (50, 300) to (250, 100). That is half of the lifetime, so the colour is
    // midway between red and blue.
    player.step(61);

    look();
    EXPECT_THAT(at(250, 100), IsColor(128, 0, 128));
    // The square reaches 10 points from its centre, so 15 above it there must be nothing.
    EXPECT_THAT(at(250, 115), Is(kBlack));
}

TEST_F(Particles, FollowTheWorldTheParentOrTheEmitter) {
    // The parent later moves up by 100 and the emitter right by 200. A free particle stays at (50,
    // 50), a relative one follows only the parent, and a grouped one follows both.
    const std::pair<const char*, EngineVec2> cases[] = {
        {"free", {50, 50}}, {"relative", {50, 150}}, {"grouped", {250, 150}}};
    for (const auto& [type, expected] : cases) {
        EngineValueMap description = oneSquare();
        description["positionType"] = type;
        EngineParticleSystem* system = systemOf(description);
        EngineNode* parent = show(EngineNode::create());
        parent->addChild(system);
        system->setPosition(50, 50);
        // The particle has to be born before anything moves, or all three types would show it at
        // the same place.
        player.step();

        parent->setPositionY(100);
        system->setPositionX(250);
        EXPECT_THAT(player.pixel(expected), Is(kWhite)) << type;
        // Each system leaves the scene so that its square cannot be taken for that of the next
        // case.
        parent->removeFromParent();
    }
}

TEST_F(Particles, AnUnusableFileGivesNull) {
    allowMissingImages();
    files.write("damaged.plist", "<plist><dict><key>");
    EXPECT_EQ(EngineParticleSystem::create("damaged.plist"), nullptr);
    EXPECT_EQ(EngineParticleSystem::create("absent.plist"), nullptr);
    // From here the lists are readable but cannot be used: one lacks a lifetime, one asks for two
    // billion particles, and one names an image that does not exist.
    EXPECT_EQ(systemOf({{"maxParticles", 10}}), nullptr);
    EXPECT_EQ(systemOf({{"maxParticles", 2'000'000'000}, {"lifetime", 1}}), nullptr);
    EXPECT_EQ(systemOf({{"maxParticles", 10}, {"lifetime", 1}, {"texture", "absent.png"}}), nullptr);
}

TEST_F(Particles, AMovingEmitterLeavesATrailWithoutGaps) {
    EngineParticleSystem* trail = show(systemOf({{"maxParticles", 600},
                                                 {"lifetime", 0.5f},
                                                 {"additive", true},
                                                 {"startSize", 24},
                                                 {"endSize", 4},
                                                 {"startColor", EngineValueVector{1, 0.4f, 0.2f, 1}}}));
    for (int frame = 0; frame < 8; ++frame) {
        // The emitter jumps 50 points a frame while a particle is at most 24 across. Particles
        // born only where it stops would leave gaps of 26 points, so births must be spread along
        // the way.
        trail->setPosition(25 + 50.0f * float(frame), 200);
        player.step();
    }

    look("particle-trail");
    // Steps of 7 points are short enough to land several times in a gap of that size.
    for (int x = 30; x < 370; x += 7) EXPECT_GT(at(x, 200).r, 200) << x;
}

}  // namespace
