#pragma once

#include <memory>
#include <string>

class IWindow;
class TiXmlDocument;
class TiXmlElement;

/// The element of a layout that describes one window and its children. It is a cheap handle that keeps the parsed
/// document alive, so making another window from it reads and parses nothing.
class LayoutXml {
public:
    LayoutXml() = default;

    /// The first element of the document; empty when `xml` does not parse.
    [[nodiscard]] static LayoutXml parse(const std::string& xml);
    /// The same from a content file.
    [[nodiscard]] static LayoutXml load(const std::string& path);

    explicit operator bool() const { return m_element != nullptr; }
    [[nodiscard]] const TiXmlElement& element() const { return *m_element; }

    /// A handle on another element of the same document.
    [[nodiscard]] LayoutXml at(const TiXmlElement& other) const;

    /// A new, parentless `Window` as this element describes it; null when the handle is empty or the window refuses.
    template <class Window>
    [[nodiscard]] std::unique_ptr<Window> create() const
    {
        auto window = std::make_unique<Window>();
        return attachTo(*window) ? std::move(window) : nullptr;
    }

private:
    explicit LayoutXml(const std::shared_ptr<const TiXmlDocument>& document);

    bool attachTo(IWindow& window) const;

    std::shared_ptr<const TiXmlElement> m_element;
};
