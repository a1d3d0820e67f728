#pragma once

#include <map>

#include "ui/screen/LuxLayer.h"
#include "ui/scroll/ScrollingScreen.h"

class ConversationProfile;
struct CharacterProfile;
struct EpisodeProfile;
struct SeasonProfile;

/// An announced episode or bonus conversation. It points into the design data, so it is not kept.
struct UpcomingData {
    /// The bonus conversation, or the episode's first chapter.
    const ConversationProfile* conversation = nullptr;
    /// Counted from 1, among the season's episodes or the character's bonus conversations.
    int number = 0;
    /// Null for an episode.
    const CharacterProfile* character = nullptr;
};

/// The coming-soon screen: a season's announced episodes and bonus conversations, in the order of their release.
/// GL thread only.
class UpcomingMenu : public ScrollingScreen<LuxLayer> {
public:
    /// Null for an unknown season.
    static UpcomingMenu* create(int seasonId) { return createObjectFunction<UpcomingMenu>(seasonId); }
    using LuxLayer::init;
    bool init(int seasonId);
    MenuType getType() const override { return MenuType::UpcomingMenu; }

protected:
    ScrollableLayer* scrolledList() const override { return upcomingScroller; }
    bool startsDragging(const EngineTouch* touch) override {
        return isTouchWithinNode(touch, layoutNode("scrollableArea"));
    }

private:
    /// By release time. Among equals, episodes come first.
    static std::multimap<double, UpcomingData> findUpcomingItems(const SeasonProfile& season);

    void setAppearance(const SeasonProfile& season);
    void topNotchSizeUpdate();
    /// Returns the height of all its cells.
    float fillList(const SeasonProfile& season);
    void generateEpisodeCell(const UpcomingData& item, const SeasonProfile& season);
    void generateBonusConversationCell(const UpcomingData& item);
    void setEpisodeThumb(const EpisodeProfile& episode);
    void setNpcThumb(const CharacterProfile& character);
    /// `centre` is in shares of the thumbnail's size.
    void addThumbPicture(const std::string& fileName, float scale, EngineVec2 centre);
    EngineNode* createClippingNodes();

    ScrollableLayer* upcomingScroller = nullptr;
};
