"""A small synthesiser: a recipe is read into a score, whose notes the voices play and the mixer puts in a room."""
