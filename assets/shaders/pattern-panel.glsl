// PatternRenderer. Uv0: the tile. Uv1: shape and pattern coordinates. Uv2: flags, palette row, white tint.

#include "palette.glsl"
#include "panel.glsl"
#include "pattern.glsl"

#ifdef VERTEX
void Prepare() {
    PickRow(Uv2.y);
}
#else
vec4 Shade() {
    Panel panel = PanelAt(Uv1.xy, Uv3);
    vec3 base = mix(BaseColor, GlareColor, 0.3 * PatternAt(Uv0, Uv1.zw));
    vec3 color = Toned(Surface(panel, GlareColor, base, ShadeColor), HasFlag(Uv2.x, 1), HasFlag(Uv2.x, 2));
    return Outlined(panel, mix(color, vec3(1.0), Uv2.z), OutlineColor);
}
#endif
