/*
 * Shows two texts over an optional background image and ties the image's cached texture to the
 * box. setupUi passes the path to updateBg, which keeps it in m_bgPath, and closing the box runs
 * destoryBg, which drops both node and texture.
 */
#include "game/modules/msg_box/MsgBoxBonusGameStart.h"

#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

bool MsgBoxBonusGameStart::onInitialized()
{
    m_PicBg = requireChild<Picture>("m_PanelContent/m_PicBg");
    m_LblWelcome = requireChild<Label>("m_PanelContent/m_LblWelcome");
    m_LblDesc = requireChild<Label>("m_PanelContent/m_LblDesc");
    bindEndButton("m_BtnStart", MsgBoxEvent::BUTTON::ACTION);
    return true;
}

void MsgBoxBonusGameStart::setupUi(const std::string& welcome, const std::string& description,
                                   const std::string& backgroundImage)
{
    m_LblWelcome->setText(welcome);
    m_LblDesc->setText(description);
    updateBg(backgroundImage);
}

void MsgBoxBonusGameStart::updateBg(const std::string& path)
{
    // An unchanged path keeps the present picture. Closing empties m_bgPath, so the next setupUi
    // loads even the same image anew.
    if (path == m_bgPath)
        return;
    destoryBg();
    m_bgPath = path;
    if (path.empty())
        return;
    if (const auto image = engine::Sprite::fromFile(path))
        m_PicBg->addNode(image.get(), NODE_LAYER_FLAG_FRONT | NODE_LAYER_UPDATE_POSITION);
}

void MsgBoxBonusGameStart::destoryBg()
{
    // The node goes before its texture leaves the cache.
    m_PicBg->removeAllNodes();
    engine::TextureCache::getInstance().remove(std::exchange(m_bgPath, {}));
}
