/*
 * Turns one layout into many kinds of question or notice by showing a chosen set of parts. The
 * caller passes the parts as bits, and setupUi sets the text and visibility of the buttons and the
 * check box from them. Since the box is shared, nothing from the last message may stay behind, so
 * hidden parts are written as well.
 */
#include "game/modules/msg_box/MsgBoxCommon.h"

#include "base/Localization.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ToggleButton.h"

MsgBoxCommon::MsgBoxCommon() : MsgBoxBase("ui/huds/1280x720/MsgBoxCommon.xml")
{
    // The default arguments of setupUi read these strings at each call, so the box must be
    // constructed before they are of use.
    STR_YES = locateGetTranslation("Yes");
    STR_OK = locateGetTranslation("OK");
    STR_NO = locateGetTranslation("No");
    STR_CANCEL = locateGetTranslation("Cancel");
    STR_CHECK_BOX = locateGetTranslation("DON'T SHOW THIS MESSAGE AGAIN");
}

bool MsgBoxCommon::onInitialized()
{
    m_LblTitle = requireChild<Label>("m_LblTitle");
    m_LblMessage = requireChild<Label>("m_LblMessage");
    m_BtnYes = bindEndButton("m_BtnYes", MsgBoxEvent::BUTTON::YES);
    m_BtnOk = bindEndButton("m_BtnOk", MsgBoxEvent::BUTTON::OK);
    m_BtnNo = bindEndButton("m_BtnNo", MsgBoxEvent::BUTTON::NO);
    m_LblCheckBoxMsg = requireChild<Label>("m_LblCheckBoxMsg");
    m_TgbCheckBox = requireChild<ToggleButton>("m_TgbCheckBox");
    return true;
}

void MsgBoxCommon::setupUi(const std::string& message, const std::string& title, uint32_t parts,
                           const std::string& yesText, const std::string& okText, const std::string& noText,
                           const std::string& checkBoxText, bool checked)
{
    m_LblMessage->setText(message);
    m_LblTitle->setText(title);

    // A part shows when its bit is set. With kYes | kNo, which is 3, the test for kYes gives 1 and
    // shows the button, while kOk gives 0 and hides it.
    const auto setUp = [parts](Label* label, uint32_t part, const std::string& text) {
        label->setText(text);
        label->setVisible(parts & part);
    };
    setUp(m_BtnYes, kYes, yesText);
    setUp(m_BtnOk, kOk, okText);
    setUp(m_BtnNo, kNo, noText);
    setUp(m_LblCheckBoxMsg, kCheckBox, checkBoxText);
    m_BtnClose->setVisible(parts & kClose);
    // The toggle and its label share one bit, so they appear and vanish together.
    m_TgbCheckBox->setVisible(parts & kCheckBox);
    m_TgbCheckBox->setChecked(checked, false);
}

bool MsgBoxCommon::isChecked() const
{
    return m_TgbCheckBox->isChecked();
}
