#pragma once

#include "game/startup/LoadingStep.h"

#include <string>
#include <string_view>

class JsonValue;
class LoadDataEvent;
class MsgBoxEvent;

/// Fetches the login servers' addresses, and with them the news of maintenance or of a newer client. It ends only
/// when the game may go on; until then it holds the player in a message box.
class LoadServerListATL : public LoadingStep {
public:
    /// A newer version of the client.
    struct UPDATE_INFO_tag {
        std::string url;  ///< Its store page.
        std::string version;
        std::string size;
        std::string content;  ///< What to tell the player.
    };

    LoadServerListATL() : LoadingStep("LoadServerListATL") {}

    /// Whether `other` is newer than `current`, by the first three numbers of each. An empty `other` is not.
    static bool isNewerVersion(std::string_view current, std::string_view other);

private:
    void startLoading() override;
    void onInternalStop() override;
    void onInternalAbort() override;

    void onAnswer(LoadDataEvent& answer);
    void checkForUpdate(const JsonValue& update);
    void askToRetry(const std::string& okText);
    void showMaintenance(const std::string& message);
    void onRetryBoxClosed(MsgBoxEvent& event);
    void onMaintainBoxClosed(MsgBoxEvent& event);
    void onForceUpdateBoxClosed(MsgBoxEvent& event);
    void onUpdateBoxClosed(MsgBoxEvent& event);
    void openStorePage() const;

    UPDATE_INFO_tag m_update;
};
