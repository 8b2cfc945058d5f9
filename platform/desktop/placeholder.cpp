// placeholder.cpp: keeps the library buildable until the desktop layers are in.
