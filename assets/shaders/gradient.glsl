// The vertices' colours and nothing else. In software, a large area costs far less without a texture.

vec4 Shade() {
    return Tint;
}
