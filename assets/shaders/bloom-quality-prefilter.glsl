// Shrinks the picture to a quarter and takes the threshold off it.
#include "bloom-taps.glsl"

uniform vec4 _ThresholdParams;

vec4 Shade() {
    return vec4(max(Blurred(_MainTex, 1.0) * _ThresholdParams.x + _ThresholdParams.y, 0.0), 0.0);
}
