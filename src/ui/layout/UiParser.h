#pragma once

#include "ui/layout/LayoutXml.h"
#include "ui/layout/WidgetParsers.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

/// Builds windows from layouts, through a registry of parsers by class name. docs/ui.md describes the format.
class UiParser {
public:
    static UiParser& getInstance();

    /// Registers the library's own widgets.
    bool initialize();
    void terminate() { freeParsers(); }

    /// Lets layouts name the class `Window`. It has the properties of the widget that it derives from, unless `Base`
    /// names another parser. False when the name is taken.
    template <class Window, class Base = typename Window::Parser>
    bool addParser(std::string className)
    {
        return addParser(std::make_unique<WindowParser<Window, Base>>(std::move(className)));
    }
    bool addParser(std::unique_ptr<IWindowParser> parser);
    [[nodiscard]] const IWindowParser* findParser(std::string_view className) const;
    void freeParsers() { m_parsers.clear(); }

    /// Builds a new tree as an owned child of `parent`. Null when the layout is missing or malformed, or its top
    /// class is unknown.
    IWindow* loadFromFile(const std::string& path, IWindow& parent) const;
    IWindow* loadFromXml(const std::string& xml, IWindow& parent) const;

    /// Fills `window` from the top element and builds its children. False when the layout is missing or malformed, its
    /// top class is unknown or does not fit the window, or the window's `postAttachedFromXml` refuses.
    bool attachFromFile(const std::string& path, IWindow* window) const;
    bool attachFromXml(const std::string& xml, IWindow* window) const;
    bool attachWindowFromXml(const LayoutXml& layout, IWindow* window) const;

private:
    UiParser() = default;

    [[nodiscard]] const IWindowParser* parserFor(const LayoutXml& layout) const;
    IWindow* parseWindowFromXml(const LayoutXml& layout, IWindow& parent) const;
    bool completeWindow(const LayoutXml& layout, IWindow& window) const;

    std::map<std::string, std::unique_ptr<IWindowParser>, std::less<>> m_parsers;
};
