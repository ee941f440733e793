"""The restaurant island (scene Level1), one module per area; make_level.py writes it all."""
