// Lays the glow over the picture. It covers a little as it adds, or bright colours would all burn out to white.

vec4 Shade() {
    vec3 glow = texture(_MainTex, Uv0.xy).rgb;
    return vec4(glow, 0.6 * max(glow.r, max(glow.g, glow.b)));
}
