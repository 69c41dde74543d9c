#pragma once

#include "game/custom_controls/rich_text/IGraphElement.h"
#include "ui/Panel.h"

#include <memory>
#include <string>

/// An animated emoticon. With any other clip file it only takes its room: markup does not get to choose files.
class ImageElement final : public IGraphElement {
public:
    explicit ImageElement(std::string clipFile);

    /// Starts the clip afresh, on a panel that is lent to the label.
    void onLaidOut(IWindow& label) override;

private:
    std::string m_clipFile;
    std::unique_ptr<Panel> m_clipPanel;
};
