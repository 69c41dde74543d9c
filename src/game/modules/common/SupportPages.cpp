/*
 * Fills address templates with account and device details and passes the result to the host as a
 * local message. The helpers openChat and showHelp gather the values, then end in open, which
 * sends MsgStartActivity, or in showPage, which sends MsgShowView. The current account is read at
 * each call, so an address carries the token held at that moment.
 */
#include "game/modules/common/SupportPages.h"

#include "base/Constants.h"
#include "base/Deployment.h"
#include "base/Url.h"
#include "game/modules/login/AccountMgr.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"

namespace {

void open(const std::string& url)
{
    ISystemUtil::getInstance().sendLocalMessage(MsgStartActivity::of(url));
}

// Passes six values, with vornId twice in a row. The version comes before the device model here
// but after it in showHelp, so a template made for one helper does not suit the other.
void openChat(const std::string& urlTemplate)
{
    const auto& account = AccountMgr::getInstance().getCurrentAccount();
    const ISystemUtil& system = ISystemUtil::getInstance();
    open(Url::format(urlTemplate, deployment().GAME_ID, account.token, std::to_string(account.vornId),
                     std::to_string(account.vornId), system.getVersionName(), system.getDeviceModel()));
}

void showHelp(const std::string& urlTemplate)
{
    const ISystemUtil& system = ISystemUtil::getInstance();
    SupportPages::showPage(Url::format(urlTemplate, deployment().GAME_ID,
                                       AccountMgr::getInstance().getCurrentAccount().token, system.getDeviceModel(),
                                       system.getVersionName()));
}

}  // namespace

void SupportPages::openLiveSupport()
{
    openChat(deployment().LIVE_SUPPORT_URL);
}

void SupportPages::openPurchaseSupport()
{
    openChat(deployment().LIVE_SUPPORT_PURCHASE_URL);
}

void SupportPages::openForum()
{
    open(
        Url::format(deployment().FORUM_URL, deployment().GAME_ID, AccountMgr::getInstance().getCurrentAccount().token));
}

void SupportPages::showFaq()
{
    showHelp(deployment().FAQ_URL);
}

void SupportPages::showTicketForm()
{
    showHelp(deployment().BUG_REPORT_URL);
}

void SupportPages::showStorePage()
{
    // The package name is the one value filled in, so this address carries no account token.
    showPage(Url::format(LIKE_LOTTAROO_URL, ISystemUtil::getInstance().getPackageName()));
}

void SupportPages::showPage(const std::string& url)
{
    ISystemUtil::getInstance().sendLocalMessage(MsgShowView::of(url));
}
