#pragma once

#include "game/custom_controls/LoadingPicture.h"

struct HandlerOtherUserInfoEvent;

/// Raised by a UserImage on itself.
struct UserImageEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(EVENT_GET_INFO_COMPLETE);  ///< The player's name and photo address are known.
};

/// A player's head: a built-in one, or the photo of the account, which it looks up and has downloaded.
class UserImage : public LoadingPicture {
public:
    ~UserImage() override;

    bool postAttachedFromXml() override;

    /// These two forget the player, and switch the notification on.
    void setUserImagePiece(std::string_view pieceId);
    void setSystemHeadId(int32_t headId);

    /// Shows the player's photo; 0 is the default head. False, and nothing happens, for the present id unless forced.
    bool setVornId(int64_t vornId, bool force = false);
    [[nodiscard]] int64_t getVornId() const { return m_vornId; }

    /// Whether EVENT_GET_INFO_COMPLETE is raised.
    void setNotifyFished(bool notify) { m_notify = notify; }

    /// Shows the picture at `url`, which is cached as `pieceId`; the default head when the address is empty.
    void setRemotePieceId(const std::string& pieceId, const std::string& url);

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<UserImage>(); }

private:
    void updateImage();
    void onGetUserInfo(const HandlerOtherUserInfoEvent& event);
    void releaseRemotePiece();

    std::string m_remotePieceId;  ///< Set while this picture holds one use of that piece.
    int64_t m_vornId = -1;
    bool m_notify = false;
};
