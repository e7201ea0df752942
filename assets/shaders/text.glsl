// Glyphs from a distance field. Uv0.z is the field's value at the edge; Uv0.w, set only for ink, is how far the
// drop shadow falls.

vec4 Shade() {
    float field = texture(_MainTex, Uv0.xy).r;

    // The field changes by 0.5 over its spread of 14 texels.
    float texelsPerPixel = length(fwidth(Uv0.xy) * vec2(textureSize(_MainTex, 0))) * 0.75;
    float pixel = max(texelsPerPixel * 0.5 / 14.0, 0.0001);

    if (Uv0.w == 0.0) return Tint * clamp((field - Uv0.z) / pixel + 0.5, 0.0, 1.0);

    float dropped = texture(_MainTex, Uv0.xy + vec2(0.0, Uv0.w)).r;
    float ink = clamp((max(field, dropped) - Uv0.z) / pixel + 0.5, 0.0, 1.0);

    // The letter itself is left clear, or it would turn dark as it fades.
    return Tint * ink * (1.0 - clamp((field - 0.5) / pixel - 0.5, 0.0, 1.0));
}
