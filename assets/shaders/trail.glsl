// A streak with a bright core, which lights what it passes over.

vec4 Shade() {
    float fromEdge = 1.0 - abs(Uv0.y * 2.0 - 1.0);
    float body = clamp(fromEdge / fwidth(Uv0.y * 2.0), 0.0, 1.0);
    float core = smoothstep(0.5, 0.9, fromEdge) * Tint.a * Tint.a;
    return vec4(Tint.rgb + core * 0.6, Tint.a * 0.7) * body;
}
