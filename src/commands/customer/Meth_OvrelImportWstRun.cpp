/*
 * Reads water levels from a text file and stores them as measurements of their measuring points.
 * WaterLevelParser turns lines into sorted readings and a list of refused lines;
 * OVREL_RunImportWst cuts the readings into runs of equal MNR and hands them to TWstGroupImport,
 * which finds the point, writes its readings in one unit of work and reports on them. During
 * writing, PlausibilityChecker holds the point's readings by time key and compares new levels with
 * their neighbours. The sort must come before the grouping, because scattered lines of one point
 * would be handled as several groups.
 */
#include "commands/customer/Meth_OvrelImportWstRun.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/TPTO_Protokoll.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/access/TY_DBData_Measurements.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

namespace {

constexpr quint32 WstCaptionResID = 7123;
constexpr quint32 WstRecordOfResID = 3293;
constexpr quint32 WstMissingTypeResID = 5171;
constexpr quint32 WstPointResID = 6681;
constexpr quint32 WstPointUnknownResID = 7588;
constexpr quint32 WstNewResID = 8926;
constexpr quint32 WstNotImportedResID = 8925;
constexpr quint32 WstUpdatedResID = 8927;
constexpr quint32 WstProtocolFromResID = 7937;
constexpr quint32 WstImportFileResID = 7584;
constexpr quint32 WstOptionsResID = 2253;
constexpr quint32 WstReplaceResID = 8992;
constexpr quint32 WstStartedResID = 7938;
constexpr quint32 WstFinishedResID = 7939;

const QString WstDataType = QStringLiteral("WST");

// Empty text is refused here, so callers that allow an empty field must test for it before
// calling.
bool WstIntField(const QString& Text, qint32& Value)
{
    return !Text.isEmpty() && TryIntText(QStringView(Text), Value);
}

// Hundredths (or tenths) as the decimal text a record keeps.
QString WstScaled(qint32 Value, int Decimals)
{
    // 1234 with two decimals gives "12.34", 105 with one gives "10.5". QString::number writes a
    // decimal point whatever the locale, which WstNumber relies on when it reads the text back.
    return QString::number(double(Value) / std::pow(10.0, Decimals), 'f', Decimals);
}

bool WstDateExists(const QString& DMY)
{
    // The calendar is checked, not just the form: "31.02.2020" has the right length but is
    // refused.
    return DMY.size() == 10 && QDate::fromString(DMY, QStringLiteral("dd.MM.yyyy")).isValid();
}

bool WstTimeValid(const QString& Time)
{
    // An empty time is allowed and means a reading without a time of day.
    return Time.isEmpty() || QTime::fromString(Time, QStringLiteral("hh:mm")).isValid();
}

QString WstRefusedLine(const QString& Reason, const QString& Line)
{
    return QStringLiteral("Zeile nicht eingelesen (") + Reason + QStringLiteral("): ") + Line;
}

// The fields of one line, or the reason it holds no reading; an empty
// reason with no reading means the line is no reading at all.
bool WstParseLine(const QString& Line, bool SEN, TWaterLevelReading& Reading, QString& Reason)
{
    QString text = Line;
    // One left-to-right pass, so that three blanks leave an empty field.
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    // Positions carry the meaning, so empty fields must survive the split. "4711 01022020   1234"
    // has three blanks before the depth; they shrink to two, and the time field comes out empty
    // while the depth stays at index 3.
    QStringList fields = text.split(QLatin1Char(' '));
    for (QString& f : fields)
        f = f.trimmed();
    qint32 mnr = 0;
    if (!WstIntField(fields.value(0), mnr)) {
        Reason = QStringLiteral("keine MNR");
        return false;
    }
    // The plain form needs MNR, date, time and depth, and may add a temperature. The SEN form
    // needs a fifth field, the level. This test must stand before the fields are read by index.
    if (fields.size() <= 3 || (SEN && fields.size() < 5)) {
        Reason = QStringLiteral("zu wenige Felder");
        return false;
    }
    // Starts from an empty reading, so fields the line does not give stay empty whatever the
    // caller passed in.
    Reading = TWaterLevelReading();
    Reading.MNR = mnr;
    // The SEN form has date and time already in the stored form and gives both depth and level.
    // The plain form has no level; TWstGroupImport works it out later if it can.
    if (SEN) {
        Reading.SMPDATE = fields[1];
        Reading.SMPTIME = fields[2];
        qint32 depth = 0, level = 0;
        if (!WstIntField(fields[3], depth) || !WstIntField(fields[4], level)) {
            Reason = QStringLiteral("Wert ist keine Zahl");
            return false;
        }
        Reading.WASSPROK = WstScaled(depth, 2);
        Reading.WASSPNHN = WstScaled(level, 2);
    } else {
        const QString& date = fields[1];
        const QString& time = fields[2];
        qint32 digits = 0;
        // The conversion serves as a test for digits and its value is not used. "01022020" then
        // becomes "01.02.2020"; whether that day exists is checked at the end for both forms.
        if (date.size() != 8 || !WstIntField(date, digits)) {
            Reason = QStringLiteral("Datum ungültig");
            return false;
        }
        Reading.SMPDATE =
            date.mid(0, 2) + QLatin1Char('.') + date.mid(2, 2) + QLatin1Char('.') + date.mid(4, 4);
        if (!time.isEmpty()) {
            // "0830" becomes "08:30". A value such as "2460" passes this test and is refused as a
            // time further down.
            if (time.size() != 4 || !WstIntField(time, digits)) {
                Reason = QStringLiteral("Uhrzeit ungültig");
                return false;
            }
            Reading.SMPTIME = time.left(2) + QLatin1Char(':') + time.mid(2, 2);
        }
        qint32 depth = 0;
        // An empty depth is no error: the reading is kept without one.
        if (!fields[3].isEmpty()) {
            if (!WstIntField(fields[3], depth)) {
                Reason = QStringLiteral("Wert ist keine Zahl");
                return false;
            }
            Reading.WASSPROK = WstScaled(depth, 2);
        }
        qint32 temperature = 0;
        if (fields.size() > 4 && !fields[4].isEmpty()) {
            if (!WstIntField(fields[4], temperature)) {
                Reason = QStringLiteral("Wert ist keine Zahl");
                return false;
            }
            // A temperature of 0 is left empty, the same as one that was not given; 105 is stored
            // as "10.5".
            if (temperature != 0) Reading.TW = WstScaled(temperature, 1);
        }
    }
    if (!WstDateExists(Reading.SMPDATE)) {
        Reason = QStringLiteral("Datum ungültig");
        return false;
    }
    if (!WstTimeValid(Reading.SMPTIME)) {
        Reason = QStringLiteral("Uhrzeit ungültig");
        return false;
    }
    return true;
}

// Returns 0 together with Ok false when the text is no number. Callers for which 0 means "not
// given" can leave the flag unread.
double WstNumber(const QString& Text, bool& Ok)
{
    double v = QLocale::c().toDouble(Text.trimmed(), &Ok);
    return Ok ? v : 0;
}

}  // namespace

// ---- WaterLevelParser ----------------------------------------------------------------------------

TWaterLevelFile WaterLevelParser::ParseLines(QStringList Lines)
{
    TWaterLevelFile file;
    // The first line decides the form of the whole file. It is removed before the sort, which
    // would otherwise move it in among the readings.
    file.SENFormat = !Lines.isEmpty() && Lines.first().startsWith(QLatin1String("SEN"));
    if (file.SENFormat) Lines.removeFirst();
    // Brings the lines of one MNR together for the grouping in OVREL_RunImportWst. The order is by
    // text, not by time: in the plain form "01022020" sorts before "02012020". The checker
    // therefore orders by its own key. Being stable, the sort keeps lines that differ only in case
    // in file order.
    std::stable_sort(Lines.begin(), Lines.end(), [](const QString& A, const QString& B) {
        return A.compare(B, Qt::CaseInsensitive) < 0;
    });
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        const QString& line = Lines[i];
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        // After the sort a repeated line without letters stands directly behind its twin, so one
        // look back drops it. It is neither refused nor counted.
        if (i > 0 && line == Lines[i - 1]) continue;
        TWaterLevelReading reading;
        QString reason;
        if (WstParseLine(line, file.SENFormat, reading, reason))
            file.Readings.append(reading);
        else if (!line.trimmed().isEmpty())
            file.Refused.append(WstRefusedLine(reason, line));
    }
    return file;
}

TWaterLevelFile WaterLevelParser::ParseFile(const QString& FileName)
{
    // A file with another ending gives an empty result, not an error. The ending is compared
    // without regard to case.
    if (QFileInfo(FileName).suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) != 0) return {};
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EQuarvoError::CreateStr(QStringLiteral("The file \"%1\" cannot be read: %2")
                                          .arg(QFileInfo(FileName).fileName(), f.errorString()));
    const QByteArray bytes = f.readAll();
    // The loggers write Latin-1; a file that is valid UTF-8 is read as such.
    QString text = QString::fromUtf8(bytes);
    // fromUtf8 puts the replacement character where bytes are not valid UTF-8; finding one means
    // the bytes are decoded again as Latin-1.
    if (text.contains(QChar::ReplacementCharacter)) text = QString::fromLatin1(bytes);
    // The pair must go first. Replacing single carriage returns first would turn one Windows line
    // end into two line feeds and so add empty lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A line feed at the end of the file leaves one empty piece after the split, which is no line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return ParseLines(lines);
}

QString WaterLevelParser::Key(const QString& SMPDATE, const QString& SMPTIME)
{
    return DMYToYMDTimeStr(SMPDATE, SMPTIME);
}

// ---- PlausibilityChecker -------------------------------------------------------------------------

bool WaterLevelWithinTolerance(double Level, double NeighbourLevel, const QDate& Date,
                               const QDate& NeighbourDate, double Tolerance)
{
    // The allowed difference grows with the days between the readings, but does not fall below one
    // day's worth. With a tolerance of 0.10, readings on the same or the next day may differ by
    // 0.10, and readings five days apart by 0.50. The order of the two dates does not matter.
    const qint64 days = std::llabs(Date.daysTo(NeighbourDate));
    const double allowed = days < 2 ? Tolerance : double(days) * Tolerance;
    // The levels are hundredths: a margin far below that keeps a difference
    // equal to the allowed one from failing through binary rounding.
    return std::fabs(Level - NeighbourLevel) <= allowed + 1e-9;
}

PlausibilityChecker::PlausibilityChecker(double Tolerance, TLoadLevel LoadLevel)
    : FTolerance(Tolerance), FLoadLevel(std::move(LoadLevel))
{
}

void PlausibilityChecker::AddExisting(const QString& Key, const TReading& Reading)
{
    // emplace does not overwrite, so of two stored readings with the same key the first one added
    // is kept.
    FReadings.emplace(Key, Reading);
}

const PlausibilityChecker::TReading* PlausibilityChecker::Find(const QString& Key) const
{
    const auto it = FReadings.find(Key);
    // The pointer leads into the checker's own store. It is null for an unknown key, which the
    // import takes as "new reading".
    return it == FReadings.end() ? nullptr : &it->second;
}

void PlausibilityChecker::SetLevel(const QString& Key, const QString& WASSPNHN)
{
    const auto it = FReadings.find(Key);
    // An unknown key is ignored; this changes an entry but does not add one.
    if (it != FReadings.end()) it->second.WASSPNHN = WASSPNHN;
}

// Compares a reading with the entries directly before and after it in key order, as far as they
// are known at this moment: stored readings and those of this file checked earlier. A reading that
// arrives later between two others is compared with both when its own turn comes.
PlausibilityChecker::TResult PlausibilityChecker::Check(const QString& Key, const TReading& Reading,
                                                        const QString& Prefix)
{
    TResult result;
    // Written as a negation so that zero, negative and NaN tolerances all mean that no comparison
    // is made.
    if (!(FTolerance > 0)) return result;
    auto self = FReadings.find(Key);
    // A new reading is entered at its place in time, which gives it neighbours and makes it a
    // neighbour for later ones. An existing entry stays as it is; the values compared come from
    // the Reading argument, not from the entry.
    if (self == FReadings.end()) self = FReadings.emplace(Key, Reading).first;
    bool ok = false;
    const double level = WstNumber(Reading.WASSPNHN, ok);
    // A reading without a level has nothing to be compared by: not marked.
    if (!ok) return result;
    const QDate date = QDate::fromString(Reading.SMPDATE, QStringLiteral("dd.MM.yyyy"));
    bool failed = false;
    const auto compare = [&](TReading& Neighbour) {
        // A stored neighbour (SMPID over 0) may have been entered without its level. It is fetched
        // now and kept in the entry, so a level once found is not fetched again.
        if (Neighbour.WASSPNHN.isEmpty() && Neighbour.SMPID > 0 && FLoadLevel)
            Neighbour.WASSPNHN = FLoadLevel(Neighbour.SMPID);
        bool neighbourOk = false;
        const double other = WstNumber(Neighbour.WASSPNHN, neighbourOk);
        // A neighbour without a usable level is neither counted as compared nor held against the
        // reading.
        if (!neighbourOk) return;
        ++result.Compared;
        const QDate otherDate = QDate::fromString(Neighbour.SMPDATE, QStringLiteral("dd.MM.yyyy"));
        if (WaterLevelWithinTolerance(level, other, date, otherDate, FTolerance)) return;
        failed = true;
        result.Lines.append(Prefix + QStringLiteral("  Importwert: ") + Reading.WASSPNHN +
                            QStringLiteral(" / Differenz: ") +
                            QLocale().toString(std::fabs(level - other), 'f', 2) + QStringLiteral(" / zum ") +
                            Neighbour.SMPDATE);
    };
    // The first entry has no predecessor and the last no successor. Stepping beyond either end
    // would be undefined, hence the two tests.
    if (self != FReadings.begin()) compare(std::prev(self)->second);
    if (const auto next = std::next(self); next != FReadings.end()) compare(next->second);
    // One failed neighbour is enough to deny the mark. If there was no neighbour to compare with,
    // nothing failed and the reading counts as plausible.
    result.Plausible = !failed;
    return result;
}

// ---- The run ---------------------------------------------------------------------------------------

namespace {

// What the import needs to know of a measuring point: the ID its readings are stored under, the
// tolerance for the check and the height from which depths are subtracted.
struct TWstFilter {
    QString INVID;
    double Tolerance = 0;
    double ReferenceHeight = 0;
};

// Column positions in the table being written, looked up once for a group so that the loop can set
// values by index.
struct TWstFields {
    int INVID = -1, INVTYPE = -1, SMPID = -1, SMPNAME = -1, SMPDATE = -1, SMPTIME = -1, WASSPROK = -1,
        WASSPNHN = -1, TW = -1, GEPRUEFT = -1;
};

// Imports the readings of one point at a time. It keeps references to protocol, database, type,
// options and counts, so these must outlive it; the counts add up over the groups.
class TWstGroupImport {
public:
    TWstGroupImport(TPTO_Protokoll& Protocol, TYClass_Database& Database, TYClass_MeasurementDataType& Type,
                    const TWaterLevelImportOptions& Options, TWaterLevelImportCount& Count)
        : FProtocol(Protocol), FDatabase(Database), FType(Type), FOptions(Options), FCount(Count)
    {
    }
    void Import(const QList<const TWaterLevelReading*>& Group);

private:
    bool FindFilter(qint32 MNR, TWstFilter& Filter);
    void Write(const QList<const TWaterLevelReading*>& Group, const TWstFilter& Filter, int& New,
               int& NotImported, int& Updated, int& Plausible, int& Compared, QStringList& Lines);

    TPTO_Protokoll& FProtocol;
    TYClass_Database& FDatabase;
    TYClass_MeasurementDataType& FType;
    const TWaterLevelImportOptions& FOptions;
    TWaterLevelImportCount& FCount;
};

bool TWstGroupImport::FindFilter(qint32 MNR, TWstFilter& Filter)
{
    TYDOBASDatabase& link = *FDatabase.YDODatabase();
    bool found = false;
    QList<bool> present;
    link.ReadRowTexts(QStringLiteral("SELECT INVID, INVTOLER, INVMBEG FROM ") +
                          link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_S3ASBFI")) +
                          QStringLiteral(" WHERE INVHYAS = :MNR"),
                      {{QStringLiteral("MNR"), QString::number(MNR)}},
                      {QStringLiteral("INVID"), QStringLiteral("INVTOLER"), QStringLiteral("INVMBEG")},
                      present, [&](const QStringList& Texts) {
                          // If several rows carry the same number, the first one read is used and
                          // the others are ignored.
                          if (found) return;
                          found = true;
                          bool ok = false;
                          Filter.INVID = Texts.value(0).trimmed();
                          // The flag is not needed: unreadable text gives 0, which turns the check
                          // off for the tolerance and prevents a derived level for the reference
                          // height.
                          Filter.Tolerance = WstNumber(Texts.value(1), ok);
                          Filter.ReferenceHeight = WstNumber(Texts.value(2), ok);
                      });
    return found;
}

// Loads what is stored for the point, then goes through the group: existing readings are replaced
// at once or left, new ones are gathered and inserted at the end. Results go to the caller's local
// variables, so a failure here does not touch the run's totals. It must run inside the caller's
// unit of work.
void TWstGroupImport::Write(const QList<const TWaterLevelReading*>& Group, const TWstFilter& Filter, int& New,
                            int& NotImported, int& Updated, int& Plausible, int& Compared, QStringList& Lines)
{
    QuarvoPtr<TYClass_DBData_DataType> existing = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
    existing->InitializeDataType(FType, true);
    existing->LoadMESREG(FDatabase, FType, nullptr, 0, Filter.INVID);
    TYClass_Table* stored = existing->LoadedDataTypeTable();
    // The level of a stored reading is read only when a comparison needs it.
    const auto loadLevel = [&](qint64 SMPID) {
        QuarvoPtr<TYClass_DBData_DataType> one = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
        one->InitializeDataType(FType, true);
        one->LoadDataType(FDatabase, FType, QString(), nullptr, nullptr, MESLoadOption(mlopt_LoadSMPIds),
                          QString::number(SMPID));
        TYClass_Table* t = one->LoadedDataTypeTable();
        // No record gives an empty level, and the checker then passes over that neighbour.
        if (t->RecordCount() == 0) return QString();
        return t->GetRecord(0)->GetValue(t->FindFieldIndex(QStringLiteral("WASSPNHN")));
    };
    PlausibilityChecker checker(Filter.Tolerance, loadLevel);
    const int storedDate = stored->FindFieldIndex(QStringLiteral("SMPDATE"));
    const int storedTime = stored->FindFieldIndex(QStringLiteral("SMPTIME"));
    const int storedID = stored->FindFieldIndex(QStringLiteral("SMPID"));
    const int storedLevel = stored->FindFieldIndex(QStringLiteral("WASSPNHN"));
    for (int r = 0; r < stored->RecordCount(); ++r) {
        TYClass_Record* rec = stored->GetRecord(r);
        PlausibilityChecker::TReading reading;
        reading.SMPID = rec->GetValue(storedID).trimmed().toLongLong();
        reading.SMPDATE = rec->GetValue(storedDate);
        // When the loaded table has no level column the entry stays empty, which is the sign for
        // the checker to call loadLevel if it needs the value.
        reading.WASSPNHN = storedLevel >= 0 ? rec->GetValue(storedLevel) : QString();
        checker.AddExisting(WaterLevelParser::Key(reading.SMPDATE, rec->GetValue(storedTime)), reading);
    }

    QuarvoPtr<TYClass_DBData_DataType> holder = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
    holder->InitializeDataType(FType, true);
    TYClass_Table* table = holder->LoadedDataTypeTable();
    TWstFields f;
    f.INVID = table->FindFieldIndex(QStringLiteral("INVID"));
    f.INVTYPE = table->FindFieldIndex(QStringLiteral("INVTYPE"));
    f.SMPID = table->FindFieldIndex(QStringLiteral("SMPID"));
    f.SMPNAME = table->FindFieldIndex(QStringLiteral("SMPNAME"));
    f.SMPDATE = table->FindFieldIndex(QStringLiteral("SMPDATE"));
    f.SMPTIME = table->FindFieldIndex(QStringLiteral("SMPTIME"));
    f.WASSPROK = table->FindFieldIndex(QStringLiteral("WASSPROK"));
    f.WASSPNHN = table->FindFieldIndex(QStringLiteral("WASSPNHN"));
    f.TW = table->FindFieldIndex(QStringLiteral("TW"));
    f.GEPRUEFT = table->FindFieldIndex(QStringLiteral("GEPRUEFT"));
    QuarvoPtr<TYClass_DBData_Measurements> writer = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
    // Keeps the record with its reading, because the callback after the batch needs the reading
    // and the batch needs the record.
    std::vector<std::pair<TYClass_Record*, const TWaterLevelReading*>> inserted;

    for (const TWaterLevelReading* reading : Group) {
        if (reading->SMPDATE.isEmpty()) continue;
        const QString key = WaterLevelParser::Key(reading->SMPDATE, reading->SMPTIME);
        // The key's first eight characters are dropped, so the protocol shows the date as it is
        // stored, followed by the rest of the key.
        const QString prefix = reading->SMPDATE + key.mid(8) + QStringLiteral("  ");
        const PlausibilityChecker::TReading* found = checker.Find(key);
        // A key met before in this file (no SMPID yet) keeps its first
        // reading: there is no stored record to exchange.
        if (found && (!FOptions.Replace || found->SMPID <= 0)) {
            ++NotImported;
            continue;
        }
        TYClass_Record* rec = table->AppendRecord();
        rec->SetValue(f.INVID, Filter.INVID);
        rec->SetValue(f.INVTYPE, QStringLiteral("FIL"));
        rec->SetValue(f.SMPNAME, QString::number(reading->MNR));
        rec->SetValue(f.SMPDATE, reading->SMPDATE);
        rec->SetValue(f.SMPTIME, reading->SMPTIME);
        rec->SetValue(f.WASSPROK, reading->WASSPROK);
        rec->SetValue(f.TW, reading->TW);
        QString level = reading->WASSPNHN;
        bool depthOk = false;
        const double depth = WstNumber(reading->WASSPROK, depthOk);
        // A level is derived only when the file gave none and both numbers are known. Reference
        // height 45.00 less depth 12.34 gives "32.66". A depth or reference height of 0 counts as
        // not given and leaves the level empty.
        if (level.isEmpty() && depthOk && depth != 0 && Filter.ReferenceHeight != 0)
            level = QString::number(Filter.ReferenceHeight - depth, 'f', 2);
        rec->SetValue(f.WASSPNHN, level);
        const bool update = found != nullptr;
        // The stored SMPID marks which reading the update replaces. New records get theirs during
        // the batch insert through msop_NewSMPID.
        if (update) rec->SetValue(f.SMPID, QString::number(found->SMPID));
        PlausibilityChecker::TReading checked;
        checked.SMPDATE = reading->SMPDATE;
        checked.WASSPNHN = level;
        const PlausibilityChecker::TResult result = checker.Check(key, checked, prefix);
        Compared += result.Compared;
        // The mark "G" is set before the record is written, so it goes into the database with the
        // reading. A reading that fails is still stored, without the mark, and its differences go
        // to the protocol.
        if (result.Plausible) {
            rec->SetValue(f.GEPRUEFT, QStringLiteral("G"));
            ++Plausible;
        } else if (!result.Lines.isEmpty()) {
            Lines += result.Lines;
            Lines.append(QString());
        }
        if (update) {
            writer->MesRecordAction(FDatabase, FType, *rec, tecmd_update, 0);
            if (FOptions.OnReadingWritten) FOptions.OnReadingWritten(*reading);
            // Check left the stored entry unchanged. Without this step, later readings of the
            // group would be compared with the level that has just been replaced.
            checker.SetLevel(key, level);
            ++Updated;
        } else {
            inserted.emplace_back(rec, reading);
        }
    }
    // The new readings in one batch of prepared commands: one statement per
    // table instead of one writer per reading.
    std::vector<TYClass_Record*> records;
    // Updated records sit in the same table but have been written already, so only the gathered
    // ones are handed to the batch.
    records.reserve(inserted.size());
    for (const auto& [rec, reading] : inserted)
        records.push_back(rec);
    writer->InsertMesRecords(FDatabase, FType, records, WstCaptionResID, MESSaveOption(msop_NewSMPID));
    for (const auto& [rec, reading] : inserted) {
        if (FOptions.OnReadingWritten) FOptions.OnReadingWritten(*reading);
        ++New;
    }
}

void TWstGroupImport::Import(const QList<const TWaterLevelReading*>& Group)
{
    if (Group.isEmpty()) return;
    // The whole group shares one MNR, so the first reading speaks for it. The pointer list must
    // not be empty here, hence the return above.
    const QString mnr = QString::number(Group.first()->MNR);
    FProtocol.AddEmptyLine();
    FProtocol.Add(GetResStringColonBlank(WstPointResID) + mnr);
    FProtocol.AddEmptyLine();
    TWstFilter filter;
    if (!FindFilter(Group.first()->MNR, filter)) {
        FProtocol.Add(GetResStringFmt(WstPointUnknownResID, {mnr}) + QStringLiteral(": "));
        // An unknown point is noted and its readings are skipped; the run goes on with the next
        // group.
        FCount.UnknownPoints.append(mnr);
    } else {
        // Local counts, added to the totals only after the commit, so a point that is rolled back
        // adds nothing to them.
        int added = 0, kept = 0, updated = 0, plausible = 0, compared = 0;
        QStringList lines;
        TYDOBASDatabase& link = *FDatabase.YDODatabase();
        try {
            // The point's readings whole or not at all.
            TYDOUnitOfWork work(link);
            Write(Group, filter, added, kept, updated, plausible, compared, lines);
            // An exception from Write leaves the block before this call, and the point's changes
            // are then not kept.
            work.Commit();
        } catch (const std::exception&) {
            // The error is reported and not passed on, so one point's failure does not stop the
            // following ones. This path returns early and therefore writes the closing rule
            // itself.
            QStringList errors;
            GetQuarvoErrorLinesReversed(std::current_exception(), errors);
            FProtocol.Add(QStringLiteral("Die Messwerte der Messstelle ") + mnr +
                          QStringLiteral(" wurden nicht gespeichert; ihre Daten sind unverändert:"));
            for (const QString& line : errors)
                FProtocol.Add(line);
            FCount.FailedPoints.append(mnr);
            FProtocol.AddEmptyLine();
            FProtocol.Add(QString(80, QLatin1Char('-')));
            return;
        }
        for (const QString& line : lines)
            FProtocol.Add(line);
        FCount.New += added;
        FCount.NotImported += kept;
        FCount.Updated += updated;
        FCount.Plausible += plausible;
        FCount.Compared += compared;
        FProtocol.Add(GetResStringColonBlank(WstNewResID) + QString::number(added));
        FProtocol.Add(GetResStringColonBlank(WstNotImportedResID) + QString::number(kept));
        FProtocol.Add(GetResStringColonBlank(WstUpdatedResID) + QString::number(updated));
    }
    FProtocol.AddEmptyLine();
    FProtocol.Add(QString(80, QLatin1Char('-')));
}

}  // namespace

TWaterLevelImportCount OVREL_RunImportWst(TPTO_Protokoll& Protocol, TYClass_Database& Database,
                                          const TWaterLevelFile& File,
                                          const TWaterLevelImportOptions& Options)
{
    TYClass_MeasurementDescription* description = MeasurementDescriptionOf(Database);
    TYClass_MeasurementDataType* type =
        description ? description->DATATYPE_ROOT_FindDataType(WstDataType) : nullptr;
    if (!type) throw EQuarvoError::CreateRes(WstMissingTypeResID);
    // The structure checks change the schema: before any unit of work.
    MEASUREMENTS_CheckDataTypeStructures(Database, type);

    TWaterLevelImportCount count;
    // The protocol's head names the finishing time, which is known only at the end. Its place is
    // remembered here, and the head is inserted there ahead of the refused lines and the points'
    // reports.
    const int head = Protocol.GetCount();
    for (const QString& line : File.Refused)
        Protocol.Add(line);
    {
        const int n = int(File.Readings.size());
        const TQuarvoActionScope progress(true, WstCaptionResID, n, ydaOpt_AllowCancel);
        IQuarvoActionWindow* window = QuarvoActionWindow();
        TWstGroupImport import(Protocol, Database, *type, Options, count);
        // Holds pointers into File.Readings, which is not changed during the run, so they stay
        // valid.
        QList<const TWaterLevelReading*> group;
        for (int i = 0; i < n; ++i) {
            if (window) window->SetActionTxtInc(GetResStringFmt(WstRecordOfResID, {i + 1, n}));
            // Cancelling drops the group being collected, since a point is to be written whole.
            // Points imported before stay, and the protocol head is still written.
            if (QuarvoActionCancelled()) {
                count.Cancelled = true;
                break;
            }
            const TWaterLevelReading& reading = File.Readings[i];
            // A change of MNR closes the group. The current reading belongs to the next point, so
            // it is appended after the clearing.
            if (!group.isEmpty() && group.first()->MNR != reading.MNR) {
                import.Import(group);
                group.clear();
            }
            group.append(&reading);
        }
        // The last group has no following reading to close it. With an empty file the group is
        // empty and Import returns at once.
        if (!count.Cancelled) import.Import(group);
    }
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    QStringList lines;
    lines
        << GetResStringFmt(WstProtocolFromResID, {locale.toString(now.date(), QLocale::ShortFormat)})
        << GetResStringColon(WstImportFileResID) + Options.FileName
        << GetResStringColonBlank(WstOptionsResID) +
               GetResString(Options.Replace ? WstReplaceResID : OvrelKeepExistingResID)
        << QStringLiteral(
               "Formel zur Plausibilitätsprüfung: Die Differenz zum Wert des Vorgängers/Nachfolgers darf "
               "nicht größer sein als der [Toleranzwert der Messstelle]*[Anzahl der zwischen den Messwerten "
               "liegenden Tage]")
        << GetResStringColon(WstStartedResID) + locale.toString(Options.Start, QLocale::ShortFormat)
        << GetResStringColon(WstFinishedResID) + locale.toString(now, QLocale::ShortFormat) << QString()
        << QString(80, QLatin1Char('-'));
    // Inserting at the remembered place leaves lines the protocol held before this run above the
    // new head.
    Protocol.InserList(head, lines);
    return count;
}
