// Blends one size of the bloom with the blur of the next smaller one.
#include "bloom-taps.glsl"

uniform sampler2D _BloomTex;
uniform float _BlurAmount;

vec4 Shade() {
    return vec4(mix(texture(_MainTex, Uv0.xy).rgb, Blurred(_BloomTex, 0.75), _BlurAmount), 0.0);
}
