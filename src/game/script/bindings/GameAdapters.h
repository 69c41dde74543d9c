#pragma once

#include "base/Localization.h"
#include "base/LogUtil.h"
#include "game/custom_controls/ClipPanel.h"
#include "game/effects/FlyCoinParticle.h"
#include "game/effects/MovieClipParticle.h"
#include "game/modules/in_game/PanelBg.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/mini_game/MiniGameMgr.h"
#include "game/modules/mini_game/PanelMiniGame.h"
#include "game/modules/msg_box/MsgBoxBonusGameAward.h"
#include "game/modules/msg_box/MsgBoxBonusGameStart.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/in_game/PanelFrontBg.h"
#include "game/modules/slot/in_game/PanelLines.h"
#include "game/modules/slot/in_game/PanelRoller.h"
#include "game/modules/slot/in_game/RollIcon.h"
#include "game/script/ScriptObjects.h"
#include "game/script/bindings/ContainerAdapters.h"
#include "game/script/bindings/ValueTypes.h"
#include "game/script/bindings/WindowAdapters.h"
#include "game/sound/SoundMgr.h"

/// The game's own classes, where scripts know them otherwise than the game does.
namespace script {

inline void logLine(Text line)
{
    LogUtil::info("%s", line);
}

inline void setAddCoinsForDisplay(HandlerRole* self, int64_t amount)
{
    self->setAddCoinsForDisplay(amount, true);
}

inline void show(MsgBoxBase* self, Function listener)
{
    self->show(listener.keep());
}

inline void initIcons(PanelRoller* self, int32_t themeId, int32_t count, const vector_int_* rollingIds,
                      const vector_int_* resetIds, lua_State* lua)
{
    checkRange(lua, count, SlotGrid::kGemIcon);
    self->initIcons(themeId, count, rollingIds, resetIds);
}

inline void initIcons(PanelRoller* self, int32_t themeId, int32_t count, lua_State* lua)
{
    initIcons(self, themeId, count, nullptr, nullptr, lua);
}

inline void reset(PanelLines* self, int32_t themeId, int32_t lineCount, bool leftSide)
{
    self->reset(themeId, lineCount, leftSide, 1.0f);
}

inline PanelBg* newPanelBg(IWindow* parent)
{
    auto* panel = ScriptObjects::current().make<PanelBg>();
    if (parent)
        parent->addChild(panel);
    return panel;
}

/// A theme is loaded into the shared panel, whichever one was asked.
inline Panel* getBackBgTemplate(const PanelBg*)
{
    return PanelBg::hasInstance() ? PanelBg::getInstance().getBackBgTemplate() : nullptr;
}

inline void setClipRect(ClipPanel* self, bool enabled, const Rectangle& clip)
{
    self->setClipRect(enabled ? std::optional(clip.rect()) : std::nullopt);
}

/// Takes no track from an owner that keeps a pointer to it, as `addChild` does not.
inline bool replaceParticleTrack(PanelFrontBg* self, Panel* track)
{
    return track && mayTake(*track) && self->replaceParticleTrack(track);
}

inline FlyCoinParticle* newFlyCoins(Point from, Point to, int64_t amount, IWindow* host)
{
    return ScriptObjects::current().keep(FlyCoinParticle::create(from, to, amount, host));
}

/// Nil for a file that is not the game's.
inline MovieClipParticle* newMovieClip(Text file, float lifetime)
{
    return isContentPath(file) ? ScriptObjects::current().keep(MovieClipParticle::create(file, lifetime)) : nullptr;
}

/// Without its picture when that is not the game's.
inline void setupUi(MsgBoxBonusGameStart* self, Text welcome, Text description, Text picture)
{
    self->setupUi(welcome, description, isContentPath(picture) ? picture : "");
}

inline void playBgmByFile(SoundMgr* self, Text file, bool loop)
{
    if (isContentPath(file))
        self->playBgmByFile(file, loop);
}

/// 0, the id of no effect, for a file that is not the game's.
inline uint32_t playSfxByFile(SoundMgr* self, Text file, bool loop)
{
    return isContentPath(file) ? self->playSfxByFile(file, loop) : 0;
}

}  // namespace script
