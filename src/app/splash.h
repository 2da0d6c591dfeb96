#pragma once

#include "startuplog.h"

#include <QWidget>

class QLabel;
class QProgressBar;

// The splash window shown while the program starts; every step it is told goes to the start-up log.
class TF_Splash : public QWidget
{
    Q_OBJECT

public:
    explicit TF_Splash(const QString &logFile, QWidget *parent = nullptr);
    ~TF_Splash() override;

    void SplashStep(const QString &message);
    int progress() const;
    const TStartupLog &log() const { return m_log; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    TStartupLog m_log;
    QLabel *lVer = nullptr;
    QProgressBar *Progress = nullptr;
};
