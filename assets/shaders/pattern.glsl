// Included by shaders that repeat one sprite of an atlas.

#ifdef FRAGMENT
// The alpha of the sprite that fills `tile`, repeated without end; 0 when there is no sprite.
float PatternAt(vec4 tile, vec2 uv) {
    if (textureSize(_MainTex, 0).x == 1) return 0.0;
    return textureGrad(_MainTex, tile.xy + mod(uv, tile.zw - tile.xy), dFdx(uv), dFdy(uv)).a;
}
#endif
