/*
 * Maps each of the four AES cipher values to a display name and a bit length; every other property
 * is derived from that length.
 */
#include "qelcipherprops.h"

#include "core/qellogger.h"

QELCipherProps::QELCipherProps(QELCipher cipher)
{
    switch (cipher) {
    case QELCipherAES128:
        m_name = QStringLiteral("AES128");
        m_bits = 128;
        break;
    case QELCipherAES256:
        m_name = QStringLiteral("AES256");
        m_bits = 256;
        break;
    case QELCipherAES512:
        m_name = QStringLiteral("AES512");
        m_bits = 512;
        break;
    case QELCipherAES1024:
        m_name = QStringLiteral("AES1024");
        m_bits = 1024;
        break;
    // QELCipherNone and out-of-range values leave m_bits at 0, so isValid() is false.
    default:
        QELLOG(Error) << "unknown cipher" << int(cipher);
        break;
    }
}
