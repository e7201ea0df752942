// InGamePanelRenderer. Uv0: shape coordinates, then 0 to 1 across and up the panel.

#include "panel.glsl"

#ifdef VERTEX
void Prepare() {}
#else
uniform vec4 PanelColors[4]; // glare, base, shade, outline

vec4 Shade() {
    Panel panel = PanelAt(Uv0.xy, Uv3);
    vec3 base = mix(PanelColors[2].rgb, PanelColors[1].rgb, smoothstep(-0.2, 0.8, Uv0.w));
    return Outlined(panel, Surface(panel, PanelColors[0].rgb, base, base), PanelColors[3].rgb);
}
#endif
