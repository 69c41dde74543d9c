#pragma once

#include "ui/widgets/Button.h"

/// A row of the account chooser. Its text is the account's name, but for the row that stands for the guest.
class AccountButton : public Button {
public:
    void setGuest(bool guest) { m_guest = guest; }
    [[nodiscard]] bool isGuest() const { return m_guest; }

private:
    bool m_guest = false;
};
