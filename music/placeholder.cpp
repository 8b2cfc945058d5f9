// placeholder.cpp: keeps the library buildable until the engine's parts are in.
