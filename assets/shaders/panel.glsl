// Included by the shaders of sliced panels: the rounded shape with its outline, lip, glare and shadow.
// Lengths are in corner sizes. Uv3 holds the corner radius, the outline width, the lip's depth and the glare's height.

#include "tone.glsl"

#ifdef VERTEX
// A slice's rotated coordinates advance at half speed across its corners; this makes them even, from -1 to 1.
vec2 Evened(vec2 rotated) {
    return sign(rotated) * (2.0 * abs(rotated) - 1.0);
}
#else
const vec3 Ink = vec3(0.106, 0.078, 0.2);

// How much of this pixel each layer covers, bottom layer first.
struct Panel {
    vec2 Point; // -1 and 1 on the edges, 0 all along the stretched middle
    float Pixel;
    float Shadow;
    float Body;
    float Inside;
    float Face;
    float Glare;
};

float RoundedBox(vec2 point, vec2 low, vec2 high, float radius) {
    vec2 beyond = max(low + radius - point, point - high + radius);
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float Cover(float distance, float pixel) {
    return clamp(-distance / pixel, 0.0, 1.0);
}

Panel PanelAt(vec2 sdf, vec4 finish) {
    float radius = finish.x, outline = finish.y, lip = finish.z, glare = finish.w;
    float drop = lip * 0.4;

    vec2 point = sdf * 2.0 - 1.0;
    vec2 slope = fwidth(point);
    float pixel = max(max(slope.x, slope.y), 0.0001);

    float body = RoundedBox(point, vec2(-1.0, drop - 1.0), vec2(1.0), radius);
    float face = RoundedBox(point, vec2(-1.0, drop + lip - 1.0), vec2(1.0), radius);
    float shadow = RoundedBox(point, vec2(-1.0), vec2(1.0), radius);
    vec2 glareEnd = 1.0 - outline - vec2(0.5 * radius, 0.55 * glare);
    float streak = RoundedBox(point, vec2(-glareEnd.x, glareEnd.y - glare), glareEnd, glare / 2.0);

    return Panel(point, pixel, Cover(shadow, pixel) * step(point.y, 0.0), Cover(body, pixel),
                 Cover(body + outline, pixel), Cover(face + outline, pixel), Cover(streak, pixel) * 0.85);
}

vec3 Surface(Panel panel, vec3 glare, vec3 base, vec3 shade) {
    return mix(mix(shade, base, panel.Face), glare, panel.Glare);
}

// Lays the panel's picture, if it has one, over its surface and into the shade of its lip.
vec3 WithPicture(Panel panel, vec3 surface, vec2 uv) {
    if (textureSize(_MainTex, 0).x == 1) return surface;

    vec4 picture = texture(_MainTex, uv);
    return surface * (1.0 - picture.a) + picture.rgb * mix(vec3(0.68, 0.65, 0.8), vec3(1.0), panel.Face);
}

// The finished pixel: `inside` within an outline, over a shadow.
vec4 Outlined(Panel panel, vec3 inside, vec3 outline) {
    vec4 shadow = vec4(Ink, 1.0) * 0.45 * panel.Shadow * step(0.001, Uv3.z);
    return mix(shadow, vec4(mix(outline, inside, panel.Inside), 1.0), panel.Body) * Tint.a;
}
#endif
