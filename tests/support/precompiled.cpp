// The object the tests' precompiled header is built with; it holds no code.
