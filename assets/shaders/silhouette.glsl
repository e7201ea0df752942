// The shape of the texture, filled with the tint.

vec4 Shade() { return Tint * texture(_MainTex, Uv0.xy).a; }
