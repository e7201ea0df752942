// A plain ribbon with smooth edges.

vec4 Shade() {
    float fromEdge = min(Uv0.y, 1.0 - Uv0.y);
    return Tint * clamp(fromEdge / fwidth(Uv0.y) + 0.25, 0.0, 1.0);
}
