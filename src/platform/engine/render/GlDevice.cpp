/*
 * Carries out draw calls with OpenGL, linking each shader and uploading each texture when a draw
 * first needs it. `SetTarget` fixes the viewport that later scissors are measured against, so it
 * must come before `Draw`. Names of dead textures and framebuffers gather in two bins, which are
 * emptied when a frame begins or when room is made for a texture that can be loaded again. One
 * vertex layout and one pair of buffers, bound by the constructor, serve every draw.
 */
#include "platform/engine/render/GlDevice.h"

#include "platform/engine/render/Mipmaps.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace vexa {
namespace {

constexpr int LongestLog = 4096;
constexpr int LongestName = 128;

/// A texture that was drawn this recently is likely to be drawn later in the present frame.
constexpr int FramesInUse = 2;

Bitmap WhitePixel() {
    Bitmap pixel(1, 1);
    std::ranges::fill(pixel.Pixels, 255);
    return pixel;
}

// Recognises Mesa's software rasteriser by its name. The driver may return null, which counts as
// hardware.
bool IsDrawnInSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::string_view(renderer).starts_with("llvmpipe");
}

void AttachStage(GLuint program, GLenum stage, const std::string& source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[LongestLog] = {};
        glGetShaderInfoLog(shader, LongestLog, nullptr, log);
        throw std::runtime_error("Shader " + name + " does not compile:\n" + log);
    }
    glAttachShader(program, shader);
    // A shader that is still attached is only marked here; it goes when its program does.
    glDeleteShader(shader);
}

void DescribeAttribute(GLuint index, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into the buffer as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    // Bytes are normalised, so 255 reaches the shader as 1. The call also ties the attribute to
    // the array buffer bound at this moment, so the buffer must be bound first.
    glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), start);
}

// The value comes as four floats, and the uniform's own type decides how many are sent, since
// OpenGL rejects a call that does not fit the type.
void SetUniform(int location, GLenum type, Vec4 value) {
    switch (type) {
    case GL_FLOAT: return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
    case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
    default: return glUniform4f(location, value.x, value.y, value.z, value.w);
    }
}

void SetUniform(int location, const Transform2D& t) {
    // Column by column, as OpenGL expects. The third row is 0, 0, 1, so the origin moves points,
    // whose third component is 1.
    const float columns[] = {t.XAxis.x, t.XAxis.y, 0, t.YAxis.x, t.YAxis.y, 0, t.Origin.x, t.Origin.y, 1};
    glUniformMatrix3fv(location, 1, GL_FALSE, columns);
}

// The first screen unpacks one large picture after another. On the heap each reuses the pages of the one before, where
// a mapping of its own would have to be faulted in afresh.
void ReuseFreedMemory() {
#ifdef __GLIBC__
    // This is 24 MiB. A picture of 2048 by 2048 with four channels takes 16 MiB and so stays on
    // the heap.
    constexpr int LargestPicture = 24 << 20;
    mallopt(M_MMAP_THRESHOLD, LargestPicture);
    mallopt(M_TRIM_THRESHOLD, LargestPicture);
#endif
}

// A software driver keeps textures on the heap, where the holes that they leave would stay resident. Mapping
// large blocks apart leaves no new holes, but it would slow the start, so it waits until textures begin to come and go.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    constexpr int LargeBlock = 3 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    // The new threshold affects only later allocations; this gives back the pages that are already
    // free.
    malloc_trim(0);
#endif
}

/// Left, bottom, width and height in whole pixels.
glm::ivec4 ToPixels(const Rect& area) {
    // Rounding the edges instead of the size lets neighbouring areas meet without a gap: 10.4 to
    // 20.6 becomes 10 to 21, so 11 wide. A reversed area gets size 0, as OpenGL refuses negative
    // sizes.
    const glm::ivec2 min(glm::round(area.Min));
    return {min, glm::max(glm::ivec2(glm::round(area.Max)) - min, 0)};
}

} // namespace

GlDevice::GlDevice() : _white(WhitePixel()), _isSoftware(IsDrawnInSoftware()) {
    ReuseFreedMemory();

    GLuint layout = 0;
    glGenVertexArrays(1, &layout);
    // The layout and both buffers stay bound from here on; `Draw` fills and reads them without
    // binding anything.
    glBindVertexArray(layout);

    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, Position));
    DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    DescribeAttribute(2, 4, GL_FLOAT, offsetof(Vertex, Uv0));
    DescribeAttribute(3, 4, GL_FLOAT, offsetof(Vertex, Uv1));
    DescribeAttribute(4, 4, GL_FLOAT, offsetof(Vertex, Uv2));
    DescribeAttribute(5, 4, GL_FLOAT, offsetof(Vertex, Uv3));

    // Colours are premultiplied, so the source is added whole and what lies below is dimmed by its
    // alpha: (0.5, 0, 0, 0.5) over opaque white gives (1, 0.5, 0.5, 1).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Rows are packed tightly. With the default alignment of 4, a one-channel row of 5 pixels
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void GlDevice::BeginFrame(const Rect& screen) {
    _screen = screen;
    // Textures are stamped with this count when bound, which tells `MakeRoomFor` how long each has
    // gone unused.
    ++_frame;
    DeleteTheDead();
}

void GlDevice::DeleteTheDead() {
    // Framebuffers go first, because an attached texture keeps its storage until it is detached.
    // The bins are then cleared, as OpenGL may hand out the same names again and a second delete
    // would hit the new owner.
    glDeleteFramebuffers(static_cast<GLsizei>(_deadFramebuffers->size()), _deadFramebuffers->data());
    glDeleteTextures(static_cast<GLsizei>(_deadTextures->size()), _deadTextures->data());
    _deadFramebuffers->clear();
    _deadTextures->clear();
}

Bitmap GlDevice::ReadScreen() {
    SetTarget(nullptr);
    const glm::ivec4 area = ToPixels(_screen);
    Bitmap picture(area.z, area.w);
    glReadPixels(area.x, area.y, area.z, area.w, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    // OpenGL gives the bottom row first, while a `Bitmap` starts at the top.
    picture.FlipRows();
    return picture;
}

void GlDevice::SetTarget(RenderTexture* target) {
    if (target && !target->_framebuffer) {
        // Gives the texture its name and storage, which must exist before it can be attached. The
        // framebuffer is then kept for as long as the target holds it.
        Bind(*target, 0);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->_handle.Name(), 0);
        target->_framebuffer.Adopt(framebuffer, _deadFramebuffers);
    }
    // A software driver queues a job for each target, and a spent job holds its textures until the queue is as long
    // again. Waiting keeps the queue at one.
    if (_isSoftware) glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->_framebuffer.Name() : 0);

    // `SetScissor` turns fractions of this into pixels, so it must change together with the
    // target.
    _viewport = target ? Rect{Vec2(0), target->Size()} : _screen;
    const glm::ivec4 area = ToPixels(_viewport);
    glViewport(area.x, area.y, area.z, area.w);
}

void GlDevice::Clear(Color color) {
    // `glClear` obeys the scissor but not the viewport, so without this an earlier clip would
    // limit it. On the screen it also covers the window outside the game's area.
    SetScissor(std::nullopt);
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::Draw(const DrawCall& call, const ShaderGlobals& globals) {
    UseMaterial(call, globals);
    SetScissor(call.Scissor);
    (call.Blend == Blending::Over ? glEnable : glDisable)(GL_BLEND);

    // Both buffers get new storage for each call, so the driver need not wait for earlier draws
    // that still read the old data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(call.Vertices.size_bytes()), call.Vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(call.Indices.size_bytes()), call.Indices.data(),
                 GL_STREAM_DRAW);
    // The null pointer is offset 0 in the bound index buffer. Indices of 16 bits reach vertices 0
    // to 65535 at most.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.Indices.size()), GL_UNSIGNED_SHORT, nullptr);
}

GlDevice::Program GlDevice::Link(const Shader& shader) {
    Program program;
    program.Name = glCreateProgram();
    AttachStage(program.Name, GL_VERTEX_SHADER, shader.VertexSource(), shader.Name());
    AttachStage(program.Name, GL_FRAGMENT_SHADER, shader.FragmentSource(), shader.Name());
    glLinkProgram(program.Name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program.Name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[LongestLog] = {};
        glGetProgramInfoLog(program.Name, LongestLog, nullptr, log);
        throw std::runtime_error("Shader " + shader.Name() + " does not link:\n" + log);
    }

    GLint count = 0;
    // Only uniforms that the linked program really uses are listed, so one that is declared but
    // unused costs nothing per draw.
    glGetProgramiv(program.Name, GL_ACTIVE_UNIFORMS, &count);
    for (GLuint i = 0; i < static_cast<GLuint>(count); ++i) {
        Uniform& uniform = program.Uniforms.emplace_back();
        char name[LongestName] = {};
        glGetActiveUniform(program.Name, i, LongestName, nullptr, &uniform.Count, &uniform.Type, name);
        uniform.Location = glGetUniformLocation(program.Name, name);
        uniform.Name = name;
        // Arrays are reported with a suffix, so `Lights[0]` becomes `Lights` to match the names in
        // `globals.Arrays`. Without a bracket, `find` gives `npos`, the minimum is the length, and
        // nothing is erased.
        uniform.Name.erase(std::min(uniform.Name.find('['), uniform.Name.size()));
    }
    return program;
}

void GlDevice::UseMaterial(const DrawCall& call, const ShaderGlobals& globals) {
    const Shader& shader = call.Surface->GetShader();
    // The key is the shader's address, so a shader must not move while the device lives. If
    // linking throws, nothing is stored.
    if (!_programs.contains(&shader)) _programs.emplace(&shader, Link(shader));
    Program& program = _programs.at(&shader);
    glUseProgram(program.Name);

    // A program keeps its uniform values between draws, so arrays are sent only when they have
    // changed since this program last ran. Each program has its own copy and therefore its own
    // revision.
    const bool hasNewGlobals = std::exchange(program.GlobalsRevision, globals.Revision) != globals.Revision;
    int nextUnit = 0;
    // The order of the tests settles shared names: `ToClip` and `Time` come first, then global
    // arrays, and the material is asked last.
    for (const auto& [name, location, type, count] : program.Uniforms) {
        if (type == GL_SAMPLER_2D) {
            const Texture* texture = name == "_MainTex" ? call.MainTexture : call.Surface->GetTexture(name);
            Bind(texture ? *texture : _white, nextUnit);
            glUniform1i(location, nextUnit++);
        } else if (name == "ToClip") {
            SetUniform(location, call.ToClip);
        } else if (name == "Time") {
            glUniform1f(location, globals.Time);
        } else if (const auto array = globals.Arrays.find(name); array != globals.Arrays.end()) {
            // Neither side is overrun: 4 values for an array of 16 set the first 4 and leave the
            // rest as they were. An empty array is skipped, as it has no front.
            const int size = std::min(count, static_cast<int>(array->second.size()));
            if (hasNewGlobals && size > 0) glUniform4fv(location, size, &array->second.front().x);
        } else {
            SetUniform(location, type, call.Surface->Get(name));
        }
    }
}

void GlDevice::Bind(const Texture& texture, int unit) {
    // Stamped before `MakeRoomFor`, which would otherwise see an old frame and might release the
    // very texture being bound.
    texture._lastFrameDrawn = _frame;
    if (!texture._handle) {
        // Only textures with a loader count towards the budget, since the others could not be
        // brought back after a release.
        if (texture._load) MakeRoomFor(texture);

        GLuint name = 0;
        glGenTextures(1, &name);
        texture._handle.Adopt(name, _deadTextures);
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture._handle.Name());
    // The upload goes to whatever is bound to the active unit, so it has to follow the two calls
    // above.
    if (texture._isStale) Upload(texture);
}

void GlDevice::Upload(const Texture& texture) {
    // The filter comes first: it tells the driver to leave room for mipmaps, which saves moving the picture later.
    // Blending two levels would double the cost of every pixel for a software rasteriser.
    const auto [repeats, hasMipmaps] = texture._options;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);

    Bitmap picture = texture.ReadPixels();
    // Without pixels the texture still gets storage of its full size, filled with zeros.
    if (picture.Pixels.empty()) picture = Bitmap(texture.Width(), texture.Height());
    picture.FlipRows();

    // A software driver would draw each mipmap as a job of its own, and its spent jobs keep deleted textures alive.
    const bool isColored = picture.Channels == 4;
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, isColored ? GL_RGBA8 : GL_R8, picture.Width, picture.Height, 0,
                     isColored ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, picture.Pixels.data());
        // A mipmap filter needs the full chain of levels, so halving goes on down to a single
        // pixel: 4 by 2, 2 by 1, 1 by 1.
        if (!hasMipmaps || picture.Width * picture.Height <= 1) break;
        picture = Halved(picture);
    }
    texture._isStale = false;
}

void GlDevice::MakeRoomFor(const Texture& texture) {
    _reloadable.push_back(texture.weak_from_this());
    // Expired entries must go before the sort, which dereferences what `lock` returns.
    std::erase_if(_reloadable, [](const auto& other) { return other.expired(); });
    std::ranges::sort(_reloadable, std::greater(), [](const auto& other) { return other.lock()->_lastFrameDrawn; });

    int64_t pixels = 0;
    for (std::weak_ptr<const Texture>& entry : _reloadable) {
        const Texture& other = *entry.lock();
        // The sum runs from the most recently drawn to the oldest and includes what is released,
        // so past the budget every older texture goes too. With three of 2048 by 2048 it reaches
        // 4.2, 8.4 and 12.6 million, and only the third is over.
        pixels += int64_t{other.Width()} * other.Height();
        // In frame 10, textures last drawn in frames 8, 9 and 10 stay, even over the budget.
        if (pixels <= PixelBudget || other._lastFrameDrawn >= _frame - FramesInUse) continue;

        other._handle.Release();
        // Marked stale so that the next `Bind` loads it again under a new name; that also lists it
        // again, which is why its entry is dropped here.
        other._isStale = true;
        entry.reset();
    }
    if (_deadTextures->empty()) return;

    // Deleting now, before the new texture is uploaded, keeps both from taking up memory at once.
    DeleteTheDead();
    ReturnFreedMemory();
}

void GlDevice::SetScissor(const std::optional<Rect>& fractions) {
    if (!fractions) return glDisable(GL_SCISSOR_TEST);

    // With a viewport 800 wide that starts at 100, fractions 0.25 to 0.75 become pixels 300 to
    // 700.
    const glm::ivec4 area = ToPixels({_viewport.At(fractions->Min), _viewport.At(fractions->Max)});
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.z, area.w);
}

} // namespace vexa
