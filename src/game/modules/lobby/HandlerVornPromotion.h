#pragma once

#include "game/net/IMsgHandler.h"

#include <string>

class JsonValue;
struct MsgGetTargetAppInfoResponse;

/// The one other app of the publisher that the start-up was told to recommend. Its pop-up is queued when the host says
/// that the app is not installed.
class HandlerVornPromotion : public IMsgHandler {
public:
    struct VORN_PROMOTION_INFO_tag {
        std::string id;
        std::string title;
        std::string content;
        std::string img;  ///< The poster's address.
        std::string points;
        std::string pointName;
        std::string targetAppSign;  ///< The app's package name.
        std::string clickUrl;
        std::string urlScheme;
    };

    // What can be asked of the promotion service.
    static constexpr const char* FETCH_PROMOTION = "fetch-promotion";
    static constexpr const char* VORN_PROMOTION_CLOSE = "close";
    static constexpr const char* VORN_PROMOTION_IGNORE = "ignore";

    static HandlerVornPromotion& getInstance();

    /// The address of such a request. It identifies the device: log it without its query.
    static std::string getServiceUrl(int64_t playerId, const char* action);

    bool initialize() override;
    bool terminate() override { return true; }
    /// Keeps the promotion.
    bool reset() override { return true; }

    void translatPromotionInfo(const JsonValue& result);
    [[nodiscard]] bool isVornPromotion() const { return !m_VornPromotionInfo.clickUrl.empty(); }
    [[nodiscard]] const VORN_PROMOTION_INFO_tag& getVornPromotionInfo() const { return m_VornPromotionInfo; }
    [[nodiscard]] const std::string& getPromotionAppId() const { return m_VornPromotionInfo.id; }

    /// Asks the host whether the app is installed.
    void reqestTargetAppInfo() const;
    void onGetTargetAppInfoResponse(const MsgGetTargetAppInfoResponse& response);

private:
    VORN_PROMOTION_INFO_tag m_VornPromotionInfo;
};
