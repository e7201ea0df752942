// A line along which a pattern repeats.
#pragma instance _ScaleOffset Uv1 1 1 0 0
#pragma instance _Fill Uv2.x 1

vec4 Shade() {
    float pattern = texture(_MainTex, Uv0.xy * _ScaleOffset.xy + _ScaleOffset.zw).a;
    // A thin line needs more ink than a wide band to be seen as well.
    float emphasis = mix(2.2, 1.0, smoothstep(0.1, 0.8, Uv0.w));
    return Tint * (pattern * emphasis * step(Uv0.z, _Fill));
}
