// Test support library: the scripted peers and fixtures live beside this file.
