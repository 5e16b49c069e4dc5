// RUNTIME_ checks after the object editor saved an object, the customer
// location editing it asks about, and the simple date and time macros of
// documents.
#include "model/objects/TY_QuarvoObject.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace {

bool SameCheckType(const QString& AType, const char* AName)
{
    return AType.compare(QLatin1String(AName), Qt::CaseInsensitive) == 0;
}

void ShowCheckWarning(const QString& AText)
{
    ShowMessageDlg(AText, GetResString(1635), mtWarning);
}

QString WarningWith(quint32 AMessage)
{
    return GetResString(5950) + QLatin1Char(' ') + GetResString(AMessage);
}

}  // namespace

// At most one warning appears per call: the first check that fails opens its dialog and returns
// true, and the later checks are not reached. False means there was nothing to report, which
// includes an object without a database.
bool TYClass_QuarvoObject::RUNTIME_SpecialWarningAfterEditAfterSave()
{
    const TYClass_Database* database = GetParentDatabase();
    if (!database) return false;
    const QString type = ObjectDescriptor();
    const bool vekt = SameCheckType(type, "KELDVEKT") && database->INFO_LocEditVEKT();
    const bool quso = SameCheckType(type, "OSKWERT") && database->INFO_LocEditQUSO();
    if (vekt || quso) {
        // The project id is tested before the number field, so a bad id hides a bad number until
        // the next call. The two types differ here only in the field that is checked.
        if (!GENDATA_CHECK_TK25PRJID(ProjectID())) {
            ShowCheckWarning(WarningWith(9117));
            return true;
        }
        if (!GENDATA_CHECK_VEKTARNUM(vekt ? QStringLiteral("VEKTSTM") : QStringLiteral("QUSOSTM"), true)) {
            ShowCheckWarning(WarningWith(9118));
            return true;
        }
    }
    if (SameCheckType(type, "PORVIK")) {
        const double deepest = std::max(TABLES_GetMaxTableDepth(QStringLiteral("PRVSCHGE")),
                                        TABLES_GetMaxTableDepth(QStringLiteral("PRVSCHS3")));
        bool ok = false;
        const double endDepth =
            TryStrToFloatPoint(GENDATA_GetFieldContent(QStringLiteral("ZCOORDE")).trimmed(), ok);
        // An end depth that is no number, or tables without a positive depth, cannot be judged and
        // pass. With tables down to 12.5 an end depth of 13 warns, while 12.5 itself does not.
        if (deepest > 0 && ok && endDepth > deepest) {
            ShowMessageDlgRes(1846, 1635, mtWarning);
            return true;
        }
    }
    return false;
}

bool TYClass_QuarvoObject::RUNTIME_LocEditMELTO() const
{
    const TYClass_Database* database = GetParentDatabase();
    if (!database || !database->INFO_LocEditMELTO()) return false;
    const QString type = ObjectDescriptor();
    return SameCheckType(type, "PORVIK") || SameCheckType(type, "KELDSEP3");
}

bool TYClass_QuarvoObject::RUNTIME_LocEditMELTO_SEP3() const
{
    // Narrower than RUNTIME_LocEditMELTO: whenever this is true that one is true as well, but
    // PORVIK passes only there.
    const TYClass_Database* database = GetParentDatabase();
    return database && database->INFO_LocEditMELTO() && SameCheckType(ObjectDescriptor(), "KELDSEP3");
}

void TYClass_QuarvoObject::RUNTIME_CalcSimpleMacros(const QString& AMacro, QString& AResult)
{
    // The calculated variables 11 (date) and 12 (time) in the platform's
    // day serial: days since 30 December 1899, the time as the fraction of a day.
    TLTO_CalculatedLocTypeVars vars;
    // Counted from that origin, 1 January 1900 is day 2.
    const qint64 day = QDate(1899, 12, 30).daysTo(QuarvoToday());
    vars.Insert(11, QString::number(day));
    // Milliseconds since midnight over those of a whole day: 18:00 is 64800000 / 86400000 = 0.75.
    vars.Insert(12, FloatToStrLocal(QTime::currentTime().msecsSinceStartOfDay() / 86400000.0));
    AResult = TRANSLATE_GeneralData(AMacro, 0, 0, &vars, QString());
}
