// A rounded bar. Uv0.x is the place along it in fill units, and Uv0.zw the place on the disc that it is stretched from.
#pragma instance _PrimaryFill Uv1.x
#pragma instance _SecondaryFill Uv1.y
#pragma instance _BarWidth Uv1.z
#pragma instance _OutlineWidth Uv1.w
#pragma instance _ColorIndex Uv2.x

flat VARYING vec4 Base, Primary, Secondary, Outline, Divider;

#ifdef VERTEX

uniform vec4 BaseGaugeColors[2], PrimaryFillGaugeColors[2], SecondaryFillGaugeColors[2];
uniform vec4 OutlineGaugeColors[2], DividerGaugeColors[2];

void Prepare() {
    int row = int(_ColorIndex);
    Base = BaseGaugeColors[row];
    Primary = PrimaryFillGaugeColors[row];
    Secondary = SecondaryFillGaugeColors[row];
    Outline = OutlineGaugeColors[row];
    Divider = DividerGaugeColors[row];
}

#else

const float BarMod = 100.0;
const float HalfBarMod = 50.0;

// In heights of the bar. A unit's last few points would hide under the outline, leaving it alive with an empty bar.
const float LeastLength = 0.65;

// How much of a pixel of the given size lies short of an edge.
float Before(float place, float edge, float pixel) {
    return clamp((edge - place) / pixel + 0.5, 0.0, 1.0);
}

vec4 Shade() {
    float fill = Uv0.x;
    float fillPixel = fwidth(fill);
    float radius = length(Uv0.zw - 0.5);
    float discPixel = fwidth(Uv0.w);

    vec3 lit = mix(Primary.rgb * 0.82, Primary.rgb, Before(0.38, Uv0.w, discPixel));
    lit = mix(lit, vec3(1.0), 0.4 * Before(0.64, Uv0.w, discPixel));
    vec3 color = mix(Base.rgb, Secondary.rgb, Before(fill, _SecondaryFill, fillPixel));
    float leastFill = _PrimaryFill > 0.0 ? LeastLength / discPixel * fillPixel : 0.0;
    color = mix(color, lit, Before(fill, max(_PrimaryFill, leastFill), fillPixel));

    // Dividers give way where they would crowd the fill out.
    float fromDivider = HalfBarMod - abs(mod(fill, BarMod) - HalfBarMod);
    float divider = Before(fromDivider, (HalfBarMod - _BarWidth) * 0.25, fillPixel) * step(HalfBarMod, fill);
    color = mix(color, Divider.rgb, divider * Divider.a * 0.7 * smoothstep(1.5, 6.0, BarMod / fillPixel));

    color = mix(Outline.rgb, color, Before(radius, 0.5 - _OutlineWidth * 1.8, discPixel));
    return vec4(color, 1.0) * Tint * Before(radius, 0.5 - discPixel * 0.25, discPixel);
}

#endif
