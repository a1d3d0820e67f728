#pragma once

#include <vector>

#include "ui/screen/LuxLayer.h"

struct SeasonProfile;

/// The episodes of one season as a column of cells, with a divider before those of the reunion. It is as high as they
/// are; the season browser scrolls it. GL thread only.
class EpisodesListMenu : public LuxLayer {
public:
    static EpisodesListMenu* create() { return createObjectFunction<EpisodesListMenu>(); }
    using LuxLayer::init;
    bool init() override;
    MenuType getType() const override { return MenuType::EpisodesListMenu; }

    void changeToSeason(int seasonId);

private:
    void createCells(const SeasonProfile& season);
    LuxLayer& addCell(const std::string& layoutFile);
    void stackCells();
    static void setCellAppeareance(LuxLayer& cell, int episodeIndex, const SeasonProfile& season, bool afterReunion);

    /// From top to bottom.
    std::vector<LuxLayer*> episodeCells;
};
