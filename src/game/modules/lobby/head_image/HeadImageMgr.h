#pragma once

#include "base/IEventDispatcher.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

class HeadPieceInfo;
class LoadFileEvent;
class PieceInfo;

/// Shares players' photos among the pictures that show them, and downloads them one at a time, the latest request
/// first. A piece's id is also the name of its file; the piece lives for as long as it has a use.
class HeadImageMgr : public IEventDispatcher {
public:
    static HeadImageMgr& getInstance();

    /// Counts one use of the piece. For an unknown id without an address it counts none and gives the default head.
    PieceInfo* getHeadImagePieceInfo(const std::string& pieceId, const std::string& url);
    void decreasePieceUseTime(const std::string& pieceId);
    /// Fetches a photo that is in use again.
    void replacePieceInfo(const std::string& pieceId, const std::string& url);

private:
    struct Entry {
        std::unique_ptr<HeadPieceInfo> piece;
        int32_t uses = 0;
    };
    struct LOADING_PIECE_INFO_tag {
        std::string pieceId;
        std::string url;
    };

    HeadImageMgr();
    ~HeadImageMgr() override;

    void addLoadPieceRequest(HeadPieceInfo& piece, const std::string& url);
    void loadHeadImage();
    void onLoadPieceTextureEvent(LoadFileEvent& event);
    void resumeLoading();

    std::map<std::string, Entry> m_pieces;
    std::deque<LOADING_PIECE_INFO_tag> m_queue;
    std::optional<LOADING_PIECE_INFO_tag> m_current;
};
