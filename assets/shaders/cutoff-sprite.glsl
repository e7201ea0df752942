// A symbol whose strokes are told apart by their alpha: the cut-off paints them in one by one, strongest first.
// Those still to come show as a faint sketch.
#pragma instance _Cutoff Uv1.x

vec4 Shade() {
    float stroke = texture(_MainTex, Uv0.xy).a;
    float threshold = min(1.0 - _Cutoff, 0.7);
    float painted = clamp((stroke - threshold) / max(fwidth(stroke), 0.05) + 0.75, 0.0, 1.0);
    float sketched = 0.25 * smoothstep(0.05, 0.25, stroke);
    return Tint * max(painted, sketched);
}
