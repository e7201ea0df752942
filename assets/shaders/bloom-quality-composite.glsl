// The finished glow, smoothed as it is enlarged.
#include "bloom-taps.glsl"

uniform float _BloomIntensity;

vec4 Shade() {
    return vec4(Blurred(_MainTex, 0.5) * _BloomIntensity, 0.0);
}
