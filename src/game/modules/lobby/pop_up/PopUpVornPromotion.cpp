#include "game/modules/lobby/pop_up/PopUpVornPromotion.h"

#include "base/LogUtil.h"
#include "base/Url.h"
#include "game/loader/LoaderMgr.h"
#include "game/modules/lobby/HandlerVornPromotion.h"
#include "game/modules/msg_box/MsgBoxVornPromotion.h"
#include "game/modules/role/HandlerRole.h"

namespace {

void reportDeclined(bool forGood)
{
    const char* action =
        forGood ? HandlerVornPromotion::VORN_PROMOTION_IGNORE : HandlerVornPromotion::VORN_PROMOTION_CLOSE;
    const std::string url = HandlerVornPromotion::getServiceUrl(HandlerRole::getInstance().getVornId(), action) +
                            Url::format("&id=%s", HandlerVornPromotion::getInstance().getPromotionAppId());
    LogUtil::debug("VornPromotionMsgATL::onVornPromotionMsgBoxClose url=%s", Url::withoutQuery(url));
    LoaderMgr::getInstance().loadData(url);
}

}  // namespace

void PopUpVornPromotion::onBegin()
{
    const auto& promotion = HandlerVornPromotion::getInstance().getVornPromotionInfo();
    MsgBoxVornPromotion& box = MsgBoxVornPromotion::getInstance();
    box.setupUi(promotion.title, promotion.content, promotion.img, promotion.clickUrl);
    box.show(this, &PopUpVornPromotion::onVornPromotionMsgBoxClose);
}

void PopUpVornPromotion::onVornPromotionMsgBoxClose(const MsgBoxEvent& event)
{
    MsgBoxVornPromotion& box = MsgBoxVornPromotion::getInstance();
    if (event.getButtonType() == MsgBoxEvent::BUTTON::CLOSE)
        reportDeclined(box.isNotShowNetxtTime());
    box.unregisterEvent(this);
    box.close();
    end();
}
