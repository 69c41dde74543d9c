/*
 * Wraps TinyXML so that null nodes and missing attributes need no test by the caller. load reads
 * and parses a file, root and child step into the tree, and the getters turn attributes into
 * values through StringUtil. Nodes belong to the document that parse returns, which must outlive
 * the pointers and ranges taken from it.
 */
#include "base/Xml.h"

#include "base/FileUtil.h"
#include "base/StringUtil.h"

namespace {

const char* attribute(const TiXmlElement* element, const char* name)
{
    return element ? element->Attribute(name) : nullptr;
}

}  // namespace

namespace Xml {

std::unique_ptr<TiXmlDocument> parse(const std::string& text)
{
    // TinyXML steps over a multi-byte character without looking, so a text cut inside one needs room behind it.
    const std::string padded = text + std::string(4, '\0');
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
    // A text can parse without error and still hold no element, such as one with just a comment.
    if (document->Error() || !document->RootElement())
        return nullptr;
    return document;
}

std::unique_ptr<TiXmlDocument> load(const std::string& path)
{
    const auto content = FileUtil::readFileIntoString(path);
    return content ? parse(*content) : nullptr;
}

const TiXmlElement* root(const std::unique_ptr<TiXmlDocument>& document)
{
    return child(document.get());
}

std::string print(const TiXmlNode& node)
{
    TiXmlPrinter printer;
    node.Accept(&printer);
    // CStr points into the printer, so the text is copied out before the printer goes.
    return printer.CStr();
}

bool has(const TiXmlElement* element, const char* name)
{
    return attribute(element, name) != nullptr;
}

std::string getString(const TiXmlElement* element, const char* name, std::string_view fallback)
{
    const char* value = attribute(element, name);
    return value ? value : std::string(fallback);
}

int32_t getInt(const TiXmlElement* element, const char* name, int32_t fallback)
{
    const char* value = attribute(element, name);
    return value ? StringUtil::str2int(value) : fallback;
}

int64_t getInt64(const TiXmlElement* element, const char* name, int64_t fallback)
{
    const char* value = attribute(element, name);
    return value ? StringUtil::str2int64(value) : fallback;
}

float getFloat(const TiXmlElement* element, const char* name, float fallback)
{
    const char* value = attribute(element, name);
    return value ? StringUtil::str2float(value) : fallback;
}

bool getBool(const TiXmlElement* element, const char* name, bool fallback)
{
    // A missing attribute reads as empty text, which is neither word, and so reaches the fallback
    // as well.
    return StringUtil::str2bool(getString(element, name)).value_or(fallback);
}

uint32_t getHex(const TiXmlElement* element, const char* name, uint32_t fallback)
{
    return StringUtil::strHex2Uint(getString(element, name)).value_or(fallback);
}

std::string text(const TiXmlElement* element)
{
    // GetText gives null when the first child is not text, so text that follows a child element is
    // not returned.
    const char* value = element ? element->GetText() : nullptr;
    return value ? value : "";
}

const TiXmlElement* child(const TiXmlNode* parent, const char* name)
{
    if (!parent)
        return nullptr;
    return name ? parent->FirstChildElement(name) : parent->FirstChildElement();
}

ElementRange& ElementRange::operator++()
{
    // Steps from the current element, which must therefore still be in the tree when a loop
    // advances. The name is a kept pointer and must live as long as the range.
    m_element = m_name ? m_element->NextSiblingElement(m_name) : m_element->NextSiblingElement();
    return *this;
}

}  // namespace Xml
