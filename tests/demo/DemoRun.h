#pragma once

// Runs the demo program as a user would, on the offscreen platform.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace demotest {

struct DemoRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

inline DemoRun runDemo(const QStringList& arguments, const QString& folder = QString())
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(OSTREL_DEMO_PATH), arguments);
    DemoRun run;
    // Generous: the gallery renders every page of every device, slower under
    // the sanitizers.
    if (!process.waitForFinished(180000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace demotest
