// ImageRenderer. Uv1.x: 2 to darken, 4 to gray out.

#include "tone.glsl"

vec4 Shade() {
    vec4 color = texture(_MainTex, Uv0.xy) * Tint;
    if (Uv1.x == 0.0) return color;

    return vec4(Toned(color.rgb / max(color.a, 0.001), HasFlag(Uv1.x, 2), HasFlag(Uv1.x, 4)), 1.0) * color.a;
}
