#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"

#include <array>
#include <memory>

class HeadPieceInfo;
class Label;
class LoadFileEvent;
class Picture;
class ToggleButton;

/// Recommends another app of the publisher, with a downloaded poster or in words. Only its corner button and the back
/// key close it; after any other button that is left to the listener.
class MsgBoxVornPromotion : public MsgBoxBase, public SharedWindow<MsgBoxVornPromotion> {
public:
    MsgBoxVornPromotion();
    ~MsgBoxVornPromotion() override;

    /// `img` is the poster's address; without one the box shows the title and the content.
    void setupUi(const std::string& title, const std::string& content, const std::string& img,
                 const std::string& clickUrl);

    [[nodiscard]] bool isNotShowNetxtTime() const;
    /// In this run of the game.
    [[nodiscard]] bool isAlreadyShowed() const { return m_alreadyShowed; }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxVornPromotion>(); }
    bool onInitialized() override;
    void onClose() override;

private:
    void startLoadPosterPic(const std::string& fileName, const std::string& url);
    void onPosterEvent(LoadFileEvent& event);
    void stopSpinner();
    void onDownBtnClicked();

    IWindow* m_PanelPoster = nullptr;
    Picture* m_PicPoster = nullptr;
    IWindow* m_PicLoading = nullptr;
    IWindow* m_PanelCommon = nullptr;
    Label* m_LblTitle = nullptr;
    Label* m_LblMessage = nullptr;
    std::array<ToggleButton*, 2> m_notAgainToggles{};

    std::string m_posterFileId;  ///< Empty while no poster is wanted.
    std::string m_clickUrl;
    std::unique_ptr<HeadPieceInfo> m_poster;
    bool m_alreadyShowed = false;
    ActionHandle m_spinner{this};
};
