#pragma once

#include "base/IEventDispatcher.h"
#include "engine/Scheduler.h"
#include "game/sound/SoundConfig.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class GameSettingMgrEvent;
class IWindow;
class SceneMgrEvent;

/// All of the game's sound, asked for by sound type (see SoundConfig). The music follows the scene by itself, and
/// everything follows the player's music and effect switches.
class SoundMgr : public IEventDispatcher {
public:
    static SoundMgr& getInstance();

    /// False when the base sound list cannot be read.
    bool initialize();
    void terminate();
    /// The application goes to the background, or comes back.
    void suspend();
    void resume();

    /// The effect's id, or 0 when nothing plays. With `keep`, stopSfx(type) can stop it later.
    uint32_t playSfx(std::string_view type, bool keep = false);
    uint32_t playSfxByFile(const std::string& file, bool loop);
    void stopSfx(uint32_t effectId);
    void stopSfx(std::string_view type);
    void stopAllSfx();
    /// Whether the current theme or the base list defines the type. Use it for sounds that are optional.
    bool checkSfxExist(std::string_view type) const { return getSoundInfo(type) != nullptr; }
    /// The win sound of a high slot symbol (icon ids 6 to 10); SFX_NULL for any other.
    static const char* getHighrateSfx(uint32_t iconId);

    /// Starts the current music from its beginning, if music is on.
    void playBgm();
    void stopBgm();
    /// Makes the file the current music; does not restart it when it already is.
    void playBgmByFile(const std::string& file, bool loop);
    /// The current scene's own music.
    void playDefaultBgm();
    /// Other music, until the next scene change or restoreBgm().
    void playSpecialBgm(std::string_view type);
    void restoreBgm() { playDefaultBgm(); }

    /// Plays `type` whenever the window raises the event. False for a null window or one that already has a sound.
    bool registerUiSfxEvent(std::string_view eventId, IWindow* window, std::string_view type);
    bool unRegisterUiSfxEvent(IWindow* window);

    /// Reads a theme's sound list once its package is registered. A theme without one uses the base list.
    void loadThemeResConfig(int32_t themeResId);
    /// Adds the slot machines' shared sounds to the base list once their package is registered.
    void initSlotBaseSound();

    /// The type as the current theme, or the given one, defines it; null when it is unknown.
    const SoundInfo* getSoundInfo(std::string_view type) const;
    const SoundInfo* getSoundInfo(std::string_view type, int32_t themeResId) const;
    /// The id of the bingo room or slot theme that the player is in; 0 in neither.
    int32_t getCurrThemeId() const;

private:
    struct Music {
        std::string file;
        bool loop = true;
        bool operator==(const Music&) const = default;
    };

    SoundMgr() = default;

    /// getSoundInfo for a sound that is about to be played: an unknown type is reported as missing content.
    const SoundInfo* requireSound(std::string_view type) const;
    void onSceneTransitionEnd(SceneMgrEvent& event);
    void onSettingChanged(GameSettingMgrEvent& event);
    void onTriggerUi(IEvent& event);
    void onWindowDestroyed(IEvent& event);

    Music m_music;
    bool m_musicOn = false;
    bool m_effectsOn = false;
    bool m_slotBaseLoaded = false;
    SoundConfig m_baseConfig;
    std::map<int32_t, SoundConfig> m_themeConfigs;
    std::multimap<std::string, uint32_t, std::less<>> m_keptEffects;
    std::map<const IEventDispatcher*, std::string> m_windowSounds;
    engine::Scheduler::Id m_updateId = 0;
};
