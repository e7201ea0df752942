#pragma once

namespace vexa {

class InGameSprites;
class Material;
class Node;

/// Adds the sky and the layered canyon walls, and gives the material whose offsets move the walls.
Material& BuildCanyon(Node& parent, const InGameSprites& sprites);

/// Adds the two rows of stones that bound the field.
void BuildSideWalls(Node& parent);

} // namespace vexa
