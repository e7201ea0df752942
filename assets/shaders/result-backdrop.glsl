// The veil over a finished match. As _Offset goes from 0 to 1, a wave runs out from _Center and leaves slowly turning
// rays of _Color1 behind it.

uniform vec4 _Alpha, _Offset, _Color1;

// In screen units; the centre is measured from the middle of the screen.
uniform vec4 _Size, _Center;

const vec3 Ink = vec3(0.106, 0.078, 0.2);
const vec3 Haze = vec3(0.7, 0.65, 0.9);
const float RayCount = 14.0;
const float WaveWidth = 0.06;

vec4 Shade() {
    vec2 place = (Uv0.xy - 0.5) * _Size.xy - _Center.xy;
    float units = length(place);
    float reach = units / (0.75 * _Size.y);

    // The edges of the rays are about a unit soft at any distance.
    float sweep = sin(atan(place.y, place.x) * RayCount - Time * 1.2);
    float ray = clamp(sweep * units / RayCount * 0.5 + 0.5, 0.0, 1.0);

    float behindWave = _Offset.x - reach;
    float lit = clamp(behindWave / 0.005, 0.0, 1.0);
    float wave = lit * max(1.0 - behindWave / WaveWidth, 0.0) * (1.0 - _Offset.x);
    float fade = max(1.0 - reach, 0.0);
    float light = lit * fade * (0.5 + fade * fade * 1.2 + ray * 0.9) + wave * 3.0;

    float cover = min(light * _Color1.a, 1.0);
    return vec4(mix(_Color1.rgb, Haze, 0.2), 1.0) * cover + vec4(Ink, 1.0) * _Alpha.x * (1.0 - cover);
}
