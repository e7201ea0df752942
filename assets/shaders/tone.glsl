// Included by the interface's shaders: switches packed into a number, and the looks of unavailable things.

bool HasFlag(float flags, int bit) {
    return (int(flags + 0.5) & bit) != 0;
}

vec3 Toned(vec3 color, bool darken, bool gray) {
    // Grays are lifted, so that a dark picture can still be made out. Shadows are warm, or yellow would turn olive.
    float light = pow(dot(color, vec3(0.3, 0.55, 0.15)), 0.8);
    if (gray) return light * (darken ? vec3(0.6, 0.59, 0.72) : vec3(0.96, 0.95, 1.0));
    return darken ? color * vec3(0.68, 0.56, 0.72) : color;
}

// The vertex colour without its alpha.
vec3 StraightTint() {
    return Tint.rgb / max(Tint.a, 0.001);
}
