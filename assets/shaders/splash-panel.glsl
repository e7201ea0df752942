// SplashRenderer. Uv0: picture and shape coordinates. Uv1: flags, palette row, white tint.

#include "palette.glsl"
#include "panel.glsl"

#ifdef VERTEX
void Prepare() {
    PickRow(Uv1.y);
}
#else
vec4 Shade() {
    Panel panel = PanelAt(Uv0.zw, Uv3);
    vec3 color = WithPicture(panel, Surface(panel, GlareColor, BaseColor, ShadeColor), Uv0.xy);
    color = Toned(color, HasFlag(Uv1.x, 2), HasFlag(Uv1.x, 4));
    return Outlined(panel, mix(color, vec3(1.0), Uv1.z), OutlineColor);
}
#endif
