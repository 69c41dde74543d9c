#pragma once

#include "engine/Color.h"
#include "engine/MatrixStack.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The attribute slots of the built-in programs. Other programs may give them other meanings.
inline constexpr uint32_t kPositionSlot = 0;
inline constexpr uint32_t kColorSlot = 1;
inline constexpr uint32_t kTexCoordSlot = 2;
inline constexpr uint32_t kColorOffsetSlot = 3;

/// A GLSL ES 1.00 program. It keeps its sources and uniform values, and so survives a lost context by itself.
///
/// Each draw sets the uniform `mat4 u_mvpMatrix`, when the program has it, to projection x model-view. A sampler reads
/// texture unit 0 unless it is set to 1. Sources are compiled as they are, so a fragment shader states its precision.
class ShaderProgram {
public:
    struct Attribute {
        std::string name;
        uint32_t slot = 0;
    };
    using Uniform = std::variant<int, float, Vec2, Color, Mat4>;

    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    /// Compiles and links, in place of what the object held. On failure it logs the compiler's message with `name`,
    /// and draws with the program do nothing.
    [[nodiscard]] bool build(std::string name, std::string vertexSource, std::string fragmentSource,
                             std::vector<Attribute> attributes);
    bool isBuilt() const { return m_program != 0; }

    /// Holds for all later draws. An unchanged value costs no GL call; a name that the program lacks is ignored.
    void setUniform(std::string_view name, const Uniform& value);

private:
    friend class Graphics;

    struct Slot {
        std::string name;
        Uniform value;
        int location = -1;
        bool located = false;
        bool sent = false;
    };

    bool link();
    void release();
    bool use();

    std::string m_name;
    std::string m_vertexSource;
    std::string m_fragmentSource;
    std::vector<Attribute> m_attributes;
    std::vector<Slot> m_uniforms;
    uint32_t m_program = 0;
    uint32_t m_context = 0;
};

}  // namespace engine
