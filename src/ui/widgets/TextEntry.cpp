/*
 * Turns the box's state bits into an input mode and a flag for the platform's dialog, which
 * answers later through a callback.
 */
#include "ui/widgets/TextEntry.h"

#include "base/IUiInterface.h"
#include "ui/UiSystem.h"

void TextEntry::openInputDialog(IWindow& box, const std::string& title, const std::string& text,
                                std::function<void(const std::string&)> onEntered) const
{
    INPUT_BOX_MODE mode = INPUT_BOX_MODE::SingleLine;
    // Numeric is tested first, so a box with both bits set (4 | 2 = 6) opens as Numeric and the
    // e-mail bit has no effect.
    if (checkEditBoxState(EDITBOX_STATE_NUMERIC))
        mode = INPUT_BOX_MODE::Numeric;
    else if (checkEditBoxState(EDITBOX_STATE_EMAIL))
        mode = INPUT_BOX_MODE::Email;
    const auto flag = checkEditBoxState(EDITBOX_STATE_PASSWORD) ? INPUT_BOX_FLAG::Password : INPUT_BOX_FLAG::Sensitive;

    auto done = [owner = WeakRef<IWindow>(&box), onEntered = std::move(onEntered)](const std::string& entered) {
        if (owner)
            onEntered(entered);
    };
    UiSystem::getInstance().setFocusedWindow(&box);
    IUiInterface::getInstance().showInputBox(title, text, mode, flag, m_maxLength, std::move(done));
}

void TextEntry::closeKeyboard()
{
    Host::getInstance().setKeyboardVisible(false);
}
