#include "interfacelanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString s_folder = QStringLiteral(":/i18n");
const QString s_prefix = QStringLiteral("tovira_");
const QString s_suffix = QStringLiteral(".qm");

// Over a maximised document window Qt titles the main window "%1 - [%2]". The main window's own
// title ends in the base's name in brackets and a list's caption starts with its row in brackets
// ("[1 из 18] ..."): the document window's caption stands there without a second pair.
class DocumentTitleWording : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QMdiSubWindow") != 0) {
            return QString();
        }
        if (qstrcmp(sourceText, "%1 - [%2]") == 0) {
            return QStringLiteral("%1 - %2");
        }
        if (qstrcmp(sourceText, "- [%1]") == 0) {
            return QStringLiteral("- %1");
        }
        return QString();
    }
};

} // namespace

TInterfaceLanguage::TInterfaceLanguage()
    : m_titleWording(std::make_unique<DocumentTitleWording>())
{
    installQtTexts(QStringLiteral("ru"));
    QCoreApplication::installTranslator(m_titleWording.get());
}

// The windows still open go back to the Russian texts.
TInterfaceLanguage::~TInterfaceLanguage()
{
    if (QCoreApplication::instance()) {
        setLanguage(0);
        if (m_qtTranslator) {
            QCoreApplication::removeTranslator(m_qtTranslator.get());
        }
        QCoreApplication::removeTranslator(m_titleWording.get());
    }
}

void TInterfaceLanguage::installQtTexts(const QString &code)
{
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator.get());
        m_qtTranslator.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_qtTranslator = std::move(translator);
        QCoreApplication::installTranslator(m_qtTranslator.get());
    }
}

QStringList TInterfaceLanguage::codes()
{
    // The numbers of Russian and Ukrainian are stored in settings files already: they stay first.
    QStringList codes = {QStringLiteral("ru"), QStringLiteral("uk")};
    const QStringList files = QDir(s_folder).entryList({s_prefix + QLatin1Char('*') + s_suffix}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString code = file.mid(s_prefix.size(), file.size() - s_prefix.size() - s_suffix.size());
        if (!codes.contains(code)) {
            codes << code;
        }
    }
    return codes;
}

int TInterfaceLanguage::lastLanguage()
{
    return int(codes().size()) - 1;
}

bool TInterfaceLanguage::setLanguage(int language)
{
    if (language == m_language && (language == 0 || m_translator)) {
        return true;
    }
    const QStringList known = codes();
    std::unique_ptr<QTranslator> translator;
    if (language > 0 && language < known.size()) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(s_folder + QLatin1Char('/') + s_prefix + known.at(language) + s_suffix)) {
            translator.reset();
        }
    }
    // One translation at a time.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    const bool found = language == 0 || translator;
    // Qt's texts first: the program's own, installed after them, are looked up before them.
    installQtTexts(found ? known.at(language) : known.at(0));
    if (translator) {
        QCoreApplication::installTranslator(translator.get());
        m_translator = std::move(translator);
    }
    // Looked up first, before Qt's own wording of the same text.
    QCoreApplication::removeTranslator(m_titleWording.get());
    QCoreApplication::installTranslator(m_titleWording.get());
    // The application posts the change to its windows; they take it now, so that every open
    // window shows the new language once this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    m_language = found ? language : 0;
    return found;
}
