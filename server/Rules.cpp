/*
 * Loads the rules file, lays the patch over it, and gathers the problems that features report. A
 * file or patch that cannot be parsed fails at once, whereas `require` only takes notes.
 */
#include "server/Rules.h"

#include "base/FileUtil.h"
#include "server/store/JsonText.h"

namespace server {
namespace {

void merge(Json::Value& base, const Json::Value& patch)
{
    if (!base.isObject() || !patch.isObject()) {
        base = patch;
        return;
    }
    // A key that `base` lacks appears as null and is then replaced. {"a":{"x":1,"y":2}} patched
    // with {"a":{"y":3}} keeps x at 1 and sets y to 3.
    for (const std::string& key : patch.getMemberNames())
        merge(base[key], patch[key]);
}

}  // namespace

std::optional<Rules> Rules::load(const std::filesystem::path& file, const std::string& patch, std::string& error)
{
    const auto fail = [&](const std::string& reason) {
        // `reason` may be `error` itself; the right side is complete before it is assigned.
        error = file.string() + ": " + reason;
        return std::nullopt;
    };
    const std::optional<std::string> text = FileUtil::readDiskFile(file);
    if (!text)
        return fail("cannot be read");
    std::optional<Json::Value> root = parseJson(*text, error);
    if (!root)
        return fail(error);
    const std::optional<Json::Value> changes = parseJson(patch.empty() ? "{}" : patch, error);
    if (!changes)
        return fail("in the patch: " + error);
    if (!root->isObject() || !changes->isObject())
        return fail("is not an object");

    Rules rules;
    rules.m_root = std::move(*root);
    merge(rules.m_root, *changes);
    return rules;
}

void Rules::require(bool condition, const std::string& problem)
{
    if (!condition)
        m_problems.push_back(problem);
}

}  // namespace server
