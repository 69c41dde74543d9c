#pragma once

#include <string>

/// The publisher's help pages, which the host opens. The player arrives there signed in.
namespace SupportPages {

void openLiveSupport();
void openPurchaseSupport();
void openForum();

// These open in a view over the game.
void showFaq();
void showTicketForm();
void showStorePage();
void showPage(const std::string& url);

}  // namespace SupportPages
