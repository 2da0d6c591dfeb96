#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QScrollArea;

// A picture document in a window of its own: fitted to the window, or at its own size.
class TF_ImageView : public QWidget
{
    Q_OBJECT

public:
    TF_ImageView(const QString &file, const QString &caption, QWidget *parent = nullptr);
    bool isValid() const { return !m_image.isNull(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showScaled();
    void retranslate();

    QString m_caption;
    QImage m_image;
    QAction *m_fitAction = nullptr;
    QScrollArea *m_area = nullptr;
    QLabel *m_label = nullptr;
    bool m_fit = true;
};
