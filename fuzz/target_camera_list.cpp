#include "fuzz/FuzzTargets.h"

namespace velomar_fuzz {

void cameraList(const QByteArray&)
{
}

} // namespace velomar_fuzz
