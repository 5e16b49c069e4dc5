/*
 * Gives the import configuration its defaults, translates its date patterns, keeps a sorted text
 * index and takes over legacy settings. Each InitProperties runs the inherited one, then
 * InitItems, and sets a default only for an item reported as created, so values already present
 * are kept. The text index is filled unsorted, sorted once and then searched by bisection, so the
 * sort has to come between adding and finding. AssignDefinitions reads the legacy objects and
 * writes into the options and the two link lists of the job.
 */
#include "model/measurements/import/TYClass_YMesImport.h"

#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"

#include <QDateTime>

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_YMesImportDataSourceLDM)
QUARVO_ITEMS_IMPL(TYClass_YMesImportDataSourceLDM)
QUARVO_CLASS_IMPL(TYClass_YMesImportDataSource)
QUARVO_ITEMS_IMPL(TYClass_YMesImportDataSource)
QUARVO_CLASS_IMPL(TYClass_YMesImportOptionsValidation)
QUARVO_ITEMS_IMPL(TYClass_YMesImportOptionsValidation)
QUARVO_CLASS_IMPL(TYClass_YMesImportOptionsRecords)
QUARVO_ITEMS_IMPL(TYClass_YMesImportOptionsRecords)
QUARVO_CLASS_IMPL(TYClass_YMesImportOptions)
QUARVO_ITEMS_IMPL(TYClass_YMesImportOptions)
QUARVO_CLASS_IMPL(TYClass_StringSearchID)
QUARVO_ITEMS_IMPL(TYClass_StringSearchID)
QUARVO_CLASS_IMPL(TYClass_StringSearchIDs)
QUARVO_ITEMS_IMPL(TYClass_StringSearchIDs)
QUARVO_CLASS_IMPL(TYClass_MesImportParam)
QUARVO_ITEMS_IMPL(TYClass_MesImportParam)
QUARVO_CLASS_IMPL(TYClass_MesImportParams)
QUARVO_ITEMS_IMPL(TYClass_MesImportParams)
QUARVO_CLASS_IMPL(TYClass_MesImportInvid)
QUARVO_ITEMS_IMPL(TYClass_MesImportInvid)
QUARVO_CLASS_IMPL(TYClass_MesImportInvidlist)
QUARVO_ITEMS_IMPL(TYClass_MesImportInvidlist)
QUARVO_CLASS_IMPL(TYClass_MesImportInvids)
QUARVO_ITEMS_IMPL(TYClass_MesImportInvids)
QUARVO_CLASS_IMPL(TYClass_MesImportOptions)
QUARVO_ITEMS_IMPL(TYClass_MesImportOptions)
QUARVO_CLASS_IMPL(TYClass_MesImport)
QUARVO_ITEMS_IMPL(TYClass_MesImport)
QUARVO_CLASS_IMPL(TYClass_YMesImport)
QUARVO_ITEMS_IMPL(TYClass_YMesImport)

// ---- Date formats ----------------------------------------------------------------------------

QString YMesImportDefaultDateFormat(const QLocale& ALocale)
{
    // Only the separator comes from the locale, not the order of the parts: "dd.MM.yy" gives
    // "DD.MM.YYYY", but "M/d/yy" gives "DD/MM/YYYY" with the day first.
    const QString format = ALocale.dateFormat(QLocale::ShortFormat);
    QChar separator = QLatin1Char('/');
    for (const QChar c : format)
        if (c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-')) {
            separator = c;
            break;
        }
    return QStringLiteral("DD") + separator + QStringLiteral("MM") + separator + QStringLiteral("YYYY");
}

QString YMesImportDateFormatToQt(const QString& APattern)
{
    QString result;
    // Tells minutes from months while the pattern is read from left to right. In "DD.MM.YYYY
    // hh:mm" the first "MM" stays a month; "hh" sets the flag, ":" keeps it, and so "mm" becomes
    // minutes.
    bool afterHour = false;
    for (int i = 0; i < APattern.size(); ++i) {
        const QChar c = APattern.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A quoted text stays as it is, in Qt's quotes.
            const int end = APattern.indexOf(c, i + 1);
            // Without a closing quote the rest of the pattern counts as quoted text, and setting i
            // to the size then ends the loop.
            const QString text = APattern.mid(i + 1, end < 0 ? -1 : end - i - 1);
            // Qt writes an apostrophe inside quoted text as two, so "o'clock" in double quotes
            // becomes 'o''clock'.
            result += QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
                      QLatin1Char('\'');
            // i stops on the closing quote and the loop steps past it. The flag is left alone, so
            // in hh"h"mm the "mm" still means minutes.
            i = end < 0 ? int(APattern.size()) : end;
            continue;
        }
        switch (c.toUpper().unicode()) {
        case 'D': result += QLatin1Char('d'); break;
        case 'Y': result += QLatin1Char('y'); break;
        case 'H':
            result += QLatin1Char('h');
            afterHour = true;
            continue;
        case 'N': result += QLatin1Char('m'); break;
        case 'S': result += QLatin1Char('s'); break;
        // "m" right after an hour is minutes, as in the stored patterns.
        case 'M': result += afterHour ? QLatin1Char('m') : QLatin1Char('M'); continue;
        default:
            // Qt would read some bare letters as fields, such as "z" for milliseconds, so any
            // other letter is quoted: "T" becomes 'T'.
            if (c.isLetter())
                result += QLatin1Char('\'') + c + QLatin1Char('\'');
            else
                result += c;
            // Only a colon may stand between hour and minutes; after a space or a full stop an "M"
            // is a month again.
            if (c != QLatin1Char(':')) afterHour = false;
            continue;
        }
        afterHour = false;
    }
    return result;
}

// ---- Data source ----------------------------------------------------------------------------

void TYClass_YMesImportDataSourceLDM::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QStringList TYClass_YMesImportDataSourceLDM::GroupFields() const
{
    QStringList fields;
    const TYClass_StringList* list = GroupFieldList();
    for (int i = 0; i < list->Count(); ++i)
        fields << list->GetString(i);
    return fields;
}

void TYClass_YMesImportDataSource::InitProperties()
{
    inherited::InitProperties();
    const auto made = InitItems(QItems);
    // The numbers are the idents of the class's item list: 2 is FirstLineHeader, 3 is DateFormat.
    // The format is taken from the default locale at creation and then stays as a stored value.
    if (made.Created(2)) SetFirstLineHeader(true);
    if (made.Created(3)) SetDateFormat(YMesImportDefaultDateFormat());
}

// ---- Options ----------------------------------------------------------------------------------

void TYClass_YMesImportOptionsValidation::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(5)) {
        // The clock is read once, so that date and time belong together even around midnight.
        // Milliseconds are dropped.
        const QDateTime now = QDateTime::currentDateTime();
        double date = 0, time = 0;
        TryEncodeDate(now.date().year(), now.date().month(), now.date().day(), date);
        TryEncodeTime(now.time().hour(), now.time().minute(), now.time().second(), 0, time);
        SetAutoDate(ComposeDateTime(date, time));
    }
}

void TYClass_YMesImportOptionsRecords::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetAddRecords(true);
}

void TYClass_YMesImportOptions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YMesImportOptions::GetUserClassName() const
{
    return GetResString(2303);
}

// ---- Search index ------------------------------------------------------------------------------

void TYClass_StringSearchID::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_StringSearchIDs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_StringSearchIDs::AfterCreateOrLoad()
{
    // The lookups rely on the order, so loaded entries have to be sorted before the first search.
    inherited::AfterCreateOrLoad();
    SortEntries();
}

TYClass_StringSearchID* TYClass_StringSearchIDs::Entry(int Index) const
{
    // Null for an index out of range. FindIndex uses the result unchecked, which holds because its
    // bisection stays within 0 to Count() - 1.
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_StringSearchID>(At(Index)) : nullptr;
}

void TYClass_StringSearchIDs::AddStringID(const QString& ASearchString, qint32 AID)
{
    // Until SortEntries runs, lookups can miss: with "a", "c" and a newly added "b", the bisection
    // for "b" ends on "c" and answers -1.
    auto* e = AddClassToCollection<TYClass_StringSearchID>();
    e->SetSearchString(ASearchString);
    e->SetStringID(AID);
}

void TYClass_StringSearchIDs::SortEntries()
{
    // Taken out from the end and put back in order: linear in the moves, as
    // an index of every key of a large import needs.
    std::vector<QuarvoPtr<TY_Object>> entries;
    entries.reserve(size_t(Count()));
    while (Count() > 0)
        entries.push_back(AtDelete(Count() - 1));
    // Taking from the end turned the order round. Without this step the stable sort would put
    // equal texts in the reverse of the order they were added in, and FindIndex would return the
    // last one added instead of the first.
    std::reverse(entries.begin(), entries.end());
    std::stable_sort(
        entries.begin(), entries.end(), [](const QuarvoPtr<TY_Object>& A, const QuarvoPtr<TY_Object>& B) {
            return static_cast<TYClass_StringSearchID*>(A.get())->SearchString().compare(
                       static_cast<TYClass_StringSearchID*>(B.get())->SearchString(), Qt::CaseSensitive) < 0;
        });
    for (QuarvoPtr<TY_Object>& e : entries)
        Insert(std::move(e));
    SetSortIDsByOrder();
}

int TYClass_StringSearchIDs::FindIndex(const QString& ASearchString) const
{
    // Finds the first entry that is not less than the text. In "a", "b", "b", "c" the search for
    // "b" narrows high from 4 to 2 to 1, then low to 1, the first "b". An empty collection skips
    // the loop and gives -1.
    int low = 0, high = Count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (Entry(mid)->SearchString().compare(ASearchString, Qt::CaseSensitive) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low < Count() && Entry(low)->SearchString() == ASearchString ? low : -1;
}

qint32 TYClass_StringSearchIDs::FindStringID(const QString& ASearchString) const
{
    // -1 stands for "not found", so a caller can tell a hit from a miss only if no entry uses -1
    // as its ID.
    const int i = FindIndex(ASearchString);
    return i < 0 ? -1 : Entry(i)->StringID();
}

qint32 TYClass_StringSearchIDs::FindPrevID(const QString& ASearchString) const
{
    const int i = FindIndex(ASearchString);
    // Covers both a miss (-1) and the first entry (0), which has no predecessor. Among equal texts
    // the search stops at the first, so the predecessor always has a smaller text.
    return i <= 0 ? -1 : Entry(i - 1)->StringID();
}

qint32 TYClass_StringSearchIDs::FindNextID(const QString& ASearchString) const
{
    const int i = FindIndex(ASearchString);
    // With equal texts the next entry may carry the same text: for "b", "b", "c" the answer is the
    // ID of the second "b".
    return i < 0 || i + 1 >= Count() ? -1 : Entry(i + 1)->StringID();
}

// ---- Legacy configuration --------------------------------------------------------------------

void TYClass_MesImportParam::InitProperties()
{
    inherited::InitProperties();
    // Ident 3 is Factor; 1 is the neutral factor for a parameter that names none.
    if (InitItems(QItems).Created(3)) SetFactor(1);
}

void TYClass_MesImportParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MesImportInvid::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MesImportInvidlist::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MesImportInvids::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MesImportOptions::InitProperties()
{
    inherited::InitProperties();
    // Ident 5 is SearchDateTime, so a newly created legacy configuration leads AssignDefinitions
    // to search by sample date.
    if (InitItems(QItems).Created(5)) SetSearchDateTime(true);
}

void TYClass_MesImport::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- The job ---------------------------------------------------------------------------------

void TYClass_YMesImport::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YMesImport::GetUserClassName() const
{
    return GetResString(3219);
}

void TYClass_YMesImport::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"QUARVO-MESIMPORTCFG");
}

quint16 TYClass_YMesImport::MethodCaptionID() const
{
    switch (ImportMode) {
    case YMesImportMesData_Samples: return 6125;
    case YMesImportGenData_NewObjects: return 4143;
    case YMesImportGenData_UpdateObjects: return 4034;
    // Also covers a job whose mode is still undefined.
    default: return 7125;
    }
}

void TYClass_YMesImport::AssignDefinitions(const TYClass_MesImport* AImport)
{
    // Without a legacy configuration the job keeps all its settings.
    if (!AImport) return;
    const TYClass_MesImportOptions* legacy = AImport->MesImportOptions();
    TYClass_YMesImportOptionsRecords* records = Options()->Records();
    // New records are left out only when the legacy job both updates and ignores. With DoUpdate
    // off, RecordHandlingIgnore has no effect and records are added.
    records->SetAddRecords(!legacy->DoUpdate() || !legacy->RecordHandlingIgnore());
    records->SetUpdateRecords(legacy->DoUpdate());
    // The legacy SearchSmpName flag is not read: the sample name is used whenever the search by
    // date is off.
    records->SetSearchBy(legacy->SearchDateTime() ? ymirsb_SmpDate : ymirsb_SmpName);
    // The type is set even when updating is off. The default takes in IV_upExistIgnore and
    // IV_upNewIgnore.
    switch (legacy->RecordHandlingType()) {
    case IV_upExistChange:
    case IV_upImportParams: records->SetUpdateType(ymirup_Replace); break;
    case IV_upExistComplete: records->SetUpdateType(ymirup_Extend); break;
    default: records->SetUpdateType(ymirup_Ignore); break;
    }
    const TYClass_MesImportParams* params = AImport->MesImportParams();
    // The target field goes first and the source field second, the reverse of their order in the
    // legacy item. This method does not clear the links already in the job before adding.
    for (int i = 0; i < params->Count(); ++i)
        if (const auto* p = QuarvoCast<TYClass_MesImportParam>(params->At(i)))
            ParameterLink()->AddLink(p->DestField(), p->SourceField(), FloatToStrGeneralPoint(p->Factor()));
    // Here too the target comes first: the measuring point's ID, then the source value that stands
    // for it. PrepareAddedLinks follows the loop because it works on the links just added.
    const TYClass_MesImportInvidlist* invids = AImport->MesImportInvids()->MesImportInvidList();
    for (int i = 0; i < invids->Count(); ++i)
        if (const auto* v = QuarvoCast<TYClass_MesImportInvid>(invids->At(i)))
            MesPointLink()->AddLink(v->InvId(), v->Value());
    // Without this the links know no measuring point and GetINVID answers
    // empty for every source row.
    MesPointLink()->PrepareAddedLinks(AImport->MesImportInvids()->SourceField());
}
