// A figure of the match, which can be faded, flashed white and grayed out.
#pragma instance _AdditiveColor Uv1
#pragma instance _MixColor Uv2 1 1 1 1

const vec3 Luminance = vec3(0.3, 0.55, 0.15);
const vec3 Moonlight = vec3(1.45, 1.45, 1.6);

vec4 Shade() {
    vec4 color = texture(_MainTex, Uv0.xy) * Tint;
    // Gray turns it pale and not dark: a dark figure is lost against the night, and most are gray in a fight.
    vec3 pale = min(dot(color.rgb, Luminance) * Moonlight, color.a);
    color.rgb = min(mix(pale, color.rgb, _MixColor.rgb) + _AdditiveColor.rgb * color.a, color.a);
    return color * _MixColor.a;
}
