#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class IWindow;
class TiXmlElement;

/// Makes the windows of one layout class and reads their properties. This base reads what every window has: the
/// attributes id, x, y, width, height and style, and the properties visible, enable and no_touch.
class IWindowParser {
public:
    explicit IWindowParser(std::string className) : m_className(std::move(className)) {}
    virtual ~IWindowParser() = default;

    [[nodiscard]] const std::string& getClassName() const { return m_className; }
    [[nodiscard]] bool canParse(std::string_view className) const { return className == m_className; }

    [[nodiscard]] virtual std::unique_ptr<IWindow> createWindow() const = 0;

    /// Reads `element` into `window`. An override calls its base first, and fails on a window of another class.
    virtual bool parseWindow(const TiXmlElement& element, IWindow& window) const;

    /// The text of the property `name`: empty for an empty element, nothing when there is no such element.
    static std::optional<std::string> getXmlItemString(const TiXmlElement& element, const char* name);
    static int getXmlItemInt(const TiXmlElement& element, const char* name, int absent);
    static float getXmlItemFloat(const TiXmlElement& element, const char* name, float absent);
    /// Only the exact text "true" is true.
    static bool getXmlItemBoolean(const TiXmlElement& element, const char* name, bool absent);

private:
    std::string m_className;
};

/// The parser of a class that has no properties of its own: it makes a `Window` and lets `Base` read it.
template <class Window, class Base = typename Window::Parser>
class WindowParser : public Base {
public:
    using Base::Base;

    [[nodiscard]] std::unique_ptr<IWindow> createWindow() const override { return std::make_unique<Window>(); }
};
