/*
 * Repeats the choice of a description and the attempt to open it until a base opens, the choice is
 * cancelled or no other base is available. ActiveDataBase carries the state between rounds: it
 * seeds the path and is emptied after a failed round. The latest failure stays in m_error for the
 * callback and the caller.
 */
#include "baseopener.h"

#include <core/errorlog.h>
#include <data/tdm.h>
#include <location/basedescription.h>
#include <location/baseselection.h>
#include <settings/settings.h>
#include <update/blockapplier.h>

#include <QDir>

BaseOpener::BaseOpener(TDM &dm, TSettings &settings, TBaseSelection &selection, const QString &descriptionFolder)
    : m_dm(dm)
    , m_settings(settings)
    , m_selection(selection)
    , m_folder(descriptionFolder)
{
}

BaseOpener::Outcome BaseOpener::open()
{
    const auto stopping = [this] { return stopRequested && stopRequested(); };
    for (;;) {
        // Checked at the head of each round, so a stop requested while reportFailure shows its
        // message ends the loop before another choice appears.
        if (stopping()) {
            return Outcome::Cancelled;
        }
        QString path = m_settings.ActiveDataBase;
        if (!m_selection.SelectBase(m_folder, m_settings.ActiveDataBase.isEmpty(), path)) {
            // A refused choice counts as a failure only when the folder holds no descriptions;
            // m_error is then just the folder, which the caller words into its message.
            m_noDescriptions = TXMLBASEINFOType::scan(m_folder, false).isEmpty();
            if (m_noDescriptions) {
                m_error = QDir::toNativeSeparators(m_folder);
                return Outcome::Failed;
            }
            return Outcome::Cancelled;
        }
        const TBaseSelection::OpenResult opened = m_selection.OpenBaseDescription(path);
        if (opened == TBaseSelection::OpenResult::Cancelled) {
            return Outcome::Cancelled;
        }
        if (opened == TBaseSelection::OpenResult::Ready) {
            try {
                Update::settleInterruptedWrites(m_dm);
                m_dm.OpenDatabases();
                // Stored only once OpenDatabases has returned, so a base that throws is never
                // remembered as the working one.
                m_settings.ActiveDataBase = path;
                m_settings.SaveSettings();
                return Outcome::Opened;
            } catch (const UserDatabaseError &) {
                // Leaves the loop without clearing ActiveDataBase: the chosen base is not to
                // blame.
                throw;
            } catch (const UnusableBaseError &e) {
                m_error = QStringLiteral("%1\n\n%2").arg(QDir::toNativeSeparators(path), e.userText());
            } catch (const std::exception &e) {
                m_error = QStringLiteral("%1\n\n%2").arg(QDir::toNativeSeparators(path), QString::fromUtf8(e.what()));
            }
        } else {
            m_error = QStringLiteral("%1\n\n%2").arg(QDir::toNativeSeparators(path), m_selection.lastError());
        }
        m_settings.ActiveDataBase.clear();
        m_settings.SaveSettings();
        if (!m_selection.changeBaseAvailable()) {
            return Outcome::Failed;
        }
        if (reportFailure) {
            reportFailure(m_error);
        }
    }
}
