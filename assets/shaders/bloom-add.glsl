// Lays the glow over the picture, in cells; Uv1 is the cell's rectangle. It covers a little as it adds, or bright
// colours would all burn out to white.

#ifdef VERTEX
uniform sampler2D _MainTex;

// Most of the picture has no glow, and a cell that shrinks to a point costs no pixels. A glow is too wide to hide
// between these samples.
void Prepare() {
    vec3 glow = vec3(0.0);
    for (int i = 0; i < 9; ++i) glow += textureLod(_MainTex, mix(Uv1.xy, Uv1.zw, vec2(i % 3, i / 3) / 2.0), 0.0).rgb;
    if (glow == vec3(0.0)) Position = Uv1.xy;
}
#else
vec4 Shade() {
    vec3 glow = texture(_MainTex, Uv0.xy).rgb;
    return vec4(glow, 0.6 * max(glow.r, max(glow.g, glow.b)));
}
#endif
