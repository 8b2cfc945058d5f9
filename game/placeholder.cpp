// placeholder.cpp: keeps the library buildable until the window is in.
