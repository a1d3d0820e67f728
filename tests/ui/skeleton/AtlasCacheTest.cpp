/*
 * Checks how the atlas cache counts references, shares textures and gives them back. Calls to
 * getAtlas and getAtlasFromImage each take a reference, disposeOfAtlas drops one, and fetchAtlas
 * only looks. The cache is static state shared by the tests, so the fixture empties it on
 * destruction. Nodes take part through the releaseAtlas hook, which the fixture forwards to the
 * cache.
 */
#include <gtest/gtest.h>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/EngineHooks.h"
#include "platform/render/EngineTextureCache.h"
#include "support/TestFigure.h"
#include "ui/skeleton/AtlasCache.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

namespace {

class AtlasCaching : public testing::Test, public EngineHooks {
protected:
    AtlasCaching() { EngineHooks::install(this); }
    ~AtlasCaching() override { AtlasCache::clearCache(); }
    void releaseAtlas(SkeletonAtlas* atlas) override { AtlasCache::disposeOfAtlas(atlas); }

    static bool isTextureCached(const std::string& path) {
        return EngineTextureCache::get().getTextureForKey(path) != nullptr;
    }

    AutoManagedPtr<VeskSkeletonAnimation> makeNode() const {
        auto node = makeManaged<VeskSkeletonAnimation>();
        node->init(figure.jsonPath(), path, 1);
        return node;
    }

    TestFigure figure;
    // Built from figure, so it must stay declared after it.
    const std::string path = figure.atlasPath();
};

TEST_F(AtlasCaching, TheLastReferenceTakesTheAtlasAndItsTextureAway) {
    // Disposing of a path that is not cached has to be harmless.
    AtlasCache::disposeOfAtlas(path);
    EXPECT_EQ(AtlasCache::fetchAtlas(path), nullptr);
    SkeletonAtlas* atlas = AtlasCache::getAtlas(path);
    const std::string page = atlas->getRegions()[0].texture->getPath();
    // An atlas path is accepted here too and yields the same object, which now has two references.
    // The first disposal below therefore leaves it cached and the second removes it.
    EXPECT_EQ(AtlasCache::getAtlasFromImage(path), atlas);

    AtlasCache::disposeOfAtlas(path);
    EXPECT_EQ(AtlasCache::fetchAtlas(path), atlas);
    EXPECT_TRUE(isTextureCached(page));

    AtlasCache::disposeOfAtlas(atlas);
    EXPECT_EQ(AtlasCache::fetchAtlas(path), nullptr);
    EXPECT_FALSE(isTextureCached(page));
}

TEST_F(AtlasCaching, AnImageOfAnyPathLengthGetsOneRegionThatCoversIt) {
    const std::string image = figure.paint(std::string(200, 'n') + ".png", EngineColor4B::WHITE);
    const SkeletonAtlas* atlas = AtlasCache::getAtlasFromImage(image);

    ASSERT_TRUE(atlas && atlas->findRegion(image));
    EXPECT_EQ(atlas->findRegion(image)->fullSize, EngineSize(8, 4));
    // The far corner of the region maps to the far corner of the texture, so the region spans the
    // whole 8 by 4 image.
    EXPECT_EQ(atlas->findRegion(image)->textureCoordinate({1, 1}), EngineVec2(1, 1));
    AtlasCache::disposeOfAtlas(image);
    EXPECT_FALSE(isTextureCached(image));
    EXPECT_EQ(AtlasCache::getAtlasFromImage("absent.png"), nullptr);
    EXPECT_EQ(AtlasCache::getAtlas("absent.atlas"), nullptr);
}

TEST_F(AtlasCaching, AnAtlasLoadedAgainWhileItsPictureIsStillDrawnSharesThatPicture) {
    const std::string image = figure.paint("shown.png", EngineColor4B::WHITE);
    // What earlier tests let go of goes first.
    AutoreleasePool::current().drain();
    const std::size_t objects = EngineRef::liveObjectCount();
    {
        // This pointer keeps the texture alive after the cache has let go of it. The inner scope
        // ends its hold before the objects are counted again.
        const AutoManagedPtr<EngineTexture> shown = AtlasCache::getAtlasFromImage(image)->findRegion(image)->texture;
        AtlasCache::disposeOfAtlas(image);
        EXPECT_FALSE(isTextureCached(image));
        EXPECT_EQ(AtlasCache::getAtlasFromImage(image)->findRegion(image)->texture, shown);
        AtlasCache::disposeOfAtlas(image);
    }

    // Once nothing draws it, nothing keeps it.
    AutoreleasePool::current().drain();
    EXPECT_EQ(EngineRef::liveObjectCount(), objects);
}

TEST_F(AtlasCaching, NodesKeepTheirAtlasUntilTheLastOfThemDies) {
    auto first = makeNode();
    auto second = makeNode();

    first.reset();
    EXPECT_NE(AtlasCache::fetchAtlas(path), nullptr);
    second.reset();
    EXPECT_EQ(AtlasCache::fetchAtlas(path), nullptr);
}

TEST_F(AtlasCaching, ANodeFromBeforeAClearingGivesNothingBack) {
    auto old = makeNode();
    AtlasCache::clearCache();
    const auto fresh = makeNode();
    // The old node's atlas went with the clearing. If its death were counted against the new entry
    // for the same path, the fresh node's single reference would be used up.
    old.reset();

    EXPECT_NE(AtlasCache::fetchAtlas(path), nullptr);
}

}  // namespace
