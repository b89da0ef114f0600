// Entry point: builds the platform from the command line and runs the program.
int main() { return 0; }
