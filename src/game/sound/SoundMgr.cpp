/*
 * Turns requests by sound type into calls on the one SoundAdaptor. A type is looked up in the
 * current theme's list, or in the base list when that theme has none loaded, and the file found
 * there goes to the player. m_music remembers the chosen music even while music is switched off,
 * so a settings change or a resume can start it again. Scene changes choose the music through
 * playDefaultBgm(), and window events reach playSfx() through m_windowSounds. initialize() has to
 * succeed first: until then both switches are false and nothing is played.
 */
#include "game/sound/SoundMgr.h"

#include "base/LogUtil.h"
#include "base/MissingContent.h"
#include "game/loader/ThemePackages.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/in_game/PanelSlotGame.h"
#include "game/scene/SceneMgr.h"
#include "game/sound/SoundAdaptor.h"
#include "ui/IWindow.h"
#include "ui/UiEvents.h"

#include <array>

namespace {

constexpr float kMusicVolume = 1.0f;
constexpr float kEffectsVolume = 0.6f;
constexpr float kUpdateInterval = 0.021f;
constexpr int32_t kBuiltInThemeResId = 1;

SoundAdaptor& player()
{
    return SoundAdaptor::getInstance();
}

const char* slotMusicType()
{
    // The instance check comes first, so the panel is questioned only when there is one. Without a
    // panel, or with its reels at rest, the idle music applies.
    if (!PanelSlotGame::hasInstance() || !PanelSlotGame::getInstance().isRolling())
        return SoundConfig::BGM_INGAME_IDDLE;
    return PanelSlotGame::getInstance().isAuto() ? SoundConfig::BGM_INGAME_FREE_SPIN : SoundConfig::BGM_INGAME_SPIN;
}

const char* defaultMusicType(SCENE_IDS scene)
{
    switch (scene) {
    case SCENE_IDS::LOADING: return SoundConfig::BGM_LOADING;
    case SCENE_IDS::LOBBY: return SoundConfig::BGM_LOBBY;
    case SCENE_IDS::ROOM:
    case SCENE_IDS::GAME: return SoundConfig::BGM_ROOM;
    case SCENE_IDS::SLOT_GAME: return slotMusicType();
    default: return SoundConfig::SFX_NULL;
    }
}

}  // namespace

SoundMgr& SoundMgr::getInstance()
{
    static SoundMgr instance;
    return instance;
}

// The base list is read before the theme list, which is given a pointer to it. A failed base read
// returns early, with no events registered, no update timer and both switches still off.
bool SoundMgr::initialize()
{
    player().initialize();
    player().setBackgroundMusicVolume(kMusicVolume);
    player().setEffectsVolume(kEffectsVolume);
    if (!m_baseConfig.readConfigFromFile("base_sound"))
        return false;
    loadThemeResConfig(kBuiltInThemeResId);

    GameSettingMgr& settings = GameSettingMgr::getInstance();
    // The switches are copied here and refreshed only by onSettingChanged(), so playing a sound
    // needs no settings lookup.
    m_musicOn = settings.getBool(GAME_SETTING::MUSIC);
    m_effectsOn = settings.getBool(GAME_SETTING::SFX);
    settings.registerEvent(GameSettingMgrEvent::SETTING_CHANGED, this, &SoundMgr::onSettingChanged);
    SceneMgr::getInstance().registerEvent(SceneMgrEvent::SCENE_TRANSITION_END, this, &SoundMgr::onSceneTransitionEnd);
    m_updateId = engine::Scheduler::getInstance().callEvery(kUpdateInterval, [](float) { player().update(); });
    return true;
}

void SoundMgr::terminate()
{
    // The timer goes first, because its callback updates the player that the next line ends.
    engine::Scheduler::getInstance().cancel(m_updateId);
    player().end();
    // The music ended with the player: the next run in the process starts its own, though it may be the same.
    m_music = {};
}

void SoundMgr::suspend()
{
    player().suspend();
}

void SoundMgr::resume()
{
    player().resume();
    // m_music was left alone by suspend(), so the same music starts again here, provided that
    // music is on.
    playBgm();
}

uint32_t SoundMgr::playSfx(std::string_view type, bool keep)
{
    // The lookup comes before the switch is tested, so a missing sound is reported even while
    // effects are off.
    const SoundInfo* sound = requireSound(type);
    if (!m_effectsOn || !sound)
        return 0;
    LogUtil::debug("sound %s %s loop %d", type, sound->file, int{sound->loop});
    const uint32_t id = playSfxByFile(sound->file, sound->loop);
    // Ids are collected in a multimap, so one type can have several kept effects at a time. An id
    // of 0 means that nothing started and is not stored.
    if (keep && id != 0)
        m_keptEffects.emplace(type, id);
    return id;
}

uint32_t SoundMgr::playSfxByFile(const std::string& file, bool loop)
{
    if (!m_effectsOn || file.empty())
        return 0;
    LogUtil::debug("sound %s", file);
    return player().playEffect(file, loop);
}

void SoundMgr::stopSfx(uint32_t effectId)
{
    player().stopEffect(effectId);
}

void SoundMgr::stopSfx(std::string_view type)
{
    // Every effect kept under this type is stopped, then the whole group is forgotten. For a type
    // with no kept effects the range is empty and nothing happens.
    const auto [first, last] = m_keptEffects.equal_range(type);
    for (auto kept = first; kept != last; ++kept)
        stopSfx(kept->second);
    m_keptEffects.erase(first, last);
}

void SoundMgr::stopAllSfx()
{
    // All effects are about to stop, so the kept ids would refer to nothing still playing.
    m_keptEffects.clear();
    player().stopAllEffects();
}

const char* SoundMgr::getHighrateSfx(uint32_t iconId)
{
    constexpr uint32_t kFirstHighIcon = 6;
    static constexpr std::array kSounds{SoundConfig::SFX_WIN_HIGH_CARD_1, SoundConfig::SFX_WIN_HIGH_CARD_2,
                                        SoundConfig::SFX_WIN_HIGH_CARD_3, SoundConfig::SFX_WIN_HIGH_CARD_4,
                                        SoundConfig::SFX_WIN_HIGH_CARD_5};
    // The range test guards the array index. Icon 6 gives index 0 and icon 10 gives index 4; icon
    // 5 and icon 11 fail the test and get SFX_NULL.
    const bool isHigh = iconId >= kFirstHighIcon && iconId < kFirstHighIcon + kSounds.size();
    return isHigh ? kSounds[iconId - kFirstHighIcon] : SoundConfig::SFX_NULL;
}

void SoundMgr::playBgm()
{
    // An empty file stands for silence, which is how a type without a definition arrives here.
    if (!m_musicOn || m_music.file.empty())
        return;
    LogUtil::debug("play bgm %s", m_music.file);
    player().playBackgroundMusic(m_music.file, m_music.loop);
}

// m_music keeps its value, so playBgm() can start the same music again when the player switches
// music back on.
void SoundMgr::stopBgm()
{
    player().stopBackgroundMusic(false);
}

void SoundMgr::playBgmByFile(const std::string& file, bool loop)
{
    Music music{file, loop};
    // File and loop flag both count, so the same file with another loop flag is a change and
    // starts over. The choice is recorded even with music off.
    if (music == m_music)
        return;
    stopBgm();
    // playBgm() reads m_music, so the new value has to be in place before the call. With an empty
    // file the old music stops and nothing replaces it.
    m_music = std::move(music);
    playBgm();
}

void SoundMgr::playDefaultBgm()
{
    const SCENE_IDS scene = SceneMgr::getInstance().getCurrSceneId();
    // A mini game leaves the current music as it is.
    if (scene == SCENE_IDS::MINI_GAME)
        return;
    const std::string_view type = defaultMusicType(scene);
    if (const SoundInfo* sound = getSoundInfo(type); sound && type == SoundConfig::BGM_ROOM)
        LogUtil::debug("soundmgr file = %s, themeresid = %d", sound->file, sound->themeId);
    playSpecialBgm(type);
}

void SoundMgr::playSpecialBgm(std::string_view type)
{
    if (const SoundInfo* sound = requireSound(type))
        playBgmByFile(sound->file, sound->loop);
    else
        playBgmByFile({}, true);
}

bool SoundMgr::registerUiSfxEvent(std::string_view eventId, IWindow* window, std::string_view type)
{
    // try_emplace never overwrites, so a window keeps its first sound and a second registration is
    // refused before any handler is added.
    if (!window || !m_windowSounds.try_emplace(window, type).second)
        return false;
    window->registerEvent(eventId, this, &SoundMgr::onTriggerUi);
    // A later window may get this one's address.
    window->registerEvent(WindowEvent::WINDOW_DESTROYED, this, &SoundMgr::onWindowDestroyed);
    return true;
}

bool SoundMgr::unRegisterUiSfxEvent(IWindow* window)
{
    // The window is touched only after the map has confirmed it. A null or unregistered window is
    // not in the map and returns false.
    if (m_windowSounds.erase(window) == 0)
        return false;
    window->unregisterEvent(this);
    return true;
}

void SoundMgr::loadThemeResConfig(int32_t themeResId)
{
    // A theme's list is read once. A failed read stores nothing, so a later call for the same
    // theme tries again.
    if (m_themeConfigs.contains(themeResId))
        return;
    const std::string folder = ThemePackages::sound(themeResId);
    LogUtil::debug("soundmgr strConfigFile = %s/SoundConfig.xml", folder);
    if (SoundConfig config(themeResId, &m_baseConfig); config.readConfigFromFile(folder))
        m_themeConfigs.emplace(themeResId, std::move(config));
}

void SoundMgr::initSlotBaseSound()
{
    // The flag is set only by a successful read, so a call made too early can be repeated.
    if (!m_slotBaseLoaded)
        m_slotBaseLoaded = m_baseConfig.readConfigFromFile("base_sound_slot");
}

const SoundInfo* SoundMgr::getSoundInfo(std::string_view type) const
{
    // Lists are stored by resource id, not theme id, so the current theme's id is translated
    // first.
    return getSoundInfo(type, HandlerLobby::getInstance().getThemeResId(getCurrThemeId()));
}

const SoundInfo* SoundMgr::getSoundInfo(std::string_view type, int32_t themeResId) const
{
    const auto theme = m_themeConfigs.find(themeResId);
    // Both choices name existing objects, so the lookup runs on the stored list itself and not on
    // a copy.
    return (theme != m_themeConfigs.end() ? theme->second : m_baseConfig).getSoundInfo(type);
}

int32_t SoundMgr::getCurrThemeId() const
{
    // Entering a room already counts as being in it, so the room's sounds apply before the entry
    // is complete. The room also takes precedence over a slot theme.
    if (const HandlerRoom& room = HandlerRoom::getInstance(); room.isInBingoRoom() || room.isEnteringRoom())
        return room.getCurrRoomId();
    return HandlerTheme::getInstance().getCurrThemeId();
}

const SoundInfo* SoundMgr::requireSound(std::string_view type) const
{
    const SoundInfo* sound = getSoundInfo(type);
    // An empty type and SFX_NULL ask for silence on purpose, so they are not reported as missing.
    if (!sound && !type.empty() && type != SoundConfig::SFX_NULL)
        MissingContent::report("sound", type);
    return sound;
}

void SoundMgr::onSceneTransitionEnd(SceneMgrEvent& event)
{
    // Opening the event centre keeps the music of the scene before it.
    if (event.sceneId != SCENE_IDS::EVENT_CENTER)
        playDefaultBgm();
}

void SoundMgr::onSettingChanged(GameSettingMgrEvent& event)
{
    const GameSettingMgr& settings = GameSettingMgr::getInstance();
    // For effects only the flag changes, and the next request reads it. Music has to be started or
    // stopped at once.
    if (event.setting == GAME_SETTING::SFX) {
        m_effectsOn = settings.getBool(GAME_SETTING::SFX);
    } else if (event.setting == GAME_SETTING::MUSIC) {
        m_musicOn = settings.getBool(GAME_SETTING::MUSIC);
        m_musicOn ? playBgm() : stopBgm();
    }
}

void SoundMgr::onTriggerUi(IEvent& event)
{
    if (const auto found = m_windowSounds.find(event.getEventDispatcher()); found != m_windowSounds.end())
        playSfx(found->second);
}

void SoundMgr::onWindowDestroyed(IEvent& event)
{
    // The address serves only as a key here; the window being destroyed is not used.
    m_windowSounds.erase(event.getEventDispatcher());
}
