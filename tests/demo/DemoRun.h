#pragma once

// Runs the demo program as a user would, on the offscreen platform unless
// `environment` says otherwise.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace ostrel_test {

struct DemoRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The bound is generous: the gallery renders every page of every device,
// several times slower under the sanitizers on a machine that runs the other
// suites at the same time.
// Variables of `environment` replace the caller's; one with an empty value
// is removed.
inline DemoRun runDemo(const QStringList& arguments, const QString& folder = QString(), int timeoutMs = 180000,
                       const QProcessEnvironment& environment = QProcessEnvironment())
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& key : environment.keys()) {
        if (environment.value(key).isEmpty())
            env.remove(key);
        else
            env.insert(key, environment.value(key));
    }
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(OSTREL_DEMO_PATH), arguments);
    DemoRun run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace ostrel_test
