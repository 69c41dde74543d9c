#pragma once

#include "engine/Files.h"
#include "game/custom_controls/PanelMaskParticle.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/role/HandlerRole.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/GameDefine.h"
#include "support/Paths.h"
#include "support/UiTest.h"
#include "ui/ParticleScreen.h"
#include "ui/timeline/RootTimeLine.h"

/// A running UI with sound, the slot machines' packages and grid, and a window of 200 x 100 in the middle of the
/// screen.
class EffectsTest : public UiTest {
public:
    EffectsTest()
    {
        for (const char* package : {"movie_clips_slot.zip", "particles_slot.zip"})
            engine::Files::getInstance().mountZip(contentDirectory() / "cdn/packages" / package);
        GameSettingMgr::getInstance().initialize();
        SoundMgr::getInstance().initialize();
        GameDefine::initialize("config/line_offset.xml");
        for (int reel = 0; reel < GameDefine::NUM_ROLLERS; ++reel) {
            for (int row = 0; row < GameDefine::NUM_VISIBLE_ROW; ++row)
                GameDefine::setIconPoint(row, reel, {320.f + 160.f * reel, 520.f - 160.f * row});
        }
        RootTimeLine::getInstance().begin();
        // An earlier test in the process may have left money on its way to the top bar.
        HandlerRole::getInstance().reset();
        window->setPosition(540, 310);
        window->setSize(200, 100);
    }
    ~EffectsTest() override { SoundMgr::getInstance().terminate(); }

    static TimeLine* run(engine::Ref<TimeLine> flow) { return RootTimeLine::getInstance().addSubTimeLine(flow); }

    PanelMaskParticle* addMask(IWindow& parent) const
    {
        auto* mask = parent.createChild<PanelMaskParticle>();
        auto* dimming = mask->createChild<Panel>();
        dimming->setId("m_PanelMask");
        dimming->setSize(screen->getSize());
        mask->postAttachedFromXml();
        mask->setMaskVisible(false);
        return mask;
    }

    Panel* window = screen->createChild<Panel>();
};
