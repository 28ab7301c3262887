// The game library; its modules live in the sub-folders.
