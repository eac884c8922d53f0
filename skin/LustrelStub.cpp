// Defines an empty function; calling it does nothing and returns nothing.
void lustrelStub() {}
