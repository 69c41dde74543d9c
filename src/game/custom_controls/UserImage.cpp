/*
 * Shows a head by piece id or by player. For a player, updateImage() uses the known data or asks
 * for it, and onGetUserInfo() calls it again with the answer. Each photo taken from HeadImageMgr
 * is held as one use under m_remotePieceId and given back when another picture replaces it or this
 * one is destroyed.
 */
#include "game/custom_controls/UserImage.h"

#include "base/Constants.h"
#include "base/Format.h"
#include "game/modules/lobby/head_image/HeadImageMgr.h"
#include "game/modules/role/HandlerOtherUserInfo.h"
#include "game/utils/PieceInfoID.h"

#include <utility>

UserImage::~UserImage()
{
    releaseRemotePiece();
}

bool UserImage::postAttachedFromXml()
{
    LoadingPicture::postAttachedFromXml();
    setPieceInfo(PieceInfoID::DEFAULT_PIC_ID);
    return true;
}

void UserImage::setUserImagePiece(std::string_view pieceId)
{
    setPieceInfo(pieceId);
    releaseRemotePiece();
    // An answer still on its way for the old player no longer matches and is dropped.
    m_vornId = 0;
    m_notify = true;
}

void UserImage::setSystemHeadId(int32_t headId)
{
    setUserImagePiece(strformat(SYSTEM_HEAD, headId));
}

bool UserImage::setVornId(int64_t vornId, bool force)
{
    // The id starts at -1, so a first call with 0 counts as a change.
    const bool changed = assignIfChanged(m_vornId, vornId);
    if (!changed && !force)
        return false;
    // The look-up may take long or fail, and the last player's face must not stand in for this one's.
    if (changed)
        setRemotePieceId({}, {});
    updateImage();
    return true;
}

void UserImage::updateImage()
{
    if (m_vornId == 0) {
        setRemotePieceId({}, {});
        return;
    }
    HandlerOtherUserInfo& users = HandlerOtherUserInfo::getInstance();
    const auto* user = users.getOtherUserInfo(m_vornId);
    if (!user || HandlerOtherUserInfo::checkDataState(user->dataState, HandlerOtherUserInfo::kAccountDataMissing)) {
        users.getUserInfoFromVornId(m_vornId, this, &UserImage::onGetUserInfo);
        return;
    }
    setRemotePieceId(strformat(VORN_ICON_FORMAT, m_vornId), user->picUrl);
    if (m_notify)
        dispatchEvent(UserImageEvent(UserImageEvent::EVENT_GET_INFO_COMPLETE));
}

void UserImage::onGetUserInfo(const HandlerOtherUserInfoEvent& event)
{
    // After a quick change from player 7 to 8, the answer for 7 must not trigger an update.
    if (event.result == HandlerOtherUserInfoEvent::kFound && event.vornId == m_vornId)
        updateImage();
}

void UserImage::setRemotePieceId(const std::string& pieceId, const std::string& url)
{
    // The piece is already held, so a second use must not be taken. An empty id goes on, to reset
    // the picture.
    if (!pieceId.empty() && pieceId == m_remotePieceId)
        return;
    releaseRemotePiece();
    if (url.empty()) {
        setPieceInfo(PieceInfoID::DEFAULT_PIC_ID);
        return;
    }
    m_remotePieceId = pieceId;
    setPieceInfo(HeadImageMgr::getInstance().getHeadImagePieceInfo(pieceId, url));
}

void UserImage::releaseRemotePiece()
{
    // The exchange empties the id as it hands it over, so a second call gives nothing back twice.
    if (!m_remotePieceId.empty())
        HeadImageMgr::getInstance().decreasePieceUseTime(std::exchange(m_remotePieceId, {}));
}
