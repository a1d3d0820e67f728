#pragma once

#include <functional>
#include <utility>

#include "platform/base/EngineRef.h"

/// An engine object that says when it dies.
class Mortal : public EngineRef {
public:
    explicit Mortal(std::function<void()> onDeath = {}) : onDeath(std::move(onDeath)) {}
    explicit Mortal(bool& isDead) : onDeath([&isDead] { isDead = true; }) {}
    ~Mortal() override {
        if (onDeath) onDeath();
    }

    std::function<void()> onDeath;
};
