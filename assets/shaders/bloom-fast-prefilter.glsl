// Keeps what is brighter than a threshold, which sets in along a parabola.

// The threshold, where the knee starts, its length, and its steepness.
uniform vec4 _BloomData;

vec4 Shade() {
    vec3 color = texture(_MainTex, Uv0.xy).rgb;
    float brightness = max(color.r, max(color.g, color.b));
    float knee = clamp(brightness - _BloomData.y, 0.0, _BloomData.z);
    float excess = max(knee * knee * _BloomData.w, brightness - _BloomData.x);
    return vec4(color * excess / max(brightness, 0.0001), 0.0);
}
