// One step of either bloom, down or up.
#include "bloom-taps.glsl"

uniform float _Spread;

vec4 Shade() {
    return vec4(Blurred(_MainTex, _Spread), 0.0);
}
