#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Color.h"
#include "support/TemporaryFolder.h"

struct SkeletonData;

/// A small skeleton with its atlas, on disk, whose numbers are easy to follow by hand: a grey body with an undressed
/// "shirt", and an arm that points up, with a weighted mesh for a sleeve and a four-coloured badge on its hand.
class TestFigure {
public:
    using Painter = std::function<EngineColor4B(int x, int y)>;

    static const std::string json;

    TestFigure();

    std::string jsonPath() const { return folder.path("figure.json"); }
    std::string atlasPath() const { return folder.path("figure.atlas"); }
    std::shared_ptr<const SkeletonData> read(float scale = 1) const;

    /// Each writes a file beside the figure's and gives its path.
    std::string write(const std::string& name, const std::string& text) const { return folder.write(name, text); }
    std::string paint(const std::string& name, int width, int height, const Painter& painter) const;
    std::string paint(const std::string& name, EngineColor4B color) const;

private:
    TemporaryFolder folder;
};
