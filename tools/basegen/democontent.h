#ifndef TOVIRA_BASEGEN_DEMOCONTENT_H
#define TOVIRA_BASEGEN_DEMOCONTENT_H

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// Synthetic, reproducible content for demonstration and load-test bases.
// Every string produced here is limited to characters that Windows-1251 can
// store, because the base keeps its texts in WIN1251 columns.
namespace DemoContent {

enum class Family { Normative, Template, Consultation, ReferenceBook, CourtDecision };

struct Title
{
    QString uk;
    QString ru;
};

// A caption in both interface languages.
struct NamedItem
{
    QString uk;
    QString ru;
};

class Generator
{
public:
    explicit Generator(quint32 seed);

    // Fixed catalog vocabularies; the order is stable, so indexes may be stored.
    static QList<NamedItem> documentTypes();
    static QList<NamedItem> publishers();
    static QString publisherFullName(int index);
    static QList<NamedItem> regions();
    static QList<NamedItem> catalogTopics();
    static QList<NamedItem> catalogSubtopics(int topicIndex);
    static QList<NamedItem> templateGroups();
    static QList<NamedItem> consultationGroups();
    static QList<NamedItem> courtGroups();
    static QList<NamedItem> referenceGroups();
    static QList<NamedItem> telephoneGroups();

    Title documentTitle(Family family, const NamedItem &docType);
    QString documentNumber();

    struct Term
    {
        QString name;
        QString definition;
        QString source;
    };
    Term term();

    struct Telephone
    {
        QString name;
        QString address;
        QString tel;
        QString fax;
    };
    Telephone telephone();

    struct BodyOptions
    {
        int articles = 6;
        bool table = false;
        QStringList pictureFiles;
        QList<int> linkTargets;      // document ids written as <a href="ID">
        // The words of each link, naming the document it opens (citation()); a link without
        // words gets made-up ones.
        QStringList linkWords;
        bool catalogLink = false;    // adds one <a href="KVIR<catalogNode>">
        int catalogNode = 1295;
        // Heading captions (Ukrainian). Left empty, they are made up, which is
        // fine for demo bases; the builder passes the real ones when it has them.
        QString publisher;
        QString docType;
        QString number;
        QString date;                // as longDate() writes it
        bool noPublisher = false;    // a document of no publisher: its heading names none
    };

    // "12 березня 2021 р."
    static QString longDate(int day, int month, int year);
    // How a text cites a document of this type, date and number: "наказу від 12 березня 2021 р. № 45".
    static QString citation(int typeIndex, int day, int month, int year, const QString &number);

    // An HTML fragment without <html>/<head>: heading block, sections
    // (<a name="R1">), chapters (<a name="G1">) and articles (<a name="S1">).
    QString bodyFragment(const Title &title, const BodyOptions &options);
    // The same kind of content as a complete windows-1251 HTML page.
    QString storedPage(const Title &title, const BodyOptions &options);
    // A fragment led by a publisher-emblem header. The viewer drops everything
    // up to emblemAddressLength + emblemHeaderTailLength characters past the
    // start of the emblem address, and the last emblemTrailerLength characters.
    QString emblemHeaderFragment(const Title &title, const BodyOptions &options);
    QString plainText(const Title &title);

    static constexpr int emblemAddressLength = 44;
    static constexpr int emblemHeaderTailLength = 25;
    static constexpr int emblemTrailerLength = 30;

    QRandomGenerator &random();

private:
    void appendBody(QString &out, const Title &title, const BodyOptions &options);

    QRandomGenerator m_random;
};

} // namespace DemoContent

#endif // TOVIRA_BASEGEN_DEMOCONTENT_H
