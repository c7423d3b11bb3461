// The program that a library is linked into, whole, to show that the
// libraries it names define every symbol it uses.
int main() { return 0; }
