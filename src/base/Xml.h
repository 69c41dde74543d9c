#pragma once

#include <tinyxml.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

/// Reading TinyXML trees. Every function accepts a null node and treats it as an empty one.
namespace Xml {

/// Null when the text is not well formed or has no root element.
std::unique_ptr<TiXmlDocument> parse(const std::string& text);
/// Parses a content file. Null when it is missing, empty or malformed; it logs nothing, so that each reader says
/// what its own file's absence means.
std::unique_ptr<TiXmlDocument> load(const std::string& path);
/// The root element of a document that may be null.
const TiXmlElement* root(const std::unique_ptr<TiXmlDocument>& document);
/// The node as indented text.
std::string print(const TiXmlNode& node);

// Attributes. The fallback stands for a missing attribute; a present one reads as `StringUtil` reads it.

bool has(const TiXmlElement* element, const char* name);
std::string getString(const TiXmlElement* element, const char* name, std::string_view fallback = {});
int32_t getInt(const TiXmlElement* element, const char* name, int32_t fallback = 0);
int64_t getInt64(const TiXmlElement* element, const char* name, int64_t fallback = 0);
float getFloat(const TiXmlElement* element, const char* name, float fallback = 0);
/// "true" or "false" in any case; anything else gives the fallback.
bool getBool(const TiXmlElement* element, const char* name, bool fallback = false);
/// Hexadecimal, with or without "0x"; anything else gives the fallback.
uint32_t getHex(const TiXmlElement* element, const char* name, uint32_t fallback = 0);

/// The text that an element begins with.
std::string text(const TiXmlElement* element);
/// The first child element of that name, or of any name.
const TiXmlElement* child(const TiXmlNode* parent, const char* name = nullptr);

/// A run of sibling elements; it is its own iterator.
class ElementRange {
public:
    ElementRange(const TiXmlElement* first, const char* name) : m_element(first), m_name(name) {}

    ElementRange begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    const TiXmlElement* operator*() const { return m_element; }
    ElementRange& operator++();
    bool operator==(std::default_sentinel_t) const { return m_element == nullptr; }

private:
    const TiXmlElement* m_element;
    const char* m_name;
};

/// The child elements of that name, or all: `for (const TiXmlElement* room : Xml::children(root, "Room"))`.
inline ElementRange children(const TiXmlNode* parent, const char* name = nullptr)
{
    return {child(parent, name), name};
}

}  // namespace Xml
