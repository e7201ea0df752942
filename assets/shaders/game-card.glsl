// GameCardRenderer. Uv0: portrait and shape coordinates. Uv1: rotated coordinates, then the height of the fill from
// -1 to 1. Uv2: flags, outline width. The vertex colour is the rarity's.

#include "panel.glsl"

#ifdef VERTEX
void Prepare() {
    Uv1.xy = Evened(Uv1.xy);
}
#else
const float PlainOutline = 0.05;
const vec3 Highlight = vec3(1.0, 0.816, 0.18);

// Colour rises in a card as its elixir gathers, and lights up when all is there.
vec3 WithFill(vec3 color) {
    float pixel = max(fwidth(Uv1.y), 0.0001);
    float height = Uv1.y - Uv1.z;
    vec3 gathering = mix(Toned(color, false, true) * vec3(0.5, 0.46, 0.72), color * vec3(0.72, 0.68, 0.82), Cover(height, pixel));
    gathering = mix(gathering, vec3(0.941, 0.294, 0.878), Cover(abs(height) - 0.03, pixel));
    return Uv1.z >= 1.0 ? color : gathering;
}

vec4 Shade() {
    Panel panel = PanelAt(Uv0.zw, Uv3);
    vec3 rarity = StraightTint();

    float pool = Cover(length(Uv1.xy - vec2(0.0, 0.05)) - 0.72, max(fwidth(Uv1.x), 0.0001));
    vec3 color = mix(rarity * vec3(0.62, 0.6, 0.76), mix(rarity, vec3(1.0), 0.25 * pool), panel.Face);
    color = WithFill(Toned(WithPicture(panel, color, Uv0.xy), false, HasFlag(Uv2.x, 1)));

    // What a selected card's outline gains is a bright rim inside the ink.
    float gain = Uv2.y / PlainOutline - 1.0;
    float edge = RoundedBox(panel.Point, vec2(-1.0, 0.4 * Uv3.z - 1.0), vec2(1.0), Uv3.x);
    float rim = 1.0 - Cover(edge + Uv3.y * (1.0 + 1.2 * gain), panel.Pixel);
    return Outlined(panel, mix(color, Highlight, rim * smoothstep(0.0, 0.2, gain)), Ink);
}
#endif
