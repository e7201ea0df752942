// One of three layers of cliff. Uv0.xy is the place at rest, in world units from the middle of the view; Uv0.z is the
// layer, from the front, and Uv0.w the layer that this edge of the strip moves with. The pictures show the left wall,
// and the right wall is their mirror image.

VARYING vec2 PictureUv;

#ifdef VERTEX
// (left shift, left scroll, right shift, right scroll); the right wall's values are the left one's negated.
uniform vec4 _FrontOffset, _MiddleOffset, _BackOffset;
uniform vec4 _RestSpreads;

const float OuterEdge = 6.8;
const vec2 PictureSize = vec2(4.0, 12.0);
const float UnitsPerSpread = 2.5;
const float ScrollCycle = 2.0;
const vec3 RightWallShifts = vec3(0.9, 1.3, 0.6);

// How far a layer's wall on this side has moved outwards, in world units, and along, in pictures.
vec2 Travel(int layer) {
    vec4 offset = layer == 0 ? _FrontOffset : layer == 1 ? _MiddleOffset : _BackOffset;
    vec2 wall = Uv0.x > 0.0 ? vec2(offset.z, RightWallShifts[layer] - offset.w) : vec2(-offset.x, offset.y);
    return vec2((wall.x - _RestSpreads[layer]) * UnitsPerSpread, wall.y / ScrollCycle);
}

void Prepare() {
    float fromMiddle = abs(Uv0.x) + Travel(int(Uv0.w)).x;
    Position.x *= fromMiddle / abs(Uv0.x);

    vec2 travel = Travel(int(Uv0.z));
    PictureUv = vec2(OuterEdge - fromMiddle + travel.x, Uv0.y) / PictureSize - vec2(0.0, travel.y);
}
#else
vec4 Shade() {
    return texture(_MainTex, PictureUv);
}
#endif
