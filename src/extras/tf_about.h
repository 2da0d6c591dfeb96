#pragma once

#include <QDialog>

#include <functional>

class QLabel;

// "О программе": the version and the maker's contacts. Its links open in the desktop's programs.
class TF_About : public QDialog
{
    Q_OBJECT

public:
    explicit TF_About(QWidget *parent = nullptr);

    // What opens a link (the desktop's opener unless a test puts another).
    std::function<bool(const QString &)> opener;

    QLabel *lVersion = nullptr;
    QLabel *lSite = nullptr;
    QLabel *lMail = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_versionCaption = nullptr;
    QLabel *m_contacts = nullptr;
    class QPushButton *m_ok = nullptr;
};

// The picture of the about window and of the outdated-base notice: the program's mark.
QPixmap aboutPicture(int side, qreal pixelRatio = 1.0);
