/*
 * Switches the shared background picture and fetches the images it needs. startLoadingThemeBg
 * shows a wanted background at once if it has been shown before; otherwise it starts a download or
 * queues the id. onDownloadEnded shows the result only if it is still the wanted one, then works
 * through the queue. m_wantedId is separate from m_currentId because the choice can change during
 * a download.
 */
#include "game/modules/lobby/PanelThemeBg.h"

#include "base/Format.h"
#include "base/LogUtil.h"
#include "game/custom_controls/ThemeBgPicture.h"
#include "game/loader/ThemeResMgr.h"
#include "game/utils/GameDefine.h"
#include "ui/CoordinateUtil.h"
#include "ui/layout/UiParser.h"
#include "ui/resources/UiResMgr.h"

#include <utility>

namespace {

constexpr size_t kImagesKept = 2;

}  // namespace

bool PanelThemeBg::initialize()
{
    if (m_sPanelThemeBg)
        return true;
    m_sPanelThemeBg = new PanelThemeBg;
    return UiParser::getInstance().attachFromFile("ui/huds/1280x720/panelThemeBg.xml", m_sPanelThemeBg);
}

void PanelThemeBg::terminate()
{
    delete std::exchange(m_sPanelThemeBg, nullptr);
}

bool PanelThemeBg::postAttachedFromXml()
{
    m_PicBg = requireChild<ThemeBgPicture>("m_PanelBg/m_PicBg");
    // From here m_PanelBg owns the window, so screens only borrow it. m_PicBg is looked up first,
    // while the path through the panel still holds.
    m_PanelBg = detachChild(requireChild("m_PanelBg"));
    CoordinateUtil::fillDeviceHeight(m_PanelBg.get());
    loadThemeBg(ImageInfo::LOADING_TYPE::SYNCHRONOUS, GameDefine::DEFAULT_THEME_ID);
    return true;
}

bool PanelThemeBg::startLoadingThemeBg(int32_t id, bool wanted)
{
    LogUtil::debug("startLoadingThemeBg id = %d", id);
    if (wanted)
        m_wantedId = id;
    if (wanted && isLoaded(id)) {
        loadThemeBg(ImageInfo::LOADING_TYPE::ASYNCHRONOUS, id);
        return true;
    }

    ThemeResMgr& themes = ThemeResMgr::getInstance();
    if (themes.isDownloadingThemeBgRes()) {
        // Removing the id first keeps it in the queue only once, at the back: asking for 3 with 3,
        // 5 waiting gives 5, 3.
        removeThemeResId(id);
        m_pending.push_back(id);
        return false;
    }
    themes.registerEvent(ThemeResMgrEvent::THEME_BG_RES_DOWNLOAD_SUCCESS, this, &PanelThemeBg::onDownloadEnded);
    themes.registerEvent(ThemeResMgrEvent::THEME_BG_RES_DOWNLOAD_FAILED, this, &PanelThemeBg::onDownloadEnded);
    themes.downloadThemeBgRes(id);
    return true;
}

void PanelThemeBg::onDownloadEnded(const ThemeResMgrEvent& event)
{
    // Has to come before loadNextPending, which may register again for the next download.
    ThemeResMgr::getInstance().unregisterEvent(this);
    if (event.getId() == ThemeResMgrEvent::THEME_BG_RES_DOWNLOAD_SUCCESS && event.themeId == m_wantedId)
        loadThemeBg(ImageInfo::LOADING_TYPE::ASYNCHRONOUS, event.themeId);
    loadNextPending();
}

void PanelThemeBg::loadNextPending()
{
    // Ids that can be shown without a download are dealt with in one go; the loop stops as soon as
    // a download is running.
    while (!m_pending.empty() && !ThemeResMgr::getInstance().isDownloadingThemeBgRes()) {
        const int32_t id = m_pending.front();
        m_pending.pop_front();
        startLoadingThemeBg(id, id == m_wantedId);
    }
}

void PanelThemeBg::loadThemeBg(ImageInfo::LOADING_TYPE loadingType, int32_t id)
{
    if (!assignIfChanged(m_currentId, id))
        return;
    const std::string name = strformat("theme%02d_bg", id);
    PieceInfo* piece = UiResMgr::getInstance().findPieceInfo(name);
    ImageInfo* image = piece->getImageInfo();
    if (image) {
        image->setLoadingType(loadingType);
        keepInMemory(*image);
    }
    m_PicBg->setPieceInfo(piece);
    // The first has nothing but black to fade from.
    if (!m_shown.empty())
        fadeOut();
    m_shown.insert(id);
    dispatchEvent(PanelThemeBgEvent(PanelThemeBgEvent::EVENT_START_SWITCH_BG));
    LogUtil::debug("loadThemeBg %s bool = %d", name, image != nullptr);
}

void PanelThemeBg::keepInMemory(ImageInfo& image)
{
    // An image used again moves to the back. After A, B, A the order is B, A, so a third image C
    // pushes out B.
    std::erase(m_inMemory, &image);
    m_inMemory.push_back(&image);
    if (m_inMemory.size() > kImagesKept) {
        m_inMemory.front()->setUsing(false);
        m_inMemory.front()->reset();
        m_inMemory.pop_front();
    }
}

void PanelThemeBg::fadeOut()
{
    m_PicBg->fadeOut();
}
