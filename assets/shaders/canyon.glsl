// Three layers of cliff in one pass; _MainTex is the front one. Uv0.xy is the place in world units from the middle of
// the view. The pictures show the left wall at rest, and the right wall is their mirror image.

uniform sampler2D _Middle, _Back;

// (left shift, left scroll, right shift, right scroll); the right wall's values are the left one's negated.
uniform vec4 _FrontOffset, _MiddleOffset, _BackOffset;
uniform vec4 _RestSpreads;

VARYING vec2 FrontUv, MiddleUv, BackUv;

#ifdef VERTEX
const float OuterEdge = 6.8;
const vec2 PictureSize = vec2(4.0, 12.0);
const float UnitsPerSpread = 2.5;
const float ScrollCycle = 2.0;

vec2 Locate(vec4 offset, float restSpread, float rightWallShift) {
    bool isRight = Uv0.x > 0.0;
    float spread = (isRight ? offset.z : -offset.x) - restSpread;
    float scroll = (isRight ? rightWallShift - offset.w : offset.y) / ScrollCycle;
    return vec2(OuterEdge - abs(Uv0.x) + spread * UnitsPerSpread, Uv0.y) / PictureSize - vec2(0.0, scroll);
}

void Prepare() {
    FrontUv = Locate(_FrontOffset, _RestSpreads.x, 0.9);
    MiddleUv = Locate(_MiddleOffset, _RestSpreads.y, 1.3);
    BackUv = Locate(_BackOffset, _RestSpreads.z, 0.6);
}
#else
// The pictures repeat, but only upwards.
vec4 Cliff(sampler2D picture, vec2 uv) {
    return texture(picture, vec2(min(uv.x, 0.995), uv.y));
}

vec4 Over(vec4 near, vec4 far) {
    return near + far * (1.0 - near.a);
}

vec4 Shade() {
    return Over(Cliff(_MainTex, FrontUv), Over(Cliff(_Middle, MiddleUv), Cliff(_Back, BackUv)));
}
#endif
