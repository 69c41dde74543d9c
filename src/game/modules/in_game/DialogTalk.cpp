/*
 * Builds the chat dialog from its layout and shows each line as a bubble made from one of two
 * templates, right for the player's own and left for the others. Lines come from the handler's
 * cache, from its talk event and from the send button, and they all pass through AddTalkMessage.
 * The settings buttons store a choice and apply it at once, and the same functions apply the
 * stored choices while the dialog is built. The list has to be bound before the settings, because
 * they resize its bubbles and show or hide it.
 */
#include "game/modules/in_game/DialogTalk.h"

#include "base/Assert.h"
#include "base/Format.h"
#include "base/Localization.h"
#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/PanelVernier.h"
#include "game/custom_controls/rich_text/RichEditBox.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/in_game/PanelTalkMessage.h"
#include "game/modules/login/AccountMgr.h"
#include "game/modules/role/HandlerRole.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/TabBar.h"
#include "ui/widgets/ToggleButton.h"

namespace {

constexpr int kMessageTab = 0;

void markChosen(Button& button, bool chosen)
{
    button.setBgStyle(chosen ? "ngs_formal_btn_a16" : "ngs_formal_btn_a17");
}

}  // namespace

DialogTalk::~DialogTalk()
{
    // Without a built dialog HandlerGame::onMsgTalk puts lines into its cache instead of raising
    // an event.
    HandlerGame::getInstance().setTalkDialogBuilt(false);
}

bool DialogTalk::onInitialized()
{
    if (!bindList())
        return false;
    bindInput();
    bindSettings();
    m_TabBar = requireChild<TabBar>("m_TabBar");
    m_TabBar->setShowPageFromIndex(kMessageTab);

    HandlerGame& game = HandlerGame::getInstance();
    game.registerEvent(HandlerGameEvent::EVENT_TALK, this, &DialogTalk::onTalk);
    // Comes last, once the list exists and the event is registered. From here on lines arrive only
    // as events, so announcing a dialog whose list could not be bound would lose them.
    game.setTalkDialogBuilt(true);
    return true;
}

bool DialogTalk::bindList()
{
    m_ScrollContainer = findChildAs<DynamicallyScrollContainer>("m_PanelMessage/m_PanelContent/m_ScrollContainer");
    auto* scrollBar = findChildAs<PanelVernier>("m_PanelMessage/m_PanelContent/m_PanelScrollBar");
    if (!GAME_ASSERT(m_ScrollContainer && scrollBar))
        return false;

    IWindow* left = m_ScrollContainer->requireChild<PanelTalkMessage>("m_PanelMessageLeft");
    IWindow* right = m_ScrollContainer->requireChild<PanelTalkMessage>("m_PanelMessageRight");
    // The two bubbles placed in the layout serve only as patterns. Their XML, position and height
    // have to be read before they are removed below, and the pointers are not used after that.
    m_leftBubble = left->getXmlData();
    m_rightBubble = right->getXmlData();
    m_ScrollContainer->setVernier(scrollBar);
    m_ScrollContainer->setBasePosition(left->getPosition(), DynamicallyScrollContainer::SHOWING_TYPE::VERTICAL);
    m_ScrollContainer->setPageSize({0, left->getSize().height});
    left->removeFromParent();
    right->removeFromParent();
    m_ScrollContainer->updateContainer();
    return true;
}

void DialogTalk::bindInput()
{
    IWindow* panel = requireChild("m_PanelMessage/m_PanelSend");
    auto* frame = panel->requireChild<ScrollContainer>("m_ScrollContainerEdit");
    frame->setScrollState(ScrollContainer::SCROLL_STATE_HORIZONTAL | ScrollContainer::SCROLL_STATE_VERTICAL, false);
    m_EditBoxInput = frame->requireChild<RichEditBox>("m_EditBoxInput");
    m_EditBoxInput->setInputTips(std::string(locateGetTranslation("Type here to chat...")));
    m_EditBoxInput->clearAllText();
    panel->requireChild<Button>("m_BtnSend")
        ->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &DialogTalk::onBtnSendClicked);
}

void DialogTalk::bindSettings()
{
    IWindow* panel = requireChild("m_PanelSetting/m_Panel1");
    const auto bindButton = [&](std::string_view id, auto handler) {
        Button* button = panel->requireChild<Button>(id);
        button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, handler);
        return button;
    };
    // The layout counts its buttons from 1, so index 0, size 30, belongs to m_BtnFontSize1.
    for (size_t index = 0; index < kFontSizes.size(); ++index)
        m_fontButtons[index] =
            bindButton(strformat("m_BtnFontSize%d", index + 1), [this, index] { chooseFontSize(kFontSizes[index]); });
    m_BtnHideAll = bindButton("m_BtnHideAll", [this] { chooseListShown(false); });
    m_BtnShowAll = bindButton("m_BtnShowAll", [this] { chooseListShown(true); });
    panel->requireChild("m_BtnHideSmiley")->setEnable(false);

    m_LblNotifyOn = panel->requireChild("m_LblNotifyOn");
    m_LblNotifyOff = panel->requireChild("m_LblNotifyOff");
    auto* toggle = panel->requireChild<ToggleButton>("m_TBtnNotifyMsg");
    toggle->registerEvent(ButtonEvent::BUTTON_CHECKED, this,
                          [this, toggle] { chooseNotification(toggle->isChecked()); });

    const GameSettingMgr& settings = GameSettingMgr::getInstance();
    toggle->setChecked(settings.getBool(GAME_SETTING::MESSAGE_NOTIFICATION), false);
    // Called directly so that the labels agree with the toggle from the start. Like the other
    // choose functions it also writes the value back to the settings.
    chooseNotification(toggle->isChecked());
    const int32_t fontSize = settings.getInt(GAME_SETTING::MESSAGE_FONT_SIZE);
    // A stored 0 counts as no choice and becomes 30. Another size outside the list would be
    // applied as it is, with none of the buttons marked.
    chooseFontSize(fontSize != 0 ? fontSize : kFontSizes[0]);
    chooseListShown(settings.getBool(GAME_SETTING::MESSAGE_SHOW));
}

void DialogTalk::onShow()
{
    HandlerGame& game = HandlerGame::getInstance();
    // The cache holds lines from before the dialog was built. With none waiting, the list and its
    // scroll position stay as they are.
    if (game.getMessageCacheInfo().empty())
        return;
    // The lines are added without a refresh, so the container is updated once after the loop and
    // not once for each line.
    for (const auto& line : game.getMessageCacheInfo())
        AddTalkMessage(line, line.playerId == HandlerRole::getInstance().getVornId(), false);
    game.clearTalkMessageCache();
    m_ScrollContainer->updateContainer();
}

void DialogTalk::AddTalkMessage(const HandlerGame::TALK_MESSAGE_INFO_tag& line, bool own, bool refresh)
{
    // If the template yields no bubble, the line is dropped and the list stays as it was.
    auto bubble = (own ? m_rightBubble : m_leftBubble).create<PanelTalkMessage>();
    if (!bubble)
        return;
    bubble->setData(line, own);
    bubble->setRichFontSize(m_fontSize);
    // The container takes over the bubble and hands back a plain pointer for m_bubbles.
    m_bubbles.push_back(m_ScrollContainer->addChildToContainer(std::move(bubble)));
    // The 31st bubble pushes out the oldest. It has to leave the container and the queue together,
    // since setFontSize walks the queue.
    if (m_bubbles.size() > kMostBubbles) {
        m_bubbles.front()->removeFromParent();
        m_bubbles.pop_front();
    }
    if (refresh)
        scrollToNewest();
}

void DialogTalk::scrollToNewest()
{
    // The update comes first so that the height below includes the bubble just added. With content
    // 900 high in a frame of 600 the list scrolls to 300; content that fits is not scrolled.
    m_ScrollContainer->updateContainer();
    const float hidden = m_ScrollContainer->getContentSize().height - m_ScrollContainer->getSize().height;
    if (hidden > 0)
        m_ScrollContainer->scrollToPositionY(hidden);
}

void DialogTalk::setFontSize(int size)
{
    // Kept for bubbles that are added later.
    m_fontSize = size;
    // The share of the content scrolled past has to be taken before the bubbles change size. At
    // 300 of 1200 it is 0.25, so if the content grows to 1600 the list goes to 400. An empty list
    // gives 0 and is not scrolled.
    const float oldHeight = m_ScrollContainer->getContentSize().height;
    const float ratio = oldHeight > 0 ? m_ScrollContainer->getScrollPosition().y / oldHeight : 0;
    for (PanelTalkMessage* bubble : m_bubbles)
        bubble->setRichFontSize(size);
    m_ScrollContainer->repositionAllChildren();
    if (ratio > 0)
        m_ScrollContainer->scrollToPositionY(ratio * m_ScrollContainer->getContentSize().height);
}

void DialogTalk::onBtnSendClicked()
{
    // An emoticon is long as markup, and the server drops a client whose line it cannot read.
    while (!m_EditBoxInput->isEmpty() && m_EditBoxInput->getText().size() > IMsg::kMaxStringLength)
        m_EditBoxInput->deleteBackward();
    // Checked after the trimming, which may have emptied the box.
    if (m_EditBoxInput->isEmpty())
        return;

    const std::string text = m_EditBoxInput->getText();
    HandlerGame::getInstance().requestSendMessage(text);
    const HandlerRole& role = HandlerRole::getInstance();
    const std::string name = AccountMgr::getInstance().getCurrentAccount().getDisplayName();
    // The player's own line is shown at once, without waiting for an answer from the server.
    AddTalkMessage({name, text, role.getVornId(), role.getSystemHeadId()}, true, true);
    m_EditBoxInput->clearAllText();
    m_TabBar->setShowPageFromIndex(kMessageTab);
}

void DialogTalk::onTalk(const HandlerGameEvent& event)
{
    AddTalkMessage({event.name, event.text, event.playerId, event.headId}, false, true);
}

void DialogTalk::chooseFontSize(int size)
{
    GameSettingMgr::getInstance().setInt(GAME_SETTING::MESSAGE_FONT_SIZE, size);
    // The comparison marks the chosen button and clears the mark on the others in one pass.
    for (size_t index = 0; index < kFontSizes.size(); ++index)
        markChosen(*m_fontButtons[index], kFontSizes[index] == size);
    setFontSize(size);
}

void DialogTalk::chooseListShown(bool shown)
{
    GameSettingMgr::getInstance().setBool(GAME_SETTING::MESSAGE_SHOW, shown);
    markChosen(*m_BtnShowAll, shown);
    markChosen(*m_BtnHideAll, !shown);
    // Only the list is hidden. AddTalkMessage goes on filling it, so the lines are there when it
    // is shown again.
    m_ScrollContainer->setVisible(shown);
}

void DialogTalk::chooseNotification(bool on)
{
    GameSettingMgr::getInstance().setBool(GAME_SETTING::MESSAGE_NOTIFICATION, on);
    m_LblNotifyOn->setVisible(on);
    m_LblNotifyOff->setVisible(!on);
}
