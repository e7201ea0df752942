// GaugeRenderer. Uv0: the shape coordinates of the bar and of its fill. Uv1: outline width, the shape's middle.

#include "panel.glsl"

#ifdef VERTEX
void Prepare() {}
#else
const vec3 Track = vec3(0.18, 0.157, 0.4);

vec4 Shade() {
    // In radii of the round ends.
    vec2 middle = vec2(0.5, Uv1.y);
    vec2 bar = (Uv0.xy - middle) * 2.0;
    vec2 cap = (Uv0.zw - middle) * 2.0;
    float outline = Uv1.x * 2.6;
    float pixel = max(length(vec2(dFdx(bar.y), dFdy(bar.y))), 0.0001);

    vec3 base = StraightTint();
    vec3 fill = mix(base, base * vec3(0.78, 0.72, 0.74), Cover(bar.y + 0.28, pixel));
    float streak = length(vec2(max(abs(bar.x), cap.x), bar.y - 0.3) * vec2(0.45, 1.0)) - 0.19;
    fill = mix(fill, vec3(1.0), 0.5 * Cover(streak, pixel));

    // The cap is as high as the inside of the outline, but reaches all the way to the fill's end.
    float inside = 1.0 - outline + pixel;
    vec3 color = mix(Track, fill, Cover(length(cap * vec2(inside, 1.0)) - inside, pixel));
    if (outline > 0.0) color = mix(Ink, color, Cover(length(bar) + outline - 1.0, pixel));
    return vec4(color, 1.0) * Cover(length(bar) - 1.0, pixel) * Tint.a;
}
#endif
