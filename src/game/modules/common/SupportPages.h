#pragma once

/// The publisher's help pages, which the host opens. The player arrives there signed in.
namespace SupportPages {

void openLiveSupport();
void openPurchaseSupport();
void openForum();

}  // namespace SupportPages
