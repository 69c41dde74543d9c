/*
 * Builds a GL program from kept sources and brings it back when the context has changed. build()
 * stores the inputs and link() turns them into a program, while setUniform() makes no GL call and
 * just records values. use() is where these meet: it relinks if the context number differs, makes
 * the program current, then looks up and sends whatever uniforms are still pending.
 */
#include "engine/ShaderProgram.h"

#include "base/LogUtil.h"
#include "engine/Graphics.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

// The info logs of shaders and programs are read by functions of the same signature, so the caller
// passes the one that fits `object`. The buffer starts zeroed, so an empty log prints as an empty
// string.
void logFailure(const std::string& name, GLuint object, decltype(&glGetShaderInfoLog) getLog)
{
    std::array<char, 768> message{};
    getLog(object, static_cast<GLsizei>(message.size()), nullptr, message.data());
    LogUtil::error("Cannot build the shader program %s: %s", name, std::string(message.data()));
}

bool attachShader(GLuint program, GLenum stage, const std::string& source, const std::string& name)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        glAttachShader(program, shader);
    else
        logFailure(name, shader, glGetShaderInfoLog);
    // GL only marks an attached shader for deletion and frees it with the program; one that failed
    // to compile is not attached and goes at once.
    glDeleteShader(shader);
    return compiled;
}

bool linkProgram(GLuint program, const std::string& name)
{
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        logFailure(name, program, glGetProgramInfoLog);
    return linked;
}

// Visitor for the Uniform variant: each alternative needs an overload here, or std::visit does not
// compile.
struct UniformSender {
    GLint location;

    void operator()(int value) const { glUniform1i(location, value); }
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
    void operator()(const Color& value) const { glUniform4f(location, value.r, value.g, value.b, value.a); }
    // Passes the address of the first float, so the matrix must lie in memory as 16 consecutive
    // floats. ES 2.0 accepts nothing but GL_FALSE for the transpose argument.
    void operator()(const Mat4& value) const { glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x); }
};

}  // namespace

ShaderProgram::~ShaderProgram()
{
    release();
}

bool ShaderProgram::build(std::string name, std::string vertexSource, std::string fragmentSource,
                          std::vector<Attribute> attributes)
{
    m_name = std::move(name);
    m_vertexSource = std::move(vertexSource);
    m_fragmentSource = std::move(fragmentSource);
    m_attributes = std::move(attributes);
    return link();
}

void ShaderProgram::setUniform(std::string_view name, const Uniform& value)
{
    const auto slot = std::ranges::find(m_uniforms, name, &Slot::name);
    if (slot == m_uniforms.end()) {
        // A new slot starts neither located nor sent, so the next use() handles both. This also
        // lets values be set before build().
        m_uniforms.push_back({std::string(name), value});
    } else if (slot->value != value) {
        slot->value = value;
        slot->sent = false;
    }
}

bool ShaderProgram::link()
{
    // Must come before m_context is overwritten, because release() compares it to decide whether
    // the old program can still be deleted.
    release();
    // A fresh program has its uniforms at zero and may place them elsewhere, so the recorded
    // values have to be located and sent again.
    for (Slot& slot : m_uniforms)
        slot.located = slot.sent = false;

    m_context = Graphics::getInstance().m_context;
    m_program = glCreateProgram();
    // Attribute bindings take effect at link time, so they have to precede linkProgram().
    for (const Attribute& attribute : m_attributes)
        glBindAttribLocation(m_program, attribute.slot, attribute.name.c_str());

    if (attachShader(m_program, GL_VERTEX_SHADER, m_vertexSource, m_name) &&
        attachShader(m_program, GL_FRAGMENT_SHADER, m_fragmentSource, m_name) && linkProgram(m_program, m_name))
        return true;
    // m_context stays current after a failure, so use() returns false without compiling again on
    // each draw, until the context changes or build() is called.
    release();
    return false;
}

void ShaderProgram::release()
{
    Graphics& graphics = Graphics::getInstance();
    // A program name means something only in the context that made it. After a loss the same
    // number may belong to another program, so it is just forgotten.
    if (m_program != 0 && m_context == graphics.m_context) {
        graphics.useProgram(0);
        glDeleteProgram(m_program);
    }
    m_program = 0;
}

bool ShaderProgram::use()
{
    Graphics& graphics = Graphics::getInstance();
    // Empty sources mean that build() was never called, and there is nothing to link.
    if (m_context != graphics.m_context && !m_vertexSource.empty())
        link();
    if (m_program == 0)
        return false;

    graphics.useProgram(m_program);
    for (Slot& slot : m_uniforms) {
        // Looked up once per link. A name that the program lacks gets location -1, which the
        // glUniform calls silently ignore.
        if (!std::exchange(slot.located, true))
            slot.location = glGetUniformLocation(m_program, slot.name.c_str());
        // glUniform writes to the program in use, so this has to follow useProgram().
        if (!std::exchange(slot.sent, true))
            std::visit(UniformSender{slot.location}, slot.value);
    }
    return true;
}

}  // namespace engine
