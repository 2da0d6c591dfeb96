// tovira: the program. Until the full start-up exists it opens the base of its program folder and
// shows what the base holds.

#include "basesummary.h"

#include <fb/fberror.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

QString defaultProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Morvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Tovira1.3U"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tovira"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption folderOption(QStringLiteral("program-folder"),
                                          QStringLiteral("Use DIR in place of the program's own folder."), QStringLiteral("DIR"));
    parser.addOption(folderOption);
    parser.process(app);
    const QString programFolder = parser.isSet(folderOption) ? QFileInfo(parser.value(folderOption)).absoluteFilePath()
                                                             : defaultProgramFolder();

    BaseSummary summary;
    try {
        summary = BaseSummary::read(programFolder);
    } catch (const std::exception &e) {
        QMessageBox::critical(nullptr, QStringLiteral("Tovira"),
                              QStringLiteral("Не удалось открыть базу.\n\n%1").arg(QString::fromUtf8(e.what())));
        return 1;
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tovira [%1]").arg(summary.name));
    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    auto *title = new QLabel(summary.name, central);
    QFont titleFont = title->font();
    titleFont.setPointSize(titleFont.pointSize() + 6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    layout->addWidget(title);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Документов:"), new QLabel(QLocale(QLocale::Russian).toString(summary.documents), central));
    form->addRow(QStringLiteral("Редакций:"), new QLabel(QLocale(QLocale::Russian).toString(summary.editions), central));
    form->addRow(QStringLiteral("База актуальна на:"), new QLabel(summary.actualDate.toString(QStringLiteral("dd.MM.yyyy")), central));
    form->addRow(QStringLiteral("Описание базы:"), new QLabel(QDir::toNativeSeparators(summary.descriptionFile), central));
    form->addRow(QStringLiteral("Основная база:"), new QLabel(QDir::toNativeSeparators(summary.mainDatabase), central));
    layout->addLayout(form);
    layout->addStretch();
    window.setCentralWidget(central);
    window.resize(760, 320);
    window.show();
    return app.exec();
}
