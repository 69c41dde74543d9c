#pragma once

#include <array>
#include <cstdint>

// What is fixed when the game is built. What differs between deployments is in Deployment.h.

inline constexpr bool SHOW_FPS = false;
inline constexpr bool SHOW_GM_CMD = false;   ///< Whether the settings dialog opens the GM command panel.
inline constexpr const char* GM_FLAG = "@";  ///< What a typed GM command begins with.

inline constexpr int32_t SOCKET_MAX_RETRY = 10;          ///< Resets tolerated per server connection.
inline constexpr int32_t CURL_MAX_CONNECTION_RETRY = 6;  ///< Tries of a download that times out.
inline constexpr int32_t CURL_CONNECTION_TIMEOUT = 10;   ///< Seconds.
inline constexpr bool CHECK_FILE_UPDATE_TO_DATE = true;  ///< Whether the patch lists' version tags are compared.
inline constexpr int32_t CACHE_LIVE_TIME = 2592000;      ///< Seconds for which a stored sign-in is reused.

inline constexpr float DOWN_SAMPLE_HEIGHT = 480;  ///< Lower windows are rendered down-sampled.
inline constexpr float DEFINE_SIZE_WIDTH = 1280;
inline constexpr float DEFINE_SIZE_HEIGHT = 720;
inline constexpr float MAX_DEFINE_SIZE_HEIGHT = 960;  ///< Height of a full-screen mask.

inline constexpr const char* CURRENCY_TAG = "USD";

inline constexpr const char* LANGUAGE_FILE = "config/en_us.mo";
inline constexpr const char* REMOTE_PATCH_FILE_LIST = "PatchList_5201.xml";
inline constexpr const char* LOCAL_PATCH_FILE_LIST = "PatchList_Local.xml";
inline constexpr const char* PLATFORM_ACTIVITY = "activity.xml";
inline constexpr const char* PLATFORM_EARN_COINS = "earncoin.xml";
inline constexpr std::array<const char*, 3> BASE_PACKAGES_SLOT = {"movie_clips_slot.zip", "base_sound_slot.zip",
                                                                  "particles_slot.zip"};

inline constexpr const char* LIKE_LOTTAROO_URL = "market://details?id=%s";  ///< Package name.
inline constexpr const char* EVENT_POSTER_FORMAT = "eventposter/%s";
inline constexpr const char* DEFAULT_NAME_FORMAT = "Guest %lld";
inline constexpr const char* SYSTEM_HEAD = "head%d";
inline constexpr const char* VORN_ICON_FORMAT = "vorn/%lld.png";
