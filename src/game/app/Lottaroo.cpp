/*
 * Brings the game up and takes it down. initialize() works from the device to the features and
 * stops when a required stage reports failure; it undoes nothing, so its caller has to call
 * terminate() then, as after a normal run. scene() builds the node tree and starts the first
 * loading through restartGame(). The startup sequence that restartGame() puts on RootTimeLine
 * advances once LayerMain is updated.
 */
#include "game/app/Lottaroo.h"

#include "base/Constants.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "engine/Director.h"
#include "game/app/LayerMain.h"
#include "game/app/Tables.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/platform/ISystemUtil.h"
#include "game/startup/StartupATLs.h"
#include "game/utils/PieceInfoID.h"
#include "ui/CoordinateUtil.h"
#include "ui/ModalScreen.h"
#include "ui/UiSystem.h"
#include "ui/layout/UiParser.h"
#include "ui/timeline/RootTimeLine.h"

#include <curl/curl.h>

namespace {

void prepareDevice()
{
    engine::Director& director = engine::Director::getInstance();
    const engine::Size view = director.viewSize();
    director.setDownSampled(view.height < DOWN_SAMPLE_HEIGHT);

    ISystemUtil& system = ISystemUtil::getInstance();
    LogUtil::debug("external storage: %s", system.getExternalFileDir());
    LogUtil::debug("WinSize width = %f, height = %f", view.width, view.height);
    system.makeDir(system.getExternalFileDir());
}

bool startLocalization()
{
    const bool started = Localization::getInstance().initialize(LANGUAGE_FILE);
    if (!started)
        LogUtil::debug("Localization Initialize Failed");
    return started;
}

bool startUi()
{
    UiSystem& ui = UiSystem::getInstance();
    if (!ui.initialize(DEFINE_SIZE_WIDTH, DEFINE_SIZE_HEIGHT)) {
        LogUtil::debug("UISystem Initialize Failed");
        return false;
    }
    // Taller than the design screen, for devices that show more than that.
    ModalScreen& modal = *ui.getModalScreen();
    modal.setMaskSize({DEFINE_SIZE_WIDTH, MAX_DEFINE_SIZE_HEIGHT});
    modal.setMaskBgStyle(PieceInfoID::DEFAULT_MODAL_SCREEN_BGSTYLE);
    // Centres the taller mask: were the two heights 640 and 800, it would start at -80 and stand
    // out by 80 at both ends.
    modal.setMaskPos({0, (DEFINE_SIZE_HEIGHT - MAX_DEFINE_SIZE_HEIGHT) / 2});

    CoordinateUtil::initialize(DEFINE_SIZE_WIDTH, DEFINE_SIZE_HEIGHT);
    const engine::Size device = engine::Director::getInstance().viewSize();
    LogUtil::debug("deviceSize width = %f, height = %f, designSize width = %f, height = %f", device.width,
                   device.height, DEFINE_SIZE_WIDTH, DEFINE_SIZE_HEIGHT);
    return true;
}

}  // namespace

bool Lottaroo::initialize()
{
    prepareDevice();
    // Has to come before any other use of curl; terminate() has the matching cleanup.
    curl_global_init(CURL_GLOBAL_ALL);
    RootTimeLine::getInstance().begin();
    if (!startLocalization())
        return false;

    tables::Starter services;
    tables::startResources(services);
    if (!services.isOk() || !startUi())
        return false;

    tables::loadGameConstants();
    // The parsers for the game's own windows are in place before the dialogs are started.
    addCustomParsers();
    tables::startBasics(services);
    tables::startDialogs(services);
    UiSystem::getInstance().closeAllModalWindows();
    tables::startFeatures(services);
    // Covers startBasics(), startDialogs() and startFeatures() together: a failure in one of the
    // first two is acted on only here.
    if (!services.isOk())
        return false;

    // No result is looked at, so these services cannot make the launch fail.
    tables::startOptionalServices();
    return true;
}

engine::Ref<engine::Node> Lottaroo::scene()
{
    auto root = engine::makeRef<engine::Node>();
    root->addChild(engine::makeRef<LayerMain>());
    LogUtil::debug("create scene");
    restartGame();
    return root;
}

void Lottaroo::restartGame(LOGIN_PLATFORM platform, int32_t loginFlags)
{
    // The old time lines go first, so that none runs on into services that are being reset.
    RootTimeLine::getInstance().removeAllSubTimeLines();
    resetGame();
    LogUtil::debug("Lottaroo::restartGame current platform is %d", platform);

    LoadingMgr& loading = LoadingMgr::getInstance();
    loading.setLoadingPercent(LoadingMgr::LOADING_PERCENT_START_GAME, "Checking Update ...");
    loading.startLoading(SCENE_IDS::LOADING, LOADING_PANEL_TYPE::STARTUP);
    HandlerMise::getInstance().platformLog(HandlerMise::LOGIN_LOG_ID::GAME_START);
    RootTimeLine::getInstance().addSubTimeLine(engine::makeRef<StartupATLs>(platform, loginFlags));
}

void Lottaroo::resetGame()
{
    LogUtil::debug("reset game start");
    tables::resetServices();
    LogUtil::debug("reset game end");
}

void Lottaroo::endGame()
{
    engine::Director::getInstance().end();
}

void Lottaroo::terminate()
{
    tables::leaveServer();
    RootTimeLine::getInstance().removeAllSubTimeLines();
    tables::terminateServices();
    LogUtil::debug("Bingo terminate...");
    // Comes last, as a service may use curl until it has ended.
    curl_global_cleanup();
}

void Lottaroo::addCustomParsers()
{
    tables::addWindowParsers(UiParser::getInstance());
}
