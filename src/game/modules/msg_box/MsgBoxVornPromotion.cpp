/*
 * Fills a promotion box either with a downloaded poster or with a title and text, and reports its
 * buttons to the listener. setupUi picks one of two panels and starts the download, during which a
 * spinner turns. The answer arrives in onPosterEvent, which accepts it only if its file id equals
 * m_posterFileId. Closing clears that id, so an answer that comes late is ignored.
 */
#include "game/modules/msg_box/MsgBoxVornPromotion.h"

#include "base/Constants.h"
#include "base/Format.h"
#include "base/StringUtil.h"
#include "game/loader/LoaderMgr.h"
#include "game/modules/lobby/head_image/HeadPieceInfo.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ToggleButton.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr float kSpinnerTurn = 6.28f;
constexpr float kSpinnerPeriod = 2;

/// The name comes from the server, and must not choose where on the device the file goes.
bool isPlainFileName(std::string_view name)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL inside the search set; as a plain C string the set would end
    // before it. So "poster.png" passes, while "a/poster.png", "..", ".poster" and an empty name
    // are refused.
    return !name.empty() && !name.starts_with('.') && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

}  // namespace

MsgBoxVornPromotion::MsgBoxVornPromotion() : MsgBoxBase("ui/huds/1280x720/MsgBoxVornPromotion.xml") {}
// Defined here because unique_ptr needs the complete HeadPieceInfo to destroy it, and the header
// only declares that class.
MsgBoxVornPromotion::~MsgBoxVornPromotion() = default;

bool MsgBoxVornPromotion::onInitialized()
{
    m_PanelPoster = requireChild("m_PanelPoster");
    m_PicPoster = m_PanelPoster->requireChild<Picture>("m_PicPoster");
    m_PicLoading = m_PanelPoster->requireChild<Picture>("m_PicLoading");
    m_PanelCommon = requireChild("m_PanelCommon");
    m_LblTitle = m_PanelCommon->requireChild<Label>("m_LblTitle");
    m_LblMessage = m_PanelCommon->requireChild<Label>("m_LblMessage");
    m_notAgainToggles = {m_PanelPoster->requireChild<ToggleButton>("m_Tgb_NotShowNextTime_poster"),
                         m_PanelCommon->requireChild<ToggleButton>("m_Tgb_NotShowNextTime_common")};
    // Done once, at initialization; setupUi leaves the toggles as the player set them.
    for (ToggleButton* toggle : m_notAgainToggles)
        toggle->setChecked(false, false);

    for (const char* path : {"m_PanelPoster/m_BtnPosterDown", "m_PanelCommon/m_BtnCommonDown"})
        requireChild<Button>(path)->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                                                  &MsgBoxVornPromotion::onDownBtnClicked);
    m_PanelCommon->requireChild<Button>("m_BtnCloseCommon")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] {
        // Only tells the listener; the box does not close itself here.
        notifyEvent(MsgBoxEvent::BUTTON::CLOSE);
    });
    return true;
}

void MsgBoxVornPromotion::setupUi(const std::string& title, const std::string& content, const std::string& img,
                                  const std::string& clickUrl)
{
    // Set when the box is filled, and not cleared again by closing.
    m_alreadyShowed = true;
    m_clickUrl = clickUrl;
    m_LblTitle->setText(title);
    m_LblMessage->setText(content);

    const bool hasPoster = !img.empty();
    m_PanelPoster->setVisible(hasPoster);
    // The corner button goes with the poster; the text panel has a close button of its own.
    m_BtnClose->setVisible(hasPoster);
    m_PanelCommon->setVisible(!hasPoster);
    // Called with or without a poster, since a refused name still stops a spinner left from an
    // earlier one.
    startLoadPosterPic(StringUtil::getFileNameWithExt(img), img);
}

bool MsgBoxVornPromotion::isNotShowNetxtTime() const
{
    // Each panel has its own toggle, so a tick on either one counts.
    return std::ranges::any_of(m_notAgainToggles, &ToggleButton::isChecked);
}

void MsgBoxVornPromotion::startLoadPosterPic(const std::string& fileName, const std::string& url)
{
    if (!isPlainFileName(fileName))
        return stopSpinner();
    m_PicLoading->setVisible(true);
    // The rotation has no end of its own; it runs until stopSpinner cancels the handle.
    m_spinner.run(act::loop(act::kForever, act::rotateBy(m_PicLoading, kSpinnerTurn, kSpinnerPeriod)));
    // Stored before the request, so that an answer given during loadFile already matches.
    m_posterFileId = strformat(EVENT_POSTER_FORMAT, fileName);
    LoaderMgr::getInstance().loadFile(m_posterFileId, url, this, &MsgBoxVornPromotion::onPosterEvent);
}

void MsgBoxVornPromotion::onPosterEvent(LoadFileEvent& event)
{
    // Drops other event types and files asked for by an earlier setupUi.
    if (event.getId() != LoadFileEvent::LOAD_FILE_COMPLETE || event.fileId != m_posterFileId)
        return;
    // Comes before the success test, so a failed download does not leave the spinner turning.
    stopSpinner();
    if (!event.isSuccess())
        return;
    m_poster = std::make_unique<HeadPieceInfo>(m_posterFileId);
    m_poster->finishLoading(std::filesystem::path(ISystemUtil::getInstance().getExternalFileDir()) / m_posterFileId);
    m_PicPoster->setPieceInfo(m_poster.get());
}

void MsgBoxVornPromotion::stopSpinner()
{
    m_spinner.cancel();
    m_PicLoading->setVisible(false);
}

void MsgBoxVornPromotion::onClose()
{
    stopSpinner();
    // From here on no completed download matches.
    m_posterFileId.clear();
    m_poster.reset();
}

void MsgBoxVornPromotion::onDownBtnClicked()
{
    // The listener hears of the click before the address is sent on. Closing the box in between
    // does no harm to m_clickUrl, which onClose leaves alone.
    notifyEvent(MsgBoxEvent::BUTTON::ACTION);
    ISystemUtil::getInstance().sendLocalMessage(MsgStartActivity::of(m_clickUrl));
}
