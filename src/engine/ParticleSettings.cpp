/*
 * Turns the XML of a particle file into ParticleSettings. The sheet supplies the root element and
 * the texture, and an ItemReader parses the numbers, noting malformed text instead of stopping at
 * it. So load() first fills in everything and then judges the whole once, which gives a single
 * place for logging and refusing a bad file.
 */
#include "engine/ParticleSettings.h"

#include "base/Xml.h"
#include "engine/Files.h"
#include "engine/ImageSheet.h"

#include <sstream>

namespace engine {
namespace {

constexpr std::string_view kKind = "particle file";
constexpr int32_t kMaxParticles = 10000;

/// Reads the items of a particle file, and remembers whether one of them was malformed.
class ItemReader {
public:
    explicit ItemReader(const TiXmlElement* root) : m_root(root) {}

    bool isSound() const { return m_sound; }

    // An absent item gives nothing, so the caller picks the default; an item that is there but
    // lacks an attribute gives zeros for it.
    std::optional<Varying<float>> number(const char* name)
    {
        const TiXmlElement* item = Xml::child(m_root, name);
        if (!item)
            return std::nullopt;
        return Varying<float>{floats<1>(item, "value")[0], floats<1>(item, "variance")[0]};
    }

    std::optional<Varying<Color>> color(const char* name)
    {
        const TiXmlElement* item = Xml::child(m_root, name);
        if (!item)
            return std::nullopt;
        const auto read = [&](const char* attribute) {
            const auto [r, g, b, a] = floats<4>(item, attribute);
            return Color{r, g, b, a};
        };
        return Varying<Color>{read("value"), read("variance")};
    }

    Vec2 vector(const char* name)
    {
        const TiXmlElement* item = Xml::child(m_root, name);
        return {floats<1>(item, "x")[0], floats<1>(item, "y")[0]};
    }

    float rootNumber(const char* attribute, float fallback)
    {
        return Xml::has(m_root, attribute) ? floats<1>(m_root, attribute)[0] : fallback;
    }

private:
    /// Zeros for an absent attribute.
    template <size_t Count>
    std::array<float, Count> floats(const TiXmlElement* item, const char* attribute)
    {
        std::array<float, Count> values{};
        if (!Xml::has(item, attribute))
            return values;
        std::istringstream text(Xml::getString(item, attribute));
        // The classic locale makes the decimal separator a point, whatever global locale the
        // program has set.
        text.imbue(std::locale::classic());
        // After one failed read the later ones do nothing, and the failure stays set. A colour
        // with three numbers thus fails at its fourth.
        for (float& value : values)
            text >> value;
        // Once false, this stays false, so the result covers all items read so far and must be
        // asked for after the last one.
        m_sound = m_sound && !text.fail();
        return values;
    }

    const TiXmlElement* m_root;
    bool m_sound = true;
};

}  // namespace

std::optional<ParticleSettings> ParticleSettings::load(std::string_view path)
{
    const auto sheet = ImageSheet::load(kKind, path, "particles");
    if (!sheet)
        return std::nullopt;

    const int32_t max = Xml::getInt(sheet->root(), "max");
    const std::string blend = Xml::getString(sheet->root(), "blend", "normal");
    const Varying<float> zero;
    ItemReader items(sheet->root());
    ParticleSettings settings;
    settings.texture = sheet->texture();
    // A negative maximum would wrap to a huge size here, but the check of `max` below discards
    // such settings before anyone sees them.
    settings.maxParticles = static_cast<size_t>(max);
    settings.blend = blend == "additive" ? Blend::Additive : Blend::Premultiplied;
    settings.duration = items.rootNumber("duration", kEndless);
    settings.gravity = items.vector("gravity");
    settings.spawnBox = items.vector("spawnBox");
    settings.life = items.number("life").value_or(zero);
    settings.angle = items.number("angle").value_or(zero);
    settings.speed = items.number("speed").value_or(zero);
    settings.radialAcceleration = items.number("radialAcceleration").value_or(zero);
    settings.tangentialAcceleration = items.number("tangentialAcceleration").value_or(zero);
    settings.startSize = items.number("startSize").value_or(zero);
    settings.startSpin = items.number("startSpin").value_or(zero);
    settings.startColor = items.color("startColor").value_or(settings.startColor);
    // The end values stay optional, because an absent one means the particle's own start value,
    // which is known only when it is born.
    settings.endSize = items.number("endSize");
    settings.endSpin = items.number("endSpin");
    settings.endColor = items.color("endColor");

    const bool lives = settings.life.value > 0;
    // By default a full set is emitted within one mean life: a maximum of 200 and a life of 2 give
    // 100 particles a second. The test of `lives` keeps a zero life out of the division.
    settings.rate = items.rootNumber("rate", lives ? static_cast<float>(max) / settings.life.value : 0);
    if (!items.isSound() || !lives || max < 1 || max > kMaxParticles || settings.rate < 0 ||
        !Xml::child(sheet->root(), "startSize") || (blend != "normal" && blend != "additive")) {
        logUnusableFile(kKind, path);
        return std::nullopt;
    }
    return settings;
}

}  // namespace engine
