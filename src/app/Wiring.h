#pragma once

#include <memory>

class ApplicationShell;

/// Answers every interface through which a lower layer calls upward, for as long as it lives. The answers come from
/// whichever controllers and screens are current at that moment. GL thread only.
class Wiring {
public:
    explicit Wiring(ApplicationShell& application);
    ~Wiring();

private:
    struct Answers;

    std::unique_ptr<Answers> answers;
};
