"""Draws the characters: the marks of sample/wardrobe become atlases, colour maps and thumbnails."""
