/*
 * Hands out one shared piece per id with a count of its uses, and feeds the file loader from a
 * queue. The first use creates the piece and puts its request in front; the completion event
 * finishes the piece and pulls the next request. `m_current` marks the running download, and
 * `loadHeadImage` does nothing while it is set. Each counted use needs one `decreasePieceUseTime`,
 * or the piece stays in the map.
 */
#include "game/modules/lobby/head_image/HeadImageMgr.h"

#include "base/LogUtil.h"
#include "game/loader/LoaderMgr.h"
#include "game/modules/lobby/head_image/HeadPieceInfo.h"
#include "game/modules/role/HandlerRole.h"
#include "game/platform/ISystemUtil.h"
#include "game/utils/PieceInfoID.h"
#include "ui/resources/UiResMgr.h"

#include <utility>

namespace {

constexpr size_t kPiecesBeforePruning = 11;

}  // namespace

HeadImageMgr& HeadImageMgr::getInstance()
{
    static HeadImageMgr instance;
    return instance;
}

HeadImageMgr::HeadImageMgr()
{
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INITIALIZED, this, &HeadImageMgr::resumeLoading);
}

HeadImageMgr::~HeadImageMgr() = default;

PieceInfo* HeadImageMgr::getHeadImagePieceInfo(const std::string& pieceId, const std::string& url)
{
    if (url.empty() && !m_pieces.contains(pieceId))
        return UiResMgr::getInstance().findPieceInfo(PieceInfoID::DEFAULT_PIC_ID);

    // An unknown id gets an entry with no piece and 0 uses, so its first call makes the count 1
    // and starts the download; later calls only count.
    Entry& entry = m_pieces[pieceId];
    ++entry.uses;
    if (!entry.piece) {
        entry.piece = std::make_unique<HeadPieceInfo>(pieceId);
        // A piece goes as soon as its last use does, so a full cache has nothing to prune; it still tells its size.
        if (m_pieces.size() > kPiecesBeforePruning)
            LogUtil::debug("current head piece info num is %d", m_pieces.size());
        addLoadPieceRequest(*entry.piece, url);
    }
    return entry.piece.get();
}

void HeadImageMgr::decreasePieceUseTime(const std::string& pieceId)
{
    // Two uses drop to one and the piece stays; one drops to zero and the piece is destroyed.
    // Unknown ids are ignored. A request still waiting is not withdrawn.
    if (const auto found = m_pieces.find(pieceId); found != m_pieces.end() && --found->second.uses <= 0)
        m_pieces.erase(found);
}

void HeadImageMgr::replacePieceInfo(const std::string& pieceId, const std::string& url)
{
    if (const auto found = m_pieces.find(pieceId); found != m_pieces.end()) {
        // The old picture is dropped first; the count of uses is unchanged.
        found->second.piece->reset();
        addLoadPieceRequest(*found->second.piece, url);
    }
}

void HeadImageMgr::addLoadPieceRequest(HeadPieceInfo& piece, const std::string& url)
{
    // Leaves at most one waiting request for a piece, the one with the newest address.
    std::erase_if(m_queue, [&](const LOADING_PIECE_INFO_tag& request) { return request.pieceId == piece.getId(); });
    m_queue.push_front({piece.getId(), url});
    // Must precede `loadHeadImage`: a cached file completes inside that call, and marking the
    // piece afterwards would turn LOADED back into LOADING.
    piece.startLoading();
    loadHeadImage();
}

void HeadImageMgr::loadHeadImage()
{
    if (m_current || m_queue.empty())
        return;
    // A copy, since a file that is cached completes inside the call.
    const LOADING_PIECE_INFO_tag request = std::move(m_queue.front());
    m_queue.pop_front();
    m_current = request;
    LoaderMgr::getInstance().loadFile(request.pieceId, request.url, this, &HeadImageMgr::onLoadPieceTextureEvent);
}

void HeadImageMgr::onLoadPieceTextureEvent(LoadFileEvent& event)
{
    if (event.getId() != LoadFileEvent::LOAD_FILE_COMPLETE)
        return;
    // The last use may have ended during the download, and then there is no piece to finish.
    if (const auto found = m_pieces.find(event.fileId); found != m_pieces.end()) {
        const std::string path = ISystemUtil::getInstance().getExternalFileDir() + event.fileId;
        found->second.piece->finishLoading(event.isSuccess() ? path : "");
    }
    // Cleared before the next load, which would otherwise return at once.
    m_current.reset();
    loadHeadImage();
}

/// A restart of the game cancels the running download without a word.
void HeadImageMgr::resumeLoading()
{
    // The exchange also empties `m_current`; left set, it would block the queue for good.
    if (const auto interrupted = std::exchange(m_current, std::nullopt))
        m_queue.push_front(*interrupted);
    loadHeadImage();
}
