/*
 * Holds the GLSL sources for the lit, shadow, sky and particle programs. Attribute locations and
 * uniform names form a contract with the backend, which sets them by number and by string. The lit
 * and sky shaders work in linear light and encode with a 1/2.2 power at the end.
 */
#include "engine/render/GlShaders.h"

namespace engine::gl {

// The squared column lengths of the model matrix give the squared scales, which holds only without
// shear. The 1e-12 floor avoids dividing by zero when an axis is scaled to nothing. The normal is
// not unit length here; the fragment stage normalizes it.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // For a model of rotation R and scale S the normal matrix R S^-1 equals M S^-2.
    mat3 m = mat3(aModel);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(scale2, vec3(1e-12)));
    gl_Position = uViewProj * world;
}
)";

// Shadow treats points outside the map as lit. Soft shadows average 5 x 5 lookups, hard ones use
// one; with 10 of 25 lit and strength 0.5 the factor is mix(1, 0.4, 0.5) = 0.7. Surfaces facing
// away from the sun skip the lookup. Fog is mixed in before encoding, and f is the share of
// surface colour kept: linear fog from 10 to 50 gives 0.5 at distance 30.
const char* const kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
out vec4 outColor;
uniform vec3 uAlbedo;
uniform float uSmoothness;
uniform float uEmission;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform int uShadowOn;
uniform float uShadowStrength;
uniform float uShadowSoft;
uniform vec2 uShadowTexel;
uniform float uShadowNormalOffset;
uniform mat4 uLightViewProj;
uniform sampler2DShadow uShadowMap;

float Shadow(vec3 n) {
    if (uShadowOn == 0) return 1.0;
    vec4 p = uLightViewProj * vec4(vWorld + n * uShadowNormalOffset, 1.0);
    vec3 c = p.xyz / p.w * 0.5 + 0.5;
    if (c.x < 0.0 || c.x > 1.0 || c.y < 0.0 || c.y > 1.0 || c.z > 1.0) return 1.0;
    float lit = 0.0;
    float weight = 0.0;
    int r = uShadowSoft > 0.5 ? 2 : 0;
    for (int x = -r; x <= r; ++x) {
        for (int y = -r; y <= r; ++y) {
            lit += texture(uShadowMap, vec3(c.xy + vec2(x, y) * uShadowTexel, c.z - 0.0015));
            weight += 1.0;
        }
    }
    return mix(1.0, lit / weight, uShadowStrength);
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y)
                              : mix(uAmbientEquator, uAmbientGround, -n.y);
    float diffuse = max(dot(n, uToSun), 0.0);
    float shadow = diffuse > 0.0 ? Shadow(n) : 1.0;
    vec3 toEye = normalize(uEye - vWorld);
    vec3 h = normalize(toEye + uToSun);
    float shininess = mix(8.0, 128.0, uSmoothness);
    float specular = pow(max(dot(n, h), 0.0), shininess) * uSmoothness * 0.6 * step(0.0, diffuse);
    vec3 color = uAlbedo * (ambient + uSunColor * diffuse * shadow) + uSunColor * specular * shadow;
    color = mix(color, uAlbedo, uEmission);
    float d = length(uEye - vWorld);
    float f = 1.0;
    if (uFogMode == 1) f = clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
    if (uFogMode == 2) f = exp(-uFogParams.z * d);
    if (uFogMode == 3) f = exp(-pow(uFogParams.z * d, 2.0));
    color = mix(uFogColor, color, f);
    outColor = vec4(pow(max(color, vec3(0.0)), vec3(1.0 / 2.2)), 1.0);
}
)";

// Must place vertices with the same model matrix as the lit shader, or shadows would part from
// their casters.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * aModel * vec4(aPosition, 1.0); }
)";

// Empty because the rasterizer writes the depth and there is no colour target.
const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// Vertex ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// screen. With z equal to w the depth is 1, the far plane.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel onto the far plane to get its view direction. Below the horizon the ground
// colour is fully reached at dir.y = -0.3, about 17° down. The sun is a tight disc (power 900)
// plus a wide, faint glow (power 24).
const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
out vec4 outColor;
uniform mat4 uInvViewProj;
uniform vec3 uEye;
uniform vec3 uSky;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform float uExponent;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform int uSunOn;
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    vec3 color = dir.y >= 0.0 ? mix(uHorizon, uSky, pow(dir.y, uExponent))
                              : mix(uHorizon, uGround, smoothstep(0.0, 0.3, -dir.y));
    if (uSunOn != 0) {
        float s = max(dot(dir, uToSun), 0.0);
        color += uSunColor * (pow(s, 900.0) * 4.0 + pow(s, 24.0) * 0.25);
    }
    outColor = vec4(pow(max(color, vec3(0.0)), vec3(1.0 / 2.2)), 1.0);
}
)";

// Corners run from -1 to 1, so the factor 0.5 makes the size in w the quad's full width.
const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = aCentreSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * aCentreSize.w * 0.5;
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Opaque up to radius 0.4, half faded at 0.7 and clear from 1, which rounds off the quad's
// corners. The colour goes out as given, without the 1/2.2 encoding.
const char* const kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 outColor;
void main() {
    float fade = 1.0 - smoothstep(0.4, 1.0, length(vCorner));
    outColor = vec4(vColor.rgb, vColor.a * fade);
}
)";

}  // namespace engine::gl
