// InGameGaugeRenderer. Uv0: the tile. Uv1: shape and pattern coordinates. Uv2: 0 to 10 along the bar, 0 to 1 up it.

#include "panel.glsl"
#include "pattern.glsl"

#ifdef VERTEX
void Prepare() {}
#else
uniform float _GrayFill;  // the exact amount
uniform float _ColorFill; // the whole units

const vec3 Track = vec3(0.18, 0.157, 0.4);
const vec3 Gathering = vec3(0.47, 0.3, 0.65);
const vec3 Glare = vec3(1.0, 0.7, 0.97);
const vec3 Elixir = vec3(0.941, 0.294, 0.878);
const vec3 Lip = vec3(0.72, 0.17, 0.72);

vec4 Shade() {
    Panel panel = PanelAt(Uv1.xy, Uv3);
    vec2 pixel = max(fwidth(Uv2.xy), 0.0001);

    vec3 elixir = mix(Elixir, Glare, 0.35 * PatternAt(Uv0, Uv1.zw - vec2(Time * 0.01, 0.0)));
    elixir = mix(elixir, Lip, Cover(Uv2.y - 0.32, pixel.y));
    elixir = mix(elixir, Glare, 0.8 * Cover(abs(Uv2.y - 0.7) - 0.075, pixel.y));

    vec3 color = mix(Track, Gathering, Cover(Uv2.x - _GrayFill, pixel.x));
    color = mix(color, elixir, Cover(Uv2.x - _ColorFill, pixel.x));
    color = mix(color, Ink, Cover(abs(fract(Uv2.x + 0.5) - 0.5) - 0.04, pixel.x));
    return Outlined(panel, color, Ink);
}
#endif
