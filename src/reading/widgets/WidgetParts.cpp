/*
 * Builds portraits by clipping a figure twice, names icon files, writes money for the applied
 * language, ties delayed work to a node and finds world positions. The functions keep no state of
 * their own and do not call each other, so each can be used alone. What they create belongs to the
 * node that is passed in.
 */
#include "reading/widgets/WidgetParts.h"

#include "core/device/IosFunctions.h"
#include "model/localization/LocalizationController.h"
#include "platform/actions/Actions.h"
#include "platform/render/EngineClippingNode.h"
#include "platform/render/EngineSprite.h"
#include "story/pictures/ContentController.h"
#include "ui/nodes/LabelLayout.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/screen/LuxLayer.h"

void addPortrait(EngineNode& frame, EngineNode* mask, int characterId, int seasonId, const PortraitFraming& framing) {
    const float scale = LuxLayer::ipadRetinaScaleFactor;
    const EngineSize size = frame.getContentSize();
    const EngineVec2 centre{size.width / 2, size.height / 2};

    // The mask cuts only where it is opaque, so past its edges nothing would hide the picture.
    // This outer rectangle stops the figure at the frame.
    EngineClippingNode* box = EngineClippingNode::createWithRect({{}, size});
    box->setCascadeOpacityEnabled(true);
    frame.addChild(box);

    mask->setAnchorPoint({0.5f, 0.5f});
    mask->setPosition(centre.x + framing.maskShift * scale, centre.y);
    EngineClippingNode* shape = createClippedNode(box, mask, 0, true);
    shape->setCascadeOpacityEnabled(true);

    EngineSprite* picture = ContentController::get()->getProfilePicture(characterId, seasonId);
    picture->setScale(framing.scale * scale);
    // The anchor is the point that lands on the centre and that scaling leaves in place: with a
    // focus of 0.8, the spot at 80% of the figure's height stays in the frame's middle at whatever
    // scale.
    picture->setAnchorPoint({0.5f, framing.focus});
    picture->setPosition(centre);
    shape->addChild(picture, 1);
}

std::string personalityIconName(PersonalityType type, const char* suffix) {
    // File numbers start at 1 and enum values at 0, so value 0 with the suffix "_on" gives
    // "bar_pc_icon_1_on.png".
    return "bar_pc_icon_" + std::to_string(static_cast<int>(type) + 1) + suffix + ".png";
}

std::string formatMoney(int amount) {
    const std::string language = LocalizationController::get()->getAppliedLanguageCode();
    // The pattern is translated apart from the number, so a language can move the sign as well as
    // change the separators.
    return translateAndReplace("$ [INDEX]", "[INDEX]",
                               IosFunctions::formatNumberForLocale(language, static_cast<float>(amount)));
}

void runLater(EngineNode& node, float seconds, std::function<void()> work) {
    node.runAction(EngineSequence::create(EngineDelayTime::create(seconds), CallLambda::create(std::move(work))));
}

EngineVec2 worldPositionOf(const EngineNode& node) {
    // A node's position is in its parent's space, so the parent converts it. Without a parent it
    // is returned as it stands.
    return node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition()) : node.getPosition();
}
