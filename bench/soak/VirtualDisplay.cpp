/*
 * Keeps one Xvfb child process for the object's lifetime. start() launches it and turns the number
 * it prints into the name, so name() stays empty until start() has returned true. The destructor
 * asks it to end and kills it after 5 s.
 */
#include "VirtualDisplay.h"

namespace soak {

VirtualDisplay::~VirtualDisplay() {
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
}

bool VirtualDisplay::start() {
    // -displayfd: Xvfb takes the first free display number and writes it there once it serves.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp")});
    if (!m_server.waitForStarted(10000)) {
        return false;
    }
    QByteArray said;
    // The number may arrive in pieces, so reading goes on to the newline: "99\n" gives ":99". With
    // no output at all, toInt() fails and so does start().
    while (!said.contains('\n') && m_server.waitForReadyRead(10000)) {
        said += m_server.readAllStandardOutput();
    }
    bool ok = false;
    const int number = said.trimmed().toInt(&ok);
    if (!ok) {
        return false;
    }
    m_name = QStringLiteral(":%1").arg(number);
    return true;
}

}  // namespace soak
