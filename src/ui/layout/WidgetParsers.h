#pragma once

#include "ui/layout/IWindowParser.h"

// The properties of the library's widgets. These classes only read; `WindowParser` adds the making of the window.

/// Reads nothing beyond the common properties.
using PanelParser = IWindowParser;

/// Reads the text, its font, alignment and colour.
class LabelParser : public IWindowParser {
public:
    using IWindowParser::IWindowParser;
    bool parseWindow(const TiXmlElement& element, IWindow& window) const override;
};

using ButtonParser = LabelParser;
using EditBoxParser = LabelParser;

/// Reads the piece and the scale mode.
class PictureParser : public IWindowParser {
public:
    using IWindowParser::IWindowParser;
    bool parseWindow(const TiXmlElement& element, IWindow& window) const override;
};

/// Reads the inner style.
class ProgressBarHParser : public IWindowParser {
public:
    using IWindowParser::IWindowParser;
    bool parseWindow(const TiXmlElement& element, IWindow& window) const override;
};

/// Gives the container a content size before its children exist.
class ScrollContainerParser : public IWindowParser {
public:
    using IWindowParser::IWindowParser;
    bool parseWindow(const TiXmlElement& element, IWindow& window) const override;
};

/// Reads a label's properties, the check state and the three styles.
class ToggleButtonParser : public LabelParser {
public:
    using LabelParser::LabelParser;
    bool parseWindow(const TiXmlElement& element, IWindow& window) const override;
};

/// Reads a button's properties, the check state, the group and the two looks.
class TabButtonParser : public LabelParser {
public:
    using LabelParser::LabelParser;
    bool parseWindow(const TiXmlElement& element, IWindow& window) const override;
};

/// Reads the look, the labels and the bound panels, and makes the tabs.
class TabBarParser : public IWindowParser {
public:
    using IWindowParser::IWindowParser;
    bool parseWindow(const TiXmlElement& element, IWindow& window) const override;
};
