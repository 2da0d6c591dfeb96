#pragma once

#include "basefolder.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Размещение базы данных": where the files of a movable base lie. The folder is a local or
// network-mounted folder, or a Firebird server location typed as "#host:/path/". Confirming tests
// the three databases for real; the dialog closes only when the test passes.
class TF_SetNetFolder : public QDialog
{
    Q_OBJECT

public:
    TF_SetNetFolder(const TXMLBASEINFOType &description, const QString &currentDir, QWidget *parent = nullptr);

    // Runs the connection test and, on success, what the caller wants done (write the description,
    // save settings); false keeps the dialog open.
    std::function<bool(const BaseFolder &folder)> onConfirm;

    const BaseFolder &folder() const { return m_folder; }
    bool dontShowNextTime() const;
    void setDontShowNextTime(bool on);

    QLineEdit *edtDescriptionName = nullptr;
    QPlainTextEdit *memoDescriptionInfo = nullptr;
    QLineEdit *edtFolder = nullptr;
    QPushButton *SetAllFolders = nullptr;
    QCheckBox *CBDontShowSelectfolder = nullptr;
    QPushButton *btOk = nullptr;
    QPushButton *btCancel = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void confirm();
    void retranslate();

    BaseFolder m_folder;
    QLabel *m_title = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_infoLabel = nullptr;
    QLabel *m_folderLabel = nullptr;
};
