// TeamMemberRenderer. Uv0: portrait and shape coordinates. Uv1: rotated coordinates. Uv2: flags, gauge fill.
// The vertex colour is the rarity's.

#include "panel.glsl"

#ifdef VERTEX
void Prepare() {
    Uv1.xy = Evened(Uv1.xy);
}
#else
const vec3 Track = vec3(0.18, 0.157, 0.4);
const vec3 Growing = vec3(0.22, 0.659, 1.0);
const vec3 Full = vec3(0.42, 0.839, 0.251);
const float GaugeTop = -0.02;

vec3 WithGauge(Panel panel, vec3 color) {
    float fill = Uv2.y;
    float filled = Cover(Uv1.x * 0.5 + 0.5 - fill, max(fwidth(Uv1.x) * 0.5, 0.0001));
    vec3 bar = fill >= 1.0 ? Full : Growing;
    bar = mix(bar * vec3(0.62, 0.7, 0.84), bar, panel.Face);

    float height = panel.Point.y - GaugeTop;
    color = mix(color, Ink, Cover(height, panel.Pixel));
    return mix(color, mix(Track, bar, filled), Cover(height + 0.8 * Uv3.y, panel.Pixel));
}

vec4 Shade() {
    Panel panel = PanelAt(Uv0.zw, Uv3);
    vec3 rarity = StraightTint();

    // The portrait stands in a pool of light.
    vec3 light = mix(rarity, vec3(1.0), 0.55);
    float pool = Cover(length(Uv1.xy - vec2(0.0, 0.05)) - 0.72, max(fwidth(Uv1.x), 0.0001));
    vec3 color = mix(rarity * vec3(0.62, 0.6, 0.76), mix(rarity, light, 0.45 * pool), panel.Face);
    color = WithPicture(panel, color, Uv0.xy);

    if (!HasFlag(Uv2.x, 8)) {
        float rim = RoundedBox(panel.Point, vec2(-1.0, -2.0), vec2(1.0), Uv3.x) + 2.0 * Uv3.y;
        color = mix(mix(color, light, panel.Face), color, Cover(rim, panel.Pixel));
    }
    if (!HasFlag(Uv2.x, 4)) color = WithGauge(panel, color);

    return Outlined(panel, Toned(color, HasFlag(Uv2.x, 1), HasFlag(Uv2.x, 2)), Ink);
}
#endif
