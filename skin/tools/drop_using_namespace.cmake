# Copies the moc output IN to OUT without its "using namespace Lustrel;" line
# (see skin/CMakeLists.txt).
file(READ "${IN}" text)
string(REPLACE "using namespace Lustrel;\n" "" text "${text}")
file(WRITE "${OUT}" "${text}")
