#pragma once

#include "engine/Ref.h"
#include "ui/resources/PieceInfo.h"

/// A downloaded photo. It draws nothing until the download has ended, and the default head when that gave no picture.
/// Its texture is made when it is first drawn, or when its size is first asked for, which comes with the texture. It
/// tells the pictures that show it when the download has ended, when it forgets its picture, and when it ends.
class HeadPieceInfo final : public PieceInfo {
public:
    enum class LOADING_STATE { NONE, LOADING, LOADED };

    explicit HeadPieceInfo(std::string id);
    ~HeadPieceInfo() override;

    [[nodiscard]] LOADING_STATE getLoadingState() const { return m_state; }
    void startLoading() { m_state = LOADING_STATE::LOADING; }
    /// `path` is the downloaded file; empty after a failure.
    void finishLoading(std::string path);
    /// Back to NONE, without a picture.
    void reset();

    engine::Texture* getTexture() override;
    [[nodiscard]] bool tellsChanges() const override { return true; }

private:
    void clear();
    void createTexture();
    void releaseTexture();

    std::string m_path;
    engine::Ref<engine::Texture> m_texture;
    PieceInfo* m_fallback = nullptr;
    LOADING_STATE m_state = LOADING_STATE::NONE;
};
