// A texture, tinted.

vec4 Shade() {
    return texture(_MainTex, Uv0.xy) * Tint;
}
