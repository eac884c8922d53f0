#include "fuzz/FuzzTargets.h"

namespace velomar_fuzz {

void planFile(const QByteArray&)
{
}

} // namespace velomar_fuzz
