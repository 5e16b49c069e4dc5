// The project manager of a database as the user sees it: the node texts and
// the list view of its projects, new project IDs, and the checks of a new
// project's values before anything is written.
#include "data/database/TYClass_Database.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_Resources.h"
#include "core/TY_ViewHandlers.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Patterns.h"

namespace {

// Gives a database's projects their display texts, fills a list view with them, makes new project
// IDs and checks the values of a new project. The display settings are read from the registry
// under the database's name, so two databases can show their projects differently. The rows come
// from the list that GetProjectList keeps, already filtered by the user's rights. For a new
// project the ID is settled first, then the kind of project table, then name and author, and after
// that the parameters are filled; nothing here writes them to the database.
constexpr int kPrjManIDLength = 6;
// The digits of a generated ID: base 35, so "Z" is never one of them.
constexpr char kPrjManIDDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXY";
// sizeof counts the closing null of the literal, hence the minus one: 10 digits and the 25 letters
// A to Y give 35.
constexpr qint64 kPrjManIDBase = sizeof(kPrjManIDDigits) - 1;
// Has the same six characters as a generated ID. Each call that falls back returns this same text,
// so two such calls do not give different IDs.
const QString kPrjManIDFallback = QStringLiteral("030164");

// The day of the time as the program's date number (PRJ_DATE keeps days
// only); 0 when it cannot be one.
double PrjManDateValue(const QDateTime& Time)
{
    double date = 0;
    const QDate d = Time.date();
    return TryEncodeDate(d.year(), d.month(), d.day(), date) ? date : 0;
}

}  // namespace

qint32 TYClass_Database::PRJMAN_GetCaption() const
{
    // A database without a stored value reads as 1, and a stored code outside the listed ones,
    // such as 3, becomes 1 as well. A new code must be added to the switch or it is dropped here.
    const qint32 code =
        RegReadInteger(QStringLiteral("Database"), DatabaseName(), QStringLiteral("ProjectListVisual"), 1);
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 6: return code;
    default: return 1;
    }
}

QString TYClass_Database::PRJMAN_GetWhere() const
{
    return RegReadString(QStringLiteral("Database"), DatabaseName(), QStringLiteral("ProjectListWhere"),
                         QString());
}

QString TYClass_Database::PRJMAN_GetVisDef() const
{
    return RegReadString(QStringLiteral("Database"), DatabaseName(), QStringLiteral("VisualDefinition"),
                         QString());
}

QString TYClass_Database::PRJMAN_GetYOMNodeText(const TYClass_ProjectParams& Params) const
{
    // Both settings are read again for each node, so a changed setting shows at the next fill
    // without the project list being read anew.
    return QuarvoProjectNodeText(Params, PRJMAN_GetVisDef(), PRJMAN_GetCaption());
}

void TYClass_Database::PRJMAN_FillProjectListView(TYE_CustomListViewHandler& Handler)
{
    // Fetched before BeginUpdate: if reading the list throws, no update has been started that
    // would have to be ended.
    TYClass_ProjectList* list = GetProjectList();
    Handler.BeginUpdate();
    try {
        for (int i = 0; i < list->Count(); ++i) {
            TYClass_ProjectParams* params = list->ProjectParams(i);
            // The item is given a pointer to the cached list's own entry, not to a copy made here.
            // ForgetProjectList destroys that list, so the view must not use its items' pointers
            // after it.
            TQuarvoViewNode item = Handler.Add(params, -1, -1, QString(), PRJMAN_GetYOMNodeText(*params));
            Handler.AddSubItems(item, {params->PrjID()});
        }
    } catch (...) {
        Handler.EndUpdate();
        throw;
    }
    Handler.EndUpdate();
}

bool TYClass_Database::GetHasZARVIEProjectManager()
{
    // A closed database answers false without storing it, so the question is asked afresh once the
    // database is open.
    if (!IsOpen()) return false;
    if (!FHasZARVIEProjectManager) {
        bool extended = false;
        if (SystemTableExists(QStringLiteral("PRJMGR"))) {
            QuarvoPtr<TYClass_TableStructure> columns = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
            FYDODatabase->CreateTabStructureFromTable(SQL_GetTableName(QStringLiteral("PRJMGR")),
                                                      columns.get());
            extended = columns->FieldDefs()->HasExtendPrMgr_ZarviE();
        }
        // Stored after the structure was read without an exception; a failed read leaves the value
        // unset and the next call tries again. A plain false is kept too, so a missing table is
        // not looked up on each call.
        FHasZARVIEProjectManager = extended;
    }
    return *FHasZARVIEProjectManager;
}

QDateTime TYClass_Database::ProjectClockNow() const
{
    return FProjectClock ? FProjectClock() : QDateTime::currentDateTime();
}

QString TYClass_Database::PRJMAN_GeneratePrjID() const
{
    // Stays -1 when the clock throws or gives an invalid time, which leads to the same fallback as
    // a time before 2005.
    qint64 seconds = -1;
    try {
        const QDateTime now = ProjectClockNow();
        if (now.isValid()) seconds = QDateTime(QDate(2005, 1, 1), QTime(0, 0)).secsTo(now.toLocalTime());
    } catch (...) {
        QuarvoLogCaught(u"PRJMAN_GeneratePrjID: the clock");
        // A clock that fails gives the fixed ID, as one before 2005 does.
    }
    if (seconds < 0) return kPrjManIDFallback;

    QString id;
    do {
        // The lowest digit comes first. 36 seconds give 36 % 35 = 1, then 36 / 35 = 1, so "11",
        // which is filled up to "110000".
        id += QLatin1Char(kPrjManIDDigits[seconds % kPrjManIDBase]);
        seconds /= kPrjManIDBase;
    } while (seconds > 0 && id.size() < kPrjManIDLength);
    // The zeros go on the right, where the high digits stand, so filling up does not change the
    // number the ID spells.
    return id.leftJustified(kPrjManIDLength, QLatin1Char('0'));
}

bool TYClass_Database::PRJMAN_PrepareProjectParams(TYClass_ProjectParams& Params, const QString& ProjectID,
                                                   QString& ErrorText, const QString& LTPCode,
                                                   const QString& ContractorCode, const QString& ClientCode,
                                                   const QString& PositionCode, const QString& Client,
                                                   const QString& Title, const QString& Report,
                                                   const QString& Alias, const QString& Author,
                                                   const QString& Name)
{
    ErrorText.clear();
    try {
        const QString id = ProjectID.isEmpty() ? PRJMAN_GeneratePrjID() : ProjectID;
        // Refused before the database is asked anything: the ID goes into
        // rights, object keys and file names in this form.
        if (!IsValidQuarvoProjectID(id)) {
            ErrorText = GetResString(2005);
            return false;
        }
        // Asked before the name check because the text for a missing name depends on the kind of
        // table.
        const bool extended = GetHasZARVIEProjectManager();
        if (Name.trimmed().isEmpty()) {
            ErrorText = GetResString(extended ? 5296 : 2007);
            return false;
        }
        if (Author.trimmed().isEmpty()) {
            ErrorText = GetResString(2008);
            return false;
        }
        // Reached after all checks have passed, so a refused ID, name or author leaves Params as
        // it was. Name and author are stored as given; the trimming above serves the test for
        // blanks.
        Params.SetPrjID(id);
        Params.SetPrjName(Name);
        Params.SetPrjAuthor(Author);
        Params.SetPrjAlias(Alias);
        Params.SetPrjOptions(0);
        Params.SetPrjCreateDate(PrjManDateValue(ProjectClockNow()));
        Params.SetPrjDatabaseName(DatabaseName());
        Params.SetPrjGUID(CreateGUIDString());
        TYClass_StringList* enhanced = Params.EnhancedProjectParams();
        // Emptied even for a plain project table, so that a Params object used before does not
        // carry its old extended values along.
        enhanced->FreeAll();
        // The strings are added without names and are told apart by position alone. The sequence
        // starts with Report and ends with LTPCode, which is not the order of this method's
        // arguments.
        if (extended)
            for (const QString& value :
                 {Report, Title, Client, PositionCode, ClientCode, ContractorCode, LTPCode})
                enhanced->AddString(value);
        return true;
    } catch (...) {
        ErrorText = GetQuarvoErrorTextSingleLine(std::current_exception());
        return false;
    }
}
