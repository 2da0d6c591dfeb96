#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The language of the interface texts. The sources hold the Russian texts; any other language is a
// translation built from translations/tovira_<code>.ts and embedded as ":/i18n/tovira_<code>.qm".
// The stored "Language" numbers the languages: 0 Russian, 1 Ukrainian, then any further
// translation in the order of its code. Installing a translation sends QEvent::LanguageChange to
// every widget, so open windows retranslate themselves. Qt's own texts (the print dialog, the
// buttons of its dialogs) follow the same language, from Qt's translations of the system
// ("qtbase_<code>.qm"), Russian ones too; the main window's title over a maximised document
// window gets no second pair of brackets ("Tovira [База] - [1 из 18] Список").
class TInterfaceLanguage
{
public:
    TInterfaceLanguage();
    ~TInterfaceLanguage();
    TInterfaceLanguage(const TInterfaceLanguage &) = delete;
    TInterfaceLanguage &operator=(const TInterfaceLanguage &) = delete;

    // The codes of the languages there are, by stored number ("ru", "uk", ...).
    static QStringList codes();
    // The highest stored number a language has.
    static int lastLanguage();

    // Installs the translation of a stored number in place of the current one (Russian needs
    // none); open windows have retranslated themselves when it returns. False for a number
    // without a translation: the Russian texts are then shown.
    bool setLanguage(int language);
    int language() const { return m_language; }

private:
    // Qt's texts in the language of the code; Qt's English ones when it has none in that language.
    void installQtTexts(const QString &code);

    std::unique_ptr<QTranslator> m_qtTranslator;
    std::unique_ptr<QTranslator> m_translator;
    // The title Qt gives the main window over a maximised document window, worded our way.
    std::unique_ptr<QTranslator> m_titleWording;
    int m_language = 0;
};
