// Starts Qt the way every widget test does (platform plugin, fonts, one
// rendered label) and exits. With --leak it also loses a widget and a buffer
// of its own. Under the sanitizer run the first must end clean and the second
// must be reported: together they show that leak checking is on and that its
// suppressions cover Qt's start-up only.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QtGlobal>

#include <cstring>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        QLabel label(QStringLiteral("Start-up text"));
        label.show();
        const QPixmap picture = label.grab();
        if (picture.isNull())
            return 2;
    }
    if (argc > 1 && std::strcmp(argv[1], "--leak") == 0) {
        auto* lost = new QLabel(QStringLiteral("lost"));
        lost->setObjectName(QStringLiteral("lost"));
        char* buffer = new char[64];
        std::memset(buffer, 1, 64);
        lost = nullptr;
        buffer = nullptr;
    }
    return 0;
}
