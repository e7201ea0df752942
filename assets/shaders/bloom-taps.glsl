// The mean of four samples, `spread` pixels away diagonally.
vec3 Blurred(sampler2D picture, float spread) {
    vec2 away = spread / vec2(textureSize(picture, 0));
    vec2 across = vec2(away.x, -away.y);
    return (texture(picture, Uv0.xy + away).rgb + texture(picture, Uv0.xy - away).rgb +
            texture(picture, Uv0.xy + across).rgb + texture(picture, Uv0.xy - across).rgb) * 0.25;
}
