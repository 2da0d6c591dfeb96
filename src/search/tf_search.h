#pragma once

#include "searchoptions.h"
#include "searchstore.h"

#include <app/datalanguage.h>

#include <QDialog>

#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSettings;
class QWidget;
class TCheckTree;
class TNullDateEdit;
class TSearchTreeSource;

// The search window: title and text words with their modes, the search area, the registration
// number and dates, document types and publishers chosen in check-box trees, status, normative or
// special documents, the ministry registration and the exclusion of amending documents. It keeps
// named templates and the last search, refuses a search of nothing and gives the options of a
// search. Controls carry the names their stored values have. `titles` chooses the title language
// when none is stored.
class TF_Search : public QDialog
{
    Q_OBJECT

public:
    TF_Search(QSettings &store, TSearchTreeSource &trees, DataLanguage titles, QWidget *parent = nullptr);
    ~TF_Search() override;

    // Clears the conditions, offers the current list as an area when asked, presets the area and
    // shows the window modally. Accepted: the options, their description and whether the search
    // runs within the list shown.
    TExSearchResult RunSearchDialog(bool subSearchOffered, int area);
    // What RunSearchDialog does before showing (tests drive the window from here).
    void prepare(bool subSearchOffered, int area);
    // The text of a quick search that found nothing: the title box gets it at the next opening.
    void setPendingTitle(const QString &text) { m_pendingTitle = text; }
    TExSearchResult result() const { return m_result; }

    // "Поиск": refuses a search of nothing, keeps the last search and the histories, closes.
    bool find();
    void clearConditions();
    // The conditions the controls hold, and putting conditions into them.
    TExSearchOptions options() const;
    void setOptions(const TExSearchOptions &options);

    // Templates: save under the typed name (the description when none is typed), delete the
    // typed one, load a chosen one; "Предыдущий" loads the last search.
    bool saveTemplate();
    bool deleteTemplate();
    bool loadTemplate(const QString &name);
    bool restorePrevious();

    // Started from a CD, the text words cannot be searched.
    void setLocalDrive(bool local);
    // A base change: the trees are read again.
    void reloadTrees();
    bool extended() const { return m_extended; }
    void setExtended(bool extended);
    // Attribute controls are usable for areas 0, 1, 6 and the current list; other areas search words only.
    bool attributesEnabled() const;

    // How the window tells and asks the user (a message box unless replaced).
    std::function<void(const QString &)> showNotice;
    std::function<bool(const QString &)> confirm;
    // The description shown in the template box when a name is wanted.
    QString currentDescription() const;

    static constexpr int StandardWidth = 499;
    static constexpr int ExtendedWidth = 696;
    // A width of the form's design in the font the form has.
    int fontScaled(int width) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A text of the window: set now and again whenever the language changes.
    template<typename Object, typename Setter>
    void keepTranslated(Object *object, Setter setter, const char *source);
    void keepTranslated(std::function<void()> apply);
    void retranslate();
    void build();
    QWidget *buildWords();
    QWidget *buildAdoption();
    QWidget *buildTree(TCheckTree *tree, const char *label, const char *searchName);
    QWidget *buildExtended();
    void fillAreas(bool subSearchOffered);
    void areaChanged();
    void datePairChanged(QCheckBox *until, TNullDateEdit *to);
    void treeSearch(TCheckTree *tree, const QString &text);
    void reloadTemplates();
    void addToHistory(QComboBox *box);
    void tell(const QString &message);
    bool ask(const QString &question);

    TSearchStore m_store;
    TSearchTreeSource &m_trees;
    DataLanguage m_titles;
    std::vector<std::function<void()>> m_texts;
    bool m_local = true;
    bool m_extended = false;
    bool m_searched = false;
    TExSearchResult m_result;
    QString m_pendingTitle;

    QComboBox *m_name = nullptr;
    QComboBox *m_nameType = nullptr;
    QComboBox *m_text = nullptr;
    QComboBox *m_textType = nullptr;
    QRadioButton *m_langUkr = nullptr;
    QRadioButton *m_langRus = nullptr;
    QComboBox *m_area = nullptr;
    QCheckBox *m_changed = nullptr;
    QComboBox *m_number = nullptr;
    QCheckBox *m_onlyReg = nullptr;
    TNullDateEdit *m_from = nullptr;
    QCheckBox *m_until = nullptr;
    TNullDateEdit *m_to = nullptr;
    TCheckTree *m_docTypes = nullptr;
    TCheckTree *m_authors = nullptr;
    QLineEdit *m_docTypeSearch = nullptr;
    QLineEdit *m_authorSearch = nullptr;
    QList<QWidget *> m_attributes;
    QWidget *m_extendedPart = nullptr;
    QComboBox *m_template = nullptr;
    TNullDateEdit *m_muFrom = nullptr;
    QCheckBox *m_muUntil = nullptr;
    TNullDateEdit *m_muTo = nullptr;
    QComboBox *m_muNumber = nullptr;
    QButtonGroup *m_status = nullptr;
    QButtonGroup *m_type = nullptr;
    QPushButton *m_restore = nullptr;
    QPushButton *m_find = nullptr;
    QPushButton *m_extButton = nullptr;
};
