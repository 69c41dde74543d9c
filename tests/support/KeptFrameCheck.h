#pragma once

#include "ui/render/UiRenderer.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// Checks that frames drawn from what windows kept are the frames that drawing every window afresh gives. At the end
/// of a frame's drawing the frame is drawn once more, afresh, and the triangles that can be seen are compared one by
/// one in the order in which they were queued: texture, colours, clip and corners. A window that changes what it draws
/// without saying so shows what it drew before, and is named as the one that draws otherwise when drawn afresh.
///
/// A window that changes while the frame is being drawn, as a tab that lays last frame's look under this one, shows the
/// change in the next frame: what it draws then is compared. So does a window whose image or piece changes while it is
/// drawn: a window is named only when it differs in two frames in a row, as a stale picture does, which stays until
/// something says that its window changed. While the check is installed, windows that lie out of sight load their
/// images too. Nothing is checked while keeping is switched off.
class KeptFrameCheck final : public UiRenderer::Watcher {
public:
    /// Compares two frames in a row out of every `period`, or every frame for a period of 2 or less.
    explicit KeptFrameCheck(int period = 1);
    ~KeptFrameCheck() override;
    KeptFrameCheck(const KeptFrameCheck&) = delete;
    KeptFrameCheck& operator=(const KeptFrameCheck&) = delete;

    /// One line for each window found showing a stale picture, each window once.
    [[nodiscard]] std::vector<std::string> takeFindings() { return std::exchange(m_findings, {}); }
    [[nodiscard]] int getFramesCompared() const { return m_framesCompared; }

    void beginWindow(const IWindow& window) override;
    void endWindow() override;
    void changed(const IWindow& window) override;
    void queued(const engine::Texture& texture, const Matrix& colorMatrix, std::span<const UiRenderer::Vertex> vertices,
                std::span<const uint16_t> indices) override;

private:
    /// One triangle as it was queued. Windows and records queue them in runs of different lengths.
    struct Triangle {
        const engine::Texture* texture = nullptr;
        Matrix colorMatrix{1};
        std::optional<Rect> clip;
        bool transformed = false;
        Matrix modelView{1};  ///< Where the matrices in force put the corners.
        std::array<UiRenderer::Vertex, 3> corners;
        const IWindow* window = nullptr;  ///< The innermost window that was drawing afresh.

        [[nodiscard]] bool operator==(const Triangle& other) const;
    };

    void compareAfterDrawing();
    /// The first triangle in which each window draws otherwise afresh than from what was kept.
    [[nodiscard]] std::vector<std::pair<const IWindow*, size_t>> differingWindows() const;
    [[nodiscard]] const IWindow* windowAt(size_t triangle) const;
    [[nodiscard]] std::string describe(size_t triangle) const;

    int m_period;
    int m_frame = 0;
    bool m_comparing = true;  ///< This frame is to be compared.
    std::vector<Triangle> m_kept;
    std::vector<Triangle> m_fresh;
    std::vector<Triangle>* m_into = &m_kept;
    std::vector<const IWindow*> m_drawing;
    /// While the frame was drawn from what was kept: they draw what they draw now in the next frame.
    std::set<const IWindow*> m_changedWhileDrawn;
    std::set<std::string> m_differedLastFrame;
    int m_framesCompared = 0;
    std::set<std::string> m_named;
    std::vector<std::string> m_findings;
};
