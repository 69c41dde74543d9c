#pragma once

#include "ui/widgets/Button.h"

/// A row of the account chooser. Its text is the account's name, but for the row that stands for the guest.
class AccountButton : public Button {
public:
    void setGuest(bool guest) { m_guest = guest; }
    [[nodiscard]] bool isGuest() const { return m_guest; }

protected:
    /// It draws as a button does: which account it stands for is not drawn.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<AccountButton>(); }

private:
    bool m_guest = false;
};
