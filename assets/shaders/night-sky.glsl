// The glow at the bottom of the canyon, stretched over the shape, with stars tiled across it.

uniform sampler2D _Stars;
uniform vec4 _StarsSize;

VARYING vec2 StarsUv;

#ifdef VERTEX
void Prepare() {
    StarsUv = Uv1.xy / _StarsSize.xy;
}
#else
vec4 Shade() {
    vec4 stars = texture(_Stars, StarsUv);
    return vec4(texture(_MainTex, Uv0.xy).rgb * (1.0 - stars.a) + stars.rgb, 1.0);
}
#endif
