// MarbleShopPanelRenderer: a poster that a band of light sweeps across. Uv0: picture and shape coordinates.
// Uv1: rotated coordinates.

#include "panel.glsl"

#ifdef VERTEX
void Prepare() {
    Uv1.xy = Evened(Uv1.xy);
}
#else
const vec3 Glare = vec3(0.863, 0.722, 1.0);
const vec3 Base = vec3(0.643, 0.361, 1.0);
const vec3 Lip = vec3(0.427, 0.208, 0.812);
const float SweepSeconds = 4.0;

vec4 Shade() {
    Panel panel = PanelAt(Uv0.zw, Uv3);
    vec3 color = WithPicture(panel, Surface(panel, Glare, Base, Lip), Uv0.xy) * StraightTint();

    float along = Uv1.x - 0.25 * Uv1.y - (fract(Time / SweepSeconds) * 10.0 - 1.6);
    float band = Cover(min(abs(along) - 0.1, abs(along + 0.19) - 0.03), max(fwidth(along), 0.0001));
    return Outlined(panel, mix(color, vec3(1.0), 0.22 * band), Ink);
}
#endif
