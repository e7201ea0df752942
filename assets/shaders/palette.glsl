// Included by shaders that are painted in one row of the interface's palette.

flat VARYING vec3 GlareColor, BaseColor, ShadeColor, OutlineColor;

#ifdef VERTEX
uniform vec4 GlareColors[12], BaseColors[12], ShadeColors[12], OutlineColors[12];

// The vertex colour dyes the row, which is how a white row takes the colour of a rarity.
void PickRow(float index) {
    int row = int(index + 0.5);
    vec3 dye = aTint.rgb;
    GlareColor = GlareColors[row].rgb * mix(dye, vec3(1.0), 0.6);
    BaseColor = BaseColors[row].rgb * dye;
    ShadeColor = ShadeColors[row].rgb * dye;
    OutlineColor = OutlineColors[row].rgb;
}
#endif
