// A strip along which a pattern streams, coloured by how strong the pattern is.
#pragma instance _Scale_ScrollSpeed Uv1 1 1 0 0
#pragma instance _Color0 Uv2 1 1 1 1
#pragma instance _Color1 Uv3 1 1 1 1

const float SpeedOfOneRepeat = 20.0;
const float EndFade = 0.04;

vec4 Shade() {
    // A pattern's own edges are what softens the strip's, so it may repeat across the strip but never outgrow it.
    vec2 repeatSize = vec2(_Scale_ScrollSpeed.x, min(_Scale_ScrollSpeed.y, 1.0));
    vec2 place = Uv0.xy / repeatSize - fract(_Scale_ScrollSpeed.zw * Time / SpeedOfOneRepeat);
    float strength = texture(_MainTex, place).a;

    vec4 color = mix(_Color0, _Color1, smoothstep(0.55, 1.0, strength));
    float ends = smoothstep(0.0, EndFade, min(Uv0.x, 1.0 - Uv0.x));
    return vec4(color.rgb, 0.8) * (color.a * min(strength * 1.5, 1.0) * ends) * Tint;
}
