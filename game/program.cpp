// program.cpp: placeholder entry point until the game window is built.
int main() { return 0; }
