// The finished glow. The main camera has drawn the sharp shapes already, so they are left out.

uniform vec4 _BloomColor;

vec4 Shade() {
    return texture(_MainTex, Uv0.xy) * _BloomColor;
}
