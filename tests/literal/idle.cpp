// idle, the literal algorithm: nothing.
int main() {
    return 0;
}
