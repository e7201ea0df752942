// A tinted texture. Uv0.z says how far it adds its light instead of covering what is behind it.

vec4 Shade() {
    vec4 color = texture(_MainTex, Uv0.xy) * Tint;
    return vec4(color.rgb, color.a * (1.0 - Uv0.z));
}
