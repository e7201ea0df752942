// MovingPatternRenderer. Uv0: pattern coordinates, and the place on the screen from 0 to 1.

#include "pattern.glsl"

uniform vec4 _SPRITE_UV;
uniform vec4 _Color0;
uniform vec4 _Color1;

const vec2 Drift = vec2(-0.035, -0.025);
const vec2 LightCenter = vec2(0.5, 0.52);

vec4 Shade() {
    float light = 1.0 - smoothstep(0.0, 0.62, length((Uv0.zw - LightCenter) * vec2(0.75, 1.0)));
    float pattern = PatternAt(_SPRITE_UV, Uv0.xy + fract(Drift * Time));
    vec3 color = mix(_Color0.rgb, _Color1.rgb, 0.62 * light + 0.3 * pattern);
    return vec4(color + 0.04 * pattern, 1.0) * Tint;
}
