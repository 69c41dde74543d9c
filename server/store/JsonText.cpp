/*
 * Wraps JsonCpp's reader and writer; parsing also fails on text after the value, as in `{} x`, and
 * on repeated keys.
 */
#include "server/store/JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace server {

std::optional<Json::Value> parseJson(std::string_view text, std::string& error)
{
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    builder["rejectDupKeys"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // JsonCpp throws instead of returning false when values are nested too deeply; callers get
    // that as an ordinary error.
    try {
        if (Json::Value value; reader->parse(text.data(), text.data() + text.size(), &value, &error))
            return value;
    } catch (const Json::Exception& tooDeep) {
        error = tooDeep.what();
    }
    return std::nullopt;
}

std::string printJson(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

}  // namespace server
