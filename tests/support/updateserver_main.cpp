// tovira-test-updateserver --root SERVERDIR [--port N]: serves a folder laid out as the publisher's
// tool writes it on 127.0.0.1 until stopped, printing the port it listens on. For the demo and
// for checks by hand; the tests use the class itself.

#include "updateserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{QStringLiteral("root"), QStringLiteral("The served folder (holding tovira/)."), QStringLiteral("DIR")},
                       {QStringLiteral("port"), QStringLiteral("The port (default: a free one)."), QStringLiteral("N")}});
    parser.addHelpOption();
    parser.process(app);
    if (!parser.isSet(QStringLiteral("root"))) {
        QTextStream(stderr) << "tovira-test-updateserver: --root DIR is needed\n";
        return 2;
    }
    UpdateTestServer server(parser.value(QStringLiteral("root")));
    if (!server.listen(quint16(parser.value(QStringLiteral("port")).toUInt()))) {
        QTextStream(stderr) << "tovira-test-updateserver: cannot listen\n";
        return 1;
    }
    QTextStream(stdout) << server.hostPort() << Qt::endl;
    return QCoreApplication::exec();
}
