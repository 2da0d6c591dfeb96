#pragma once

#include "docpropstore.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDM;
class TNullDateEdit;
class TRelationGrid;

// The administrator's editor of one document: its attributes and note ("Общие"), its relations
// (three pages filled by dragging documents from a list window) and its body. A window of its
// own, not modal, one for the whole program. It asks TDocPropStore for everything and tells the
// main window what changed, so that lists, cards and viewers show it at once.
class TF_DocProp : public QWidget
{
    Q_OBJECT

public:
    TF_DocProp(TDM &dm, DataLanguage titles, QWidget *parent = nullptr);
    ~TF_DocProp() override;

    // Opens the document. Kept: the open one holds unsaved input and the administrator did not
    // say "Да" to leaving it.
    enum class Opened { Yes, NoDocument, Kept };
    Opened OpenDocument(qint32 id);
    qint32 documentId() const { return m_id; }
    // The input differs from what was read.
    bool hasUnsavedInput() const;
    // Writes the "Общие" page and the note; false (and the reason shown) when the base refused.
    bool SaveDocumentProperties();

    // Who answers the editor's yes-or-no questions: true only for an explicit "Да" (tests answer
    // themselves).
    void setAsk(std::function<bool(const QString &question)> ask) { m_ask = std::move(ask); }
    // Who picks the file of a body (the file dialog unless set).
    void setFilePicker(std::function<QString(const QString &filter)> pick) { m_pickFile = std::move(pick); }
    // The page's parts, for tests and screenshots.
    QTabWidget *pages() const { return m_pages; }
    TRelationGrid *grid(RelationPage page) const;
    QLabel *messageLabel() const { return m_message; }
    QPushButton *okButton() const { return m_ok; }
    void setStatusChoice(int choice);
    int statusChoice() const;
    void setTitle(const QString &name);

    // The buttons of the relation pages, as a click gives them.
    void addFreeText(RelationPage page, bool cancelling = false);
    void removeCurrent(RelationPage page);
    void dropDocuments(RelationPage page, const QList<int> &ids);
    void loadBody();

Q_SIGNALS:
    // Something of the document was written: lists, cards and viewers show it again.
    void documentChanged(qint32 id);
    void cardRequested(qint32 id);
    // What the administrator must be told (also shown in the window).
    void notified(const QString &message);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    QWidget *generalPage();
    QWidget *relationPage(RelationPage page);
    void retranslate();
    void fill(const TDocProps &props);
    TDocProps collect() const;
    void reloadRelations(RelationPage page);
    bool report(const TEditOutcome &outcome);
    void showMessage(const QString &text, bool error);
    void applyRight();
    void applyStayOnTop();
    void accept();

    TDM &m_dm;
    TDocPropStore m_store;
    DataLanguage m_titles;
    qint32 m_id = 0;
    std::optional<TDocProps> m_loaded;
    std::function<bool(const QString &)> m_ask;
    std::function<QString(const QString &)> m_pickFile;

    QTabWidget *m_pages = nullptr;
    QPlainTextEdit *m_name = nullptr;
    QPlainTextEdit *m_nameRu = nullptr;
    QLineEdit *m_number = nullptr;
    QLineEdit *m_numberMu = nullptr;
    TNullDateEdit *m_dateVed = nullptr;
    TNullDateEdit *m_dateMu = nullptr;
    TNullDateEdit *m_dateActual = nullptr;
    TNullDateEdit *m_dateInput = nullptr;
    QButtonGroup *m_status = nullptr;
    QCheckBox *m_actual = nullptr;
    QCheckBox *m_special = nullptr;
    QLineEdit *m_fondNum = nullptr;
    QCheckBox *m_fondExists = nullptr;
    QButtonGroup *m_bodyKind = nullptr;
    QLineEdit *m_sortIndex = nullptr;
    QPlainTextEdit *m_note = nullptr;
    TRelationGrid *m_grids[3] = {nullptr, nullptr, nullptr};
    QPushButton *m_loadBody = nullptr;
    QPushButton *m_info = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QCheckBox *m_onTop = nullptr;
    QLabel *m_message = nullptr;
    // The labels and buttons whose texts follow the language.
    QList<std::pair<QObject *, const char *>> m_texts;
};
