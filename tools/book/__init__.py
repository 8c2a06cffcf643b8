"""Builds the sample picture book from the compact descriptions in content/."""
