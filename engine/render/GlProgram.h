#pragma once

namespace engine::gl {

/// Compiles and links a GLSL program from its two stages on the current context; throws
/// `RenderError` with the compiler's log when a stage does not compile or the program does not
/// link. The caller owns the returned program name.
unsigned int LinkProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace engine::gl
