// placeholder.cpp: keeps the library buildable until the wave-out layer is in.
