#pragma once

/// For a notice that leads somewhere this version does not know: offers the newer version, if the server named one.
void promptClientUpdate();
