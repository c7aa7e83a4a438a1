/*
 * Turns off Qt's X shared-memory pixel transport, unless the environment already sets the
 * variable.
 */
#include "window/pixel_transport.h"

#include <QByteArray>
#include <QtGlobal>

namespace bramble {

void ChoosePixelTransport()
{
    static const char kNoSharedMemory[] = "QT_XCB_NO_MITSHM";
    if (!qEnvironmentVariableIsSet(kNoSharedMemory))
        qputenv(kNoSharedMemory, QByteArrayLiteral("1"));
}

}  // namespace bramble
