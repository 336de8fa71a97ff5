/*
 * Fills one shared table of OpenGL function pointers from the current context and sets a flag for
 * each group that was found whole. Callers reach the table through Gl(), which does not load it,
 * so Load() has to run with a context current before the flags or pointers mean anything.
 */
#include "engine/window/GlFunctions.h"

#include <SDL.h>

namespace engine::window {

namespace {
// F is deduced from the member passed in, so each address is cast to that member's own type; a
// failed lookup stores null.
template <class F>
bool Find(F& f, const char* name) {
    f = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    return f != nullptr;
}
}  // namespace

GlFunctions& Gl() {
    static GlFunctions gl;
    return gl;
}

void GlFunctions::Load() {
    // Later calls return here, so the results of the first call stay for the whole run.
    if (loaded) return;
    loaded = true;
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null on failure, which a std::string must not be assigned.
    renderer = r ? r : "";
    // The single & keeps looking after a miss: without glBindBuffer, BufferData is still filled
    // but buffers is false.
    buffers = Find(GenBuffers, "glGenBuffers") & Find(DeleteBuffers, "glDeleteBuffers") &
              Find(BindBuffer, "glBindBuffer") & Find(BufferData, "glBufferData");
    shaders = Find(CreateShader, "glCreateShader") & Find(ShaderSource, "glShaderSource") &
              Find(CompileShader, "glCompileShader") & Find(GetShaderiv, "glGetShaderiv") &
              Find(GetShaderInfoLog, "glGetShaderInfoLog") & Find(DeleteShader, "glDeleteShader") &
              Find(CreateProgram, "glCreateProgram") & Find(AttachShader, "glAttachShader") &
              Find(LinkProgram, "glLinkProgram") & Find(GetProgramiv, "glGetProgramiv") &
              Find(GetProgramInfoLog, "glGetProgramInfoLog") & Find(DeleteProgram, "glDeleteProgram") &
              Find(UseProgram, "glUseProgram") & Find(GetUniformLocation, "glGetUniformLocation") &
              Find(Uniform1i, "glUniform1i") & Find(Uniform1f, "glUniform1f") & Find(Uniform3f, "glUniform3f") &
              Find(Uniform4f, "glUniform4f") & Find(UniformMatrix4fv, "glUniformMatrix4fv") &
              Find(ActiveTexture, "glActiveTexture");
    // & binds tighter than &&, so without the extension none of these lookups run and the pointers
    // stay null.
    framebuffers = SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") &&
                   Find(GenFramebuffers, "glGenFramebuffers") & Find(DeleteFramebuffers, "glDeleteFramebuffers") &
                   Find(BindFramebuffer, "glBindFramebuffer") &
                   Find(FramebufferTexture2D, "glFramebufferTexture2D") &
                   Find(FramebufferRenderbuffer, "glFramebufferRenderbuffer") &
                   Find(CheckFramebufferStatus, "glCheckFramebufferStatus") &
                   Find(GenRenderbuffers, "glGenRenderbuffers") & Find(DeleteRenderbuffers, "glDeleteRenderbuffers") &
                   Find(BindRenderbuffer, "glBindRenderbuffer") &
                   Find(RenderbufferStorageMultisample, "glRenderbufferStorageMultisample") &
                   Find(BlitFramebuffer, "glBlitFramebuffer");
    // GL_MAX_SAMPLES is known only with framebuffer support; otherwise maxSamples stays 0.
    if (framebuffers) glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
}

}  // namespace engine::window
