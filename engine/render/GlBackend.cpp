// Draws a frame with OpenGL: a depth-only pass from the sun, then the sky, lit meshes and blended
// particles into the default framebuffer. Draw runs the passes in that order, after uploading the
// frame's instance matrices to one buffer that the shadow and lit passes read at different
// offsets. Mesh buffers are made on first use, kept by mesh id and swept once their mesh has
// expired. The passes share GL state, so they rely on what Draw and the passes before them have
// set. Construction, drawing, reading back and destruction all need the GL context current.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlProgram.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderError.h"

namespace engine {
namespace {

// Width and height of the square shadow map in texels; the texel sizes given to the lit shader
// derive from it too.
constexpr int kShadowSize = 2048;
// First of the four attribute slots (2 to 5) holding the model matrix, one column each; it must
// match the location of aModel in the lit and shadow vertex shaders.
constexpr GLuint kInstanceAttrib = 2;
/// Frames between sweeps of GPU meshes whose mesh is gone.
constexpr int kPurgeInterval = 120;

// Decodes a display colour to linear light with a 2.2 power, so 0.5 becomes about 0.22, and drops
// alpha. Negative channels are raised to zero first because pow has no real result for them. The
// lit and sky shaders apply the inverse power on output.
Vec3 Linear(const Vec4& srgb) {
    return glm::pow(glm::max(Vec3(srgb), Vec3(0.0f)), Vec3(2.2f));
}

/// A linked program with its uniform locations looked up once each.
class Program {
public:
    Program(const char* vertex, const char* fragment) : id_(gl::LinkProgram(vertex, fragment)) {}
    ~Program() { glDeleteProgram(id_); }
    // A copy would delete the same GL program twice.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id_); }
    // Caches a name's location on first use, including the -1 GL returns for a uniform that is not
    // active; GL ignores uploads to -1. The map stores only a view of the name, so pass string
    // literals or other text that outlives the program.
    GLint operator[](std::string_view name) {
        auto it = locations_.find(name);
        if (it != locations_.end())
            return it->second;
        GLint loc = glGetUniformLocation(id_, std::string(name).c_str());
        locations_.emplace(name, loc);
        return loc;
    }
    // The Set overloads write to whichever program is current in GL, so call Use on this one
    // first; otherwise the location is applied to another program.
    void Set(std::string_view n, const Mat4& m) {
        glUniformMatrix4fv((*this)[n], 1, GL_FALSE, glm::value_ptr(m));
    }
    void Set(std::string_view n, const Vec3& v) { glUniform3fv((*this)[n], 1, glm::value_ptr(v)); }
    void Set(std::string_view n, const Vec2& v) { glUniform2fv((*this)[n], 1, glm::value_ptr(v)); }
    void Set(std::string_view n, float v) { glUniform1f((*this)[n], v); }
    void Set(std::string_view n, int v) { glUniform1i((*this)[n], v); }

private:
    GLuint id_ = 0;
    std::unordered_map<std::string_view, GLint> locations_;
};

struct GpuMesh {
    // Weak, so that the cache does not keep a mesh alive; expiry is the signal for Purge to free
    // the GL objects.
    std::weak_ptr<const Mesh> mesh;
    GLuint vao = 0, vbo = 0, ibo = 0;
};

class GlBackend : public RenderBackend {
public:
    explicit GlBackend(RenderSurface surface);
    ~GlBackend() override;

    glm::ivec2 DrawableSize() const override { return surface_.drawableSize(); }
    void Draw(const RenderFrame& frame, RenderStats& stats) override;
    Image ReadPixels() override;
    void Present() override { surface_.present(); }
    bool DrawsPixels() const override { return true; }

private:
    GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    void Purge();
    void UploadInstances(const RenderFrame& frame);
    void BindInstances(const GpuMesh& gpu, uint32_t firstInstance);
    void SetMaterial(const Material* material);
    size_t DrawBatches(const RenderFrame& frame, bool shadowPass);
    Mat4 LightViewProj(const RenderFrame& frame, float& texelWorld) const;
    size_t ShadowPass(const RenderFrame& frame, const Mat4& lightViewProj);
    void SkyPass(const RenderFrame& frame);
    void SetLitUniforms(const RenderFrame& frame, const Mat4& lightViewProj, float texelWorld,
                        bool shadowOn);
    size_t ParticlePass(const RenderFrame& frame);

    RenderSurface surface_;
    // The four programs are linked before the constructor body runs, so a shader error throws
    // before the buffers and textures are created.
    Program lit_{gl::kLitVertex, gl::kLitFragment};
    Program shadow_{gl::kShadowVertex, gl::kShadowFragment};
    Program sky_{gl::kSkyVertex, gl::kSkyFragment};
    Program particle_{gl::kParticleVertex, gl::kParticleFragment};
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    GLuint instanceVbo_ = 0;
    // Size in bytes of the instance buffer's store; it grows and never shrinks.
    GLsizeiptr instanceCapacity_ = 0;
    GLuint shadowFbo_ = 0, shadowTex_ = 0;
    // Has no attributes: the core profile requires a bound vertex array even when the sky shader
    // makes its vertices from gl_VertexID alone.
    GLuint emptyVao_ = 0;
    GLuint particleVao_ = 0, quadVbo_ = 0, particleVbo_ = 0;
    int frames_ = 0;
};

GlBackend::GlBackend(RenderSurface surface) : surface_(std::move(surface)) {
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &emptyVao_);
    glGenTextures(1, &shadowTex_);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0,
                 GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Comparison mode makes a sampler2DShadow lookup return the result of testing the reference
    // depth against the stored depth, rather than the depth itself. LEQUAL means lit when the
    // reference is no farther from the light than the stored caster.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
    // The framebuffer has depth only; without turning off the colour buffers, GL 3.3 would report
    // it as incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete)
        throw RenderError("The shadow framebuffer is incomplete");

    // Two triangles covering -1 to 1 on both axes, two floats (8 bytes) per corner.
    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &quadVbo_);
    glGenBuffers(1, &particleVbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    // Attributes 1 and 2 are the centre with size and the colour, at byte offsets 0 and 16, so
    // ParticleQuad must begin with these eight floats. Divisor 1 advances them once per particle
    // instead of once per corner. The vertex array remembers the buffer name, so ParticlePass can
    // refill the buffer without setting the pointers again.
    for (GLuint a : {1u, 2u}) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleQuad),
                              reinterpret_cast<void*>(static_cast<uintptr_t>((a - 1) * 16)));
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
}

GlBackend::~GlBackend() {
    for (auto& [id, gpu] : meshes_) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vbo);
        glDeleteBuffers(1, &gpu.ibo);
    }
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteBuffers(1, &quadVbo_);
    glDeleteBuffers(1, &particleVbo_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowTex_);
}

// Returns the GL objects for a mesh, creating them the first time its id is seen. Later calls do
// not read the vertices again, so changed geometry shows only under a new id. The mesh must not be
// null.
GpuMesh& GlBackend::Upload(const std::shared_ptr<const Mesh>& mesh) {
    auto [it, added] = meshes_.try_emplace(mesh->Id());
    GpuMesh& gpu = it->second;
    if (!added)
        return gpu;
    gpu.mesh = mesh;
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->Vertices().size() * sizeof(Vertex)),
                 mesh->Vertices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    // The index buffer binding belongs to the vertex array, so it has to be made while that array
    // is bound; drawing then needs only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->Indices().size() * sizeof(uint32_t)),
                 mesh->Indices().data(), GL_STATIC_DRAW);
    // Only the enabling and the per-instance stepping are fixed here; BindInstances supplies the
    // pointers before each draw, since the offset differs by batch.
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(kInstanceAttrib + i);
        glVertexAttribDivisor(kInstanceAttrib + i, 1);
    }
    glBindVertexArray(0);
    return gpu;
}

void GlBackend::Purge() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.mesh.expired()) {
            ++it;
            continue;
        }
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ibo);
        // erase returns the next entry, so the loop advances here without touching the removed
        // one.
        it = meshes_.erase(it);
    }
}

// Sends the matrices of all batches in one go; each batch later selects its range by offset. The
// store is at least 64 KiB, room for 1024 matrices of 64 bytes, and beyond that grows to just what
// the frame needs: 1500 matrices take 96000 bytes.
void GlBackend::UploadInstances(const RenderFrame& frame) {
    auto bytes = static_cast<GLsizeiptr>(frame.instances.size() * sizeof(Mat4));
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    if (bytes > instanceCapacity_)
        instanceCapacity_ = std::max<GLsizeiptr>(bytes, 64 * 1024);
    // Orphaning the store lets the driver keep drawing the previous frame from the old one.
    glBufferData(GL_ARRAY_BUFFER, instanceCapacity_, nullptr, GL_STREAM_DRAW);
    if (bytes > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, frame.instances.data());
}

// Points the matrix columns at a batch's first instance, because GL 3.3 has no draw call that
// takes a base instance. For firstInstance 10 the base is 640 bytes and the columns start at 640,
// 656, 672 and 688. Leaves the mesh's vertex array bound for the draw.
void GlBackend::BindInstances(const GpuMesh& gpu, uint32_t firstInstance) {
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    uintptr_t base = static_cast<uintptr_t>(firstInstance) * sizeof(Mat4);
    for (GLuint i = 0; i < 4; ++i) {
        glVertexAttribPointer(kInstanceAttrib + i, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              reinterpret_cast<void*>(base + i * sizeof(Vec4)));
    }
}

// Writes to the lit program, which SetLitUniforms must have made current. A null material draws in
// plain magenta, so that it stands out.
void GlBackend::SetMaterial(const Material* m) {
    lit_.Set("uAlbedo", Linear(m != nullptr ? m->GetColor() : Vec4(1.0f, 0.0f, 1.0f, 1.0f)));
    lit_.Set("uSmoothness", m != nullptr ? m->GetFloat("_Smoothness", 0.2f) : 0.0f);
    lit_.Set("uEmission", m != nullptr ? m->GetFloat("_Emission", 0.0f) : 0.0f);
}

// Issues one instanced draw per batch that has something to show and returns how many were issued.
// Casters and visible instances are separate ranges of the same buffer, so a batch can cast a
// shadow while none of its instances is drawn in the lit pass. The caller chooses the program
// beforehand; materials are set only for the lit pass.
size_t GlBackend::DrawBatches(const RenderFrame& frame, bool shadowPass) {
    size_t calls = 0;
    for (const DrawBatch& batch : frame.batches) {
        uint32_t first = shadowPass ? batch.shadowFirst : batch.firstInstance;
        uint32_t count = shadowPass ? batch.shadowCount : batch.instanceCount;
        const SubMesh& sub = batch.mesh->SubMeshes()[batch.subMesh];
        // Checked before Upload, so a mesh with nothing to draw takes up no GPU memory.
        if (count == 0 || sub.indexCount == 0)
            continue;
        BindInstances(Upload(batch.mesh), first);
        if (!shadowPass)
            SetMaterial(batch.material);
        // The index offset is in bytes and the indices are 32-bit: firstIndex 36 starts at byte
        // 144.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<uintptr_t>(sub.firstIndex) * 4),
                                static_cast<GLsizei>(count));
        ++calls;
    }
    return calls;
}

// Fits an orthographic light view round the sphere enclosing the caster bounds, so the covered
// area does not change as the sun turns. The radius is at least 1, which keeps the projection
// valid for empty bounds. Also gives the world size of one shadow texel: a radius of 32 gives 64 /
// 2048 = 0.03125.
Mat4 GlBackend::LightViewProj(const RenderFrame& frame, float& texelWorld) const {
    Vec3 centre = frame.casterBounds.center;
    float r = std::max(glm::length(frame.casterBounds.extents), 1.0f);
    Vec3 d = frame.sunDirection;
    // lookAt needs an up vector that is not parallel to the view direction, so a nearly vertical
    // sun uses z instead of y.
    Vec3 up = std::abs(d.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // From 2r back along the light, the sphere spans depths r to 3r, inside the near and far
    // planes of 0.01 and 6r.
    Mat4 view = glm::lookAt(centre - d * (r * 2.0f), centre, up);
    texelWorld = 2.0f * r / kShadowSize;
    return glm::ortho(-r, r, -r, r, 0.01f, r * 6.0f) * view;
}

size_t GlBackend::ShadowPass(const RenderFrame& frame, const Mat4& lightViewProj) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the light, so that rounding does not make lit
    // surfaces shadow themselves. It is switched off again below, as the later passes must not be
    // offset.
    glPolygonOffset(1.5f, 2.0f);
    shadow_.Use();
    shadow_.Set("uLightViewProj", lightViewProj);
    size_t calls = DrawBatches(frame, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return calls;
}

// Fills the background before the meshes are drawn. Without a skybox material the clear colour
// remains. This draw is not counted in the statistics.
void GlBackend::SkyPass(const RenderFrame& frame) {
    const Material* sky = frame.environment->skybox.get();
    if (sky == nullptr)
        return;
    sky_.Use();
    sky_.Set("uInvViewProj", glm::inverse(frame.projection * frame.view));
    sky_.Set("uEye", frame.eye);
    sky_.Set("uSky", Linear(sky->GetColor("_SkyColor", sky->GetColor())));
    sky_.Set("uHorizon", Linear(sky->GetColor("_HorizonColor", Vec4(0.8f, 0.85f, 0.9f, 1.0f))));
    sky_.Set("uGround", Linear(sky->GetColor("_GroundColor", Vec4(0.35f, 0.33f, 0.3f, 1.0f))));
    sky_.Set("uExponent", sky->GetFloat("_Exponent", 0.6f));
    sky_.Set("uToSun", -frame.sunDirection);
    sky_.Set("uSunColor", Linear(frame.sunColor) * frame.sunIntensity);
    sky_.Set("uSunOn", frame.hasSun ? 1 : 0);
    // The sky lies at the far plane and is only a backdrop, so it writes no depth.
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

// Makes the lit program current and sets everything that is the same for all batches, so it must
// run before DrawBatches for the lit pass.
void GlBackend::SetLitUniforms(const RenderFrame& frame, const Mat4& lightViewProj,
                               float texelWorld, bool shadowOn) {
    const RenderEnvironment& env = *frame.environment;
    Vec3 sky = Linear(env.ambientSkyColor), equator = Linear(env.ambientEquatorColor),
         ground = Linear(env.ambientGroundColor);
    // The three gradient colours start from the environment. Flat mode replaces all three with one
    // colour; skybox mode takes them from the material, with the environment's horizon and ground
    // as fallback. Skybox mode without a skybox keeps the environment's gradient.
    if (env.ambientMode == AmbientMode::Flat)
        sky = equator = ground = Linear(env.ambientLight);
    if ((env.ambientMode == AmbientMode::Skybox) && env.skybox) {
        sky = Linear(env.skybox->GetColor("_SkyColor", env.skybox->GetColor()));
        equator = Linear(env.skybox->GetColor("_HorizonColor", env.ambientEquatorColor));
        ground = Linear(env.skybox->GetColor("_GroundColor", env.ambientGroundColor));
    }
    lit_.Use();
    lit_.Set("uViewProj", frame.projection * frame.view);
    lit_.Set("uEye", frame.eye);
    lit_.Set("uToSun", -frame.sunDirection);
    lit_.Set("uSunColor", frame.hasSun ? Linear(frame.sunColor) * frame.sunIntensity : Vec3(0.0f));
    lit_.Set("uAmbientSky", sky * env.ambientIntensity);
    lit_.Set("uAmbientEquator", equator * env.ambientIntensity);
    lit_.Set("uAmbientGround", ground * env.ambientIntensity);
    // Shifted by one so that 0 can mean no fog; the fragment shader tests for 1, 2 and 3.
    lit_.Set("uFogMode", env.fog ? static_cast<int>(env.fogMode) + 1 : 0);
    lit_.Set("uFogColor", Linear(env.fogColor));
    lit_.Set("uFogParams", Vec3(env.fogStartDistance, env.fogEndDistance, env.fogDensity));
    lit_.Set("uShadowOn", shadowOn ? 1 : 0);
    lit_.Set("uShadowStrength", frame.shadowStrength);
    lit_.Set("uShadowSoft", frame.shadows == LightShadows::Soft ? 1.0f : 0.0f);
    lit_.Set("uShadowTexel", Vec2(1.0f / kShadowSize));
    // One and a half shadow texels in world units: lookups move off the surface by an amount that
    // follows the map's resolution.
    lit_.Set("uShadowNormalOffset", texelWorld * 1.5f);
    lit_.Set("uLightViewProj", lightViewProj);
    // The sampler's value is a texture unit number, matching GL_TEXTURE0 below, not a texture
    // name.
    lit_.Set("uShadowMap", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
}

size_t GlBackend::ParticlePass(const RenderFrame& frame) {
    if (frame.particles.empty())
        return 0;
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(frame.particles.size() * sizeof(ParticleQuad)),
                 frame.particles.data(), GL_STREAM_DRAW);
    particle_.Use();
    particle_.Set("uViewProj", frame.projection * frame.view);
    const Mat4& v = frame.view;
    // The rows of the view matrix's rotation are the camera's right and up axes in world space,
    // which turn each quad to face the screen.
    particle_.Set("uRight", Vec3(v[0][0], v[1][0], v[2][0]));
    particle_.Set("uUp", Vec3(v[0][1], v[1][1], v[2][1]));
    // Depth is still tested, so meshes hide particles, but not written, so that a particle does
    // not cut out those drawn after it. They blend in the order the frame lists them.
    glDepthMask(GL_FALSE);
    glBindVertexArray(particleVao_);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(frame.particles.size()));
    glDepthMask(GL_TRUE);
    return 1;
}

// Draws one whole frame and adds its mesh and particle draw calls to the statistics. Without a
// camera it only clears the screen.
void GlBackend::Draw(const RenderFrame& frame, RenderStats& stats) {
    if (++frames_ % kPurgeInterval == 0)
        Purge();
    // The overlay may leave any state behind; reset what the passes rely on.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Clears obey the scissor and the write masks, so these must be reset before the first
    // glClear.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // The sky is drawn at depth exactly 1, equal to the cleared value; a strict GL_LESS would
    // reject it.
    glDepthFunc(GL_LEQUAL);
    UploadInstances(frame);
    bool shadowOn = frame.hasCamera && frame.hasSun && frame.shadows != LightShadows::None &&
                    !frame.batches.empty();
    float texelWorld = 0.0f;
    // Computed even without shadows, because the lit uniforms take the matrix in either case.
    Mat4 lightViewProj = LightViewProj(frame, texelWorld);
    if (shadowOn)
        stats.drawCalls += ShadowPass(frame, lightViewProj);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The shadow pass leaves its own viewport set, so the screen's size is restored here.
    glViewport(0, 0, frame.width, frame.height);
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (frame.hasCamera) {
        SkyPass(frame);
        SetLitUniforms(frame, lightViewProj, texelWorld, shadowOn);
        stats.drawCalls += DrawBatches(frame, false);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque target stays opaque: drawing 0.5 over 1
        // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        stats.drawCalls += ParticlePass(frame);
    }
    glBindVertexArray(0);
    // Leaves depth testing off and blending on, ready for flat drawing on top of the scene.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Image GlBackend::ReadPixels() {
    glm::ivec2 size = DrawableSize();
    Image image{size.x, size.y, {}};
    const size_t row = static_cast<size_t>(size.x) * 4;
    std::vector<uint8_t> raw(row * size.y);
    // Makes GL pack rows without padding, so that each takes exactly the width * 4 bytes reserved
    // above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    image.rgba.resize(raw.size());
    for (int y = 0; y < size.y; ++y) {
        // GL returns the bottom row first, while the image has its top row first: with height 3,
        // row 0 is copied from row 2.
        std::copy_n(raw.data() + (size.y - 1 - y) * row, row, image.rgba.data() + y * row);
    }
    // Forces every pixel opaque, whatever alpha the framebuffer held.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

}  // namespace

// The context must already be current, since construction links the shaders; it throws RenderError
// when a shader or the shadow framebuffer fails.
std::unique_ptr<RenderBackend> MakeGlBackend(RenderSurface surface) {
    return std::make_unique<GlBackend>(std::move(surface));
}

}  // namespace engine
