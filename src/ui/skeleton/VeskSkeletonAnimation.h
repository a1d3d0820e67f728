#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/SkeletonAnimationNode.h"

/// The game's skeleton node, under every character and animated prop. Skeleton files are read once and shared, atlases
/// come from the `AtlasCache`, and slots can be dressed with other pictures, recoloured and faded. An unknown slot
/// name or index is harmless everywhere. GL thread only.
class VeskSkeletonAnimation : public SkeletonAnimationNode {
public:
    struct SlotDescription {
        std::string slotName;
        std::string attachmentName;
        std::string imagePath;
    };

    /// Never null: unreadable files give a node that draws nothing. `scale` counts only at a skeleton file's first
    /// read.
    static VeskSkeletonAnimation* createWithCache(const std::string& skeletonJsonPath, const std::string& atlasPath,
                                                  float scale = 1);
    using SkeletonAnimationNode::init;
    bool init(const std::string& skeletonJsonPath, const std::string& atlasPath, float scale);
    /// Reads a skeleton file before its first node needs it, with the atlas that node will use. The cache shares it
    /// only while the caller holds it, until a node takes it up: from then on it is kept.
    static std::shared_ptr<const SkeletonData> readSkeletonFile(const std::string& skeletonJsonPath,
                                                                const SkeletonAtlas* atlas, float scale = 1);
    /// Whether the file's data is in memory, kept or held by a reader ahead.
    static bool isSkeletonFileRead(const std::string& skeletonJsonPath);
    /// Forgets the skeleton data read so far, whose pictures came from atlases that are given up: what is made
    /// afterwards reads its file again with the atlas of its time. Nodes keep the data they were made with.
    static void forgetSkeletonFiles();
    /// Poses the skeleton at once, so that the first frame is right.
    void initialSkeletonUpdate() { update(0); }

    // Animation. The queries and the listeners are about the current entry of track 0.

    bool runAnimation(const std::string& name, bool loop, int track = 0, float mixDuration = 0);
    using SkeletonAnimationNode::addAnimation;
    bool addAnimation(const std::string& name, bool loop, int track = 0);
    /// Clears track 0 and returns bones, slots and draw order to the setup pose.
    bool stopAnimation();
    float getAnimationDuration() const;
    bool isAnimationCompleted() const;
    std::string getCurrentAnimation() const;
    std::string getFirstAnimation() const;
    /// A listener that is added while the track is empty is ignored.
    void addEventListener(SkeletonTrackEntry::EventListener listener);
    void addAnimationCompletedListener(SkeletonTrackEntry::Listener listener);
    void addAnimationEndListener(SkeletonTrackEntry::Listener listener);

    // Mirroring and slots

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlipX() const { return flipX; }
    bool isFlipY() const { return flipY; }

    SkeletonSlot* getSlotByName(std::string_view slotName) { return getSkeleton().findSlot(slotName); }
    void setSlotColor(int slotIndex, uint8_t red, uint8_t green, uint8_t blue);
    void setSlotAlfa(int slotIndex, uint8_t alpha);
    /// First stops the action that bears the tag; a fade that is stopped never calls back.
    void animateSlotFadeTo(float duration, int slotIndex, uint8_t alpha, std::function<void()> callback, int actionTag);
    void setCustomGLStateForSlot(int slotIndex, EngineShaderProgramState* programState);
    void setCustomGLStateForSlot(std::string_view slotName, EngineShaderProgramState* programState);

    // Rectangles, moved by the node's position but not scaled or turned with it.

    /// The bounds that the skeleton file states.
    EngineRect getActiveRect() const;
    /// Around the slot's region, or the one named like the slot while it is empty. A mesh gives the zero rectangle.
    EngineRect getRectForSlot(std::string_view slotName);
    EngineRect computeRegionRect(const SkeletonRegionAttachment& attachment, const SkeletonBone& bone) const;
    EngineVec2 getCenterForSlot(std::string_view slotName) { return getRectForSlot(slotName).center(); }

    // Dressing. A new picture takes the place and shape of the attachment that it replaces, so one must be there.

    const SkeletonAttachment* getAttachmentRenderedInSlot(std::string_view slotName);
    /// What was shown also leaves the additional skin, which would otherwise keep its texture alive.
    void removeAttachment(std::string_view slotName);
    void removeAllAttachments();
    void setNewAttachment(SkeletonAttachmentPtr attachment, std::string_view slotName);
    /// Stores the picture in `skin`; it shows at once only if that is the skeleton's skin. `otherName` is not used.
    void setNewAttachment(const SkeletonAtlasRegion* region, std::string_view slotName, std::string_view attachmentName,
                          std::string_view otherName, SkeletonSkin* skin);
    /// The attachment bears the slot's name.
    void setNewAttachmentByBone(const SkeletonAtlasRegion* region, std::string_view slotName,
                                std::string_view otherName, SkeletonSkin* skin);
    /// Without a skin, the picture goes into the node's additional skin and shows at once.
    void setNewAttachmentByName(const SkeletonAtlasRegion* region, std::string_view attachmentName,
                                std::string_view slotName, SkeletonSkin* skin = nullptr);

    static std::shared_ptr<SkeletonRegionAttachment> createRegionAttachment(const SkeletonAtlasRegion& region,
                                                                            const SkeletonRegionAttachment& model);
    static std::shared_ptr<SkeletonMeshAttachment> createMeshAttachment(const SkeletonAtlasRegion& region,
                                                                        const SkeletonMeshAttachment& model);

    /// False, with nothing changed, when the image cannot be loaded.
    bool loadImage(const std::string& imagePath, std::string_view slotName, std::string_view attachmentName,
                   SkeletonSkin* skin = nullptr);
    /// Both replace the whole additional skin. False when an image failed; the others are still put on.
    bool loadImageToSkin(const std::string& imagePath, const std::string& slotName, const std::string& attachmentName);
    bool loadImagesToSkin(const std::vector<SlotDescription>& descriptions);

    /// The atlas region that the attachment draws; null for a placeholder and for null.
    static const SkeletonAtlasRegion* getRenderingTargetForAttachment(const SkeletonAttachment* attachment);
    /// The file name of its texture, without the folder; empty when it has none.
    static std::string getRenderedTextureNameForAttachment(const SkeletonAttachment* attachment);

private:
    void mirror(EngineVec2 factors);
    void takeOff(SkeletonSlot& slot);
    void wearAdditionalSkin(std::shared_ptr<SkeletonSkin> skin);

    bool flipX = false;
    bool flipY = false;
    std::shared_ptr<SkeletonSkin> additionalSkin;
};
