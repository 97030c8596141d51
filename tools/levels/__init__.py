"""The level tool's parts: kit (the map model, its Tiled writer and the course builder) and one
module per zone with its levels."""
