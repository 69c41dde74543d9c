/*
 * Resolves a text style to a font face in three cached steps: style to face, path to font file,
 * and file with size and slant to the face that is owned here. Failures are cached as null too, so
 * a missing font is looked for and logged once, not at every text.
 */
#include "engine/FontLibrary.h"

#include "engine/Files.h"

namespace engine {
namespace {

constexpr float kMinSize = 1;
constexpr float kMaxSize = 512;
constexpr std::string_view kDefaultFont = "default";

}  // namespace

FontFace* FontLibrary::faceFor(const TextStyle& style)
{
    // Written as a negation so that NaN is refused as well; as a map key it would break the
    // ordering.
    if (!(style.size >= kMinSize && style.size <= kMaxSize))
        return nullptr;
    const auto [entry, isNew] = m_faces.try_emplace({style.font, style.size, style.bold, style.italic});
    if (isNew)
        entry->second = open(style);
    return entry->second;
}

uint64_t FontLibrary::rasterizedGlyphCount() const
{
    uint64_t count = 0;
    for (const auto& [key, face] : m_sized)
        count += face->rasterizedCount();
    return count;
}

FontFace* FontLibrary::open(const TextStyle& style)
{
    // A bold style tries name-bold, name, default-bold and default, in that order; the first that
    // opens wins.
    for (const std::string& name : {style.font, std::string(kDefaultFont)}) {
        if (auto face = style.bold ? openFile(name + "-bold", style) : nullptr)
            return face;
        if (auto face = openFile(name, style))
            return face;
    }
    return nullptr;
}

FontFace* FontLibrary::openFile(const std::string& name, const TextStyle& style)
{
    const std::string path = "fonts/" + name + ".ttf";
    const auto [entry, isNew] = m_files.try_emplace(path);
    std::shared_ptr<FontFile>& file = entry->second;
    if (isNew) {
        if (auto bytes = Files::getInstance().read(path)) {
            file = FontFile::open(std::move(*bytes));
            // Another missing font is passed over silently, since open() still has names to try.
            if (!file)
                logUnusableFile("font", path);
        } else if (name == kDefaultFont) {
            logUnusableFile("font", path);
        }
    }
    if (!file)
        return nullptr;

    // The raw pointer is a sound key because each stored face keeps its file alive, so the address
    // cannot be reused while the entry exists.
    const std::tuple key{file.get(), style.size, style.italic};
    if (const auto found = m_sized.find(key); found != m_sized.end())
        return found->second.get();
    auto face = FontFace::open(file, style.size, style.italic);
    if (!face) {
        logUnusableFile("font", path);
        // From here on the path counts as unusable at every size, though faces already made from
        // it keep working.
        file.reset();
        return nullptr;
    }
    return m_sized.emplace(key, std::move(face)).first->second.get();
}

}  // namespace engine
