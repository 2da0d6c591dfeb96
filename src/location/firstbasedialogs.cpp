/*
 * Leads the user through the first start in modal dialogs. offer() repeats its question until a
 * base was taken over or built, or the user closes it; buildDemo() waits in a local event loop
 * while DemoBaseBuild runs the builder and reports back by signals.
 */
#include "firstbasedialogs.h"

#include "firstbase.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

bool FirstBaseDialogs::offer(const QString &programFolder, const QString &builder, QWidget *parent)
{
    // A cancelled folder dialog, a folder without a base and a stopped build all come back to this
    // question.
    for (;;) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tovira"),
                        tr("В папке программы %1 пока нет ни одной базы.\n\n"
                           "Откройте папку, в которой лежит база, или создайте демонстрационную базу.")
                            .arg(QDir::toNativeSeparators(programFolder)),
                        QMessageBox::NoButton, parent);
        QPushButton *open = box.addButton(tr("Открыть папку базы..."), QMessageBox::AcceptRole);
        QPushButton *demo = box.addButton(tr("Создать демонстрационную базу"), QMessageBox::AcceptRole);
        box.addButton(tr("Закрыть"), QMessageBox::RejectRole);
        box.setDefaultButton(demo);
        box.exec();
        if (box.clickedButton() == open) {
            const QString folder = QFileDialog::getExistingDirectory(parent, tr("Папка базы"), QDir::homePath());
            if (folder.isEmpty()) {
                continue;
            }
            QString error;
            if (FirstBase::adoptBaseFolder(programFolder, folder, &error) > 0) {
                return true;
            }
            QMessageBox::warning(parent, QStringLiteral("Tovira"),
                                 tr("В папке %1 не найдена база.").arg(QDir::toNativeSeparators(folder)) + QStringLiteral("\n\n") + error);
        } else if (box.clickedButton() == demo) {
            if (buildDemo(programFolder, builder, parent)) {
                return true;
            }
        } else {
            // Escape or the window's close button ends here too, since the clicked button is then
            // neither `open` nor `demo`.
            return false;
        }
    }
}

bool FirstBaseDialogs::buildDemo(const QString &programFolder, const QString &builder, QWidget *parent)
{
    QProgressDialog progress(tr("Создание демонстрационной базы..."), tr("Отмена"), 0, 100, parent);
    progress.setWindowTitle(QStringLiteral("Tovira"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumWidth(progress.fontMetrics().averageCharWidth() * 60);
    progress.setMinimumDuration(0);
    // DemoBaseBuild emits progress 100 before finished; with auto reset the dialog would reset
    // itself at that point instead of staying until the loop ends.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setValue(0);

    DemoBaseBuild build(builder, programFolder);
    QEventLoop loop;
    bool complete = false;
    QObject::connect(&build, &DemoBaseBuild::progress, &progress, &QProgressDialog::setValue);
    // A cancel only kills the process. The loop runs on until finished(false) arrives, by which
    // time the description of the stopped build has been dealt with.
    QObject::connect(&progress, &QProgressDialog::canceled, &build, &DemoBaseBuild::cancel);
    // With the loop as context the connection ends with it, so the lambda cannot run after the
    // locals it captures are gone.
    QObject::connect(&build, &DemoBaseBuild::finished, &loop, [&](bool done) {
        complete = done;
        loop.quit();
    });
    build.start();
    progress.show();
    loop.exec();
    progress.hide();
    // A cancel was the user's own choice and needs no message.
    if (!complete && !progress.wasCanceled()) {
        QMessageBox::warning(parent, QStringLiteral("Tovira"),
                             tr("Не удалось создать демонстрационную базу.") + QStringLiteral("\n\n") + build.error());
    }
    return complete;
}
