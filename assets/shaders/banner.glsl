// BannerRenderer: a ribbon with folded, forked tails. Uv0.xy runs over the square at either end, from the outside
// in; Uv0.z picks blue, red or yellow.

#include "palette.glsl"
#include "panel.glsl"

#ifdef VERTEX
void Prepare() {
    const vec3 Rows = vec3(3.0, 5.0, 7.0);
    PickRow(Rows[int(Uv0.z + 0.5)]);
}
#else
const float Outline = 0.036;

vec4 Layer(vec4 below, float distance, vec3 color, float pixel) {
    vec3 outlined = mix(OutlineColor, color, Cover(distance + Outline, pixel));
    return mix(below, vec4(outlined, 1.0), Cover(distance, pixel));
}

vec4 Shade() {
    vec2 point = Uv0.xy;
    float pixel = max(length(vec2(dFdx(point.y), dFdy(point.y))), 0.0001);

    float fork = (0.17 - point.x - 0.62 * abs(point.y - 0.4)) * 0.85;
    float tail = max(RoundedBox(point, vec2(0.01, 0.13), vec2(0.7, 0.67), 0.04), fork);
    float fold = Cover(max(0.42 - point.x, (point.x - 0.42) * -0.55 - (point.y - 0.3)), pixel);
    vec4 color = Layer(vec4(0.0), tail, mix(ShadeColor, OutlineColor, 0.55 * fold), pixel);

    float band = RoundedBox(point, vec2(0.38, 0.27), vec2(2.0, 0.88), 0.09);
    float face = Cover(RoundedBox(point, vec2(0.38, 0.34), vec2(2.0, 0.88), 0.09) + Outline, pixel);
    float glare = Cover(RoundedBox(point, vec2(0.48, 0.765), vec2(2.0, 0.815), 0.025), pixel);
    vec3 cloth = mix(mix(ShadeColor, BaseColor, face), GlareColor, 0.85 * glare);
    return Layer(color, band, cloth, pixel) * Tint.a;
}
#endif
