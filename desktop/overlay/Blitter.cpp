/*
 * Sets up a program, corners, texture and blending once in the constructor, on which draw then
 * relies to upload a canvas and show it as one textured rectangle.
 */
#include "desktop/overlay/Blitter.h"

#include <GLES2/gl2.h>

namespace desktop {
namespace {

// Corner (0, 0) goes to (-1, 1), the top left in GL, so the canvas's first row is shown at the
// top.
constexpr const char* kVertexShader = R"(
    attribute vec2 corner;
    varying vec2 uv;
    void main() { uv = corner; gl_Position = vec4(2.0 * corner.x - 1.0, 1.0 - 2.0 * corner.y, 0.0, 1.0); })";

constexpr const char* kFragmentShader = R"(
    precision mediump float;
    uniform sampler2D picture;
    varying vec2 uv;
    void main() { gl_FragColor = texture2D(picture, uv); })";

constexpr GLfloat kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};

void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

}  // namespace

// The context is the overlay's alone, so its state is set once, and its default texture is the only one.
Blitter::Blitter()
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // A binding takes effect at the next link, so it has to come first.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
    // No buffer is bound, so GL reads kCorners from memory at each draw; the array must outlive
    // this call.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnableVertexAttribArray(0);

    // The default filter wants mipmaps, which this texture lacks, and ES 2 wants clamping for
    // sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glEnable(GL_BLEND);
    // The canvas is premultiplied, so its colour is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Blitter::draw(const Canvas& canvas, const SDL_Rect& area) const
{
    glViewport(area.x, area.y, area.w, area.h);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, canvas.width(), canvas.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 canvas.pixels());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace desktop
