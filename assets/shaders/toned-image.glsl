// ImageRenderer. Uv1.x: 2 to darken, 4 to gray out.

#include "tone.glsl"

vec4 Shade() {
    vec4 color = texture(_MainTex, Uv0.xy) * Tint;
    return vec4(Toned(color.rgb, HasFlag(Uv1.x, 2), HasFlag(Uv1.x, 4)), color.a);
}
