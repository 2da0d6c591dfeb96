#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// A private X server for a test that runs the real program with its windows: Xvfb picks a free
// display and tells which. Killed when the object goes.
class TestXServer
{
public:
    TestXServer() = default;
    ~TestXServer();
    TestXServer(const TestXServer &) = delete;
    TestXServer &operator=(const TestXServer &) = delete;

    static bool available();
    // False when the server did not start or name its display in time.
    bool start();
    QString display() const { return m_display; }
    void kill();

    // The environment for the program on this display, with its settings, runtime and temporary
    // folders in `home`, so that nothing of the test machine's user reaches it.
    QProcessEnvironment programEnvironment(const QString &home) const;

private:
    QProcess m_server;
    QString m_display;
};
