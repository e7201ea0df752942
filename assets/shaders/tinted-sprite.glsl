// A sprite that can be tinted, faded and flashed white.
#pragma instance _AdditiveColor Uv1
#pragma instance _MixColor Uv2 1 1 1 1

vec4 Shade() {
    vec4 color = texture(_MainTex, Uv0.xy) * Tint;
    color.rgb = min(color.rgb * _MixColor.rgb + _AdditiveColor.rgb * color.a, color.a);
    return color * _MixColor.a;
}
