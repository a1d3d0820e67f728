/// A particle file: the property list of an emitter, which then runs for a while and is drawn.

#include "FuzzSupport.h"
#include "platform/render/EngineParticleSystem.h"

namespace {

constexpr int kSteps = 8;
constexpr float kStepSeconds = 0.25f;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const EngineInput engineInput;
    EngineParticleSystem* particles = EngineParticleSystem::create();
    if (!particles->initWithFile(writeInput(textOf(data, size), "particles.plist"))) return 0;
    for (int step = 0; step < kSteps; ++step) particles->update(kStepSeconds);
    showForAFrame(particles);
    return 0;
}
