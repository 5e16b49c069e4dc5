/*
 * Keeps the definitions that tell an import how to read a depth series file, and the one global
 * set of them. At start-up the set is read from its file, converted if it has the older form, or
 * filled with defaults; in each case the free, UNIPLOT and ROST filters are then rebuilt. A filter
 * owns its series, and both mix stored items with plain members for one running import, which are
 * reset after creation and load. Other code gets the set through QuarvoDataSeqImportFilters until
 * it is freed.
 */
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStoredVersions.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Resources.h"
#include "core/legacy/SV_ImExFilters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_DataSeqImportSerie)
QUARVO_ITEMS_IMPL(TYClass_DataSeqImportSerie)
QUARVO_CLASS_IMPL(TYClass_DataSeqImportSeries)
QUARVO_ITEMS_IMPL(TYClass_DataSeqImportSeries)
QUARVO_CLASS_IMPL(TYClass_DataSeqImportFilter)
QUARVO_ITEMS_IMPL(TYClass_DataSeqImportFilter)
QUARVO_CLASS_IMPL(TYClass_DataSeqImportFilters)
QUARVO_ITEMS_IMPL(TYClass_DataSeqImportFilters)
QUARVO_CLASS_IMPL(TYClass_DataSeqImportFiltersDefs)
QUARVO_ITEMS_IMPL(TYClass_DataSeqImportFiltersDefs)
QUARVO_CLASS_IMPL(TYClass_DataSeqParams)
QUARVO_ITEMS_IMPL(TYClass_DataSeqParams)

namespace {

// Filters are recognised by these descriptors, which are also stored in the users' files. With a
// changed constant, a filter saved under the old text would no longer be found and rebuilt.
const QString FreeFilterDescriptor = QStringLiteral("SONDUSER");
const QString UniplotFilterDescriptor = QStringLiteral("DUNIPLOT");
const QString RostFilterDescriptor = QStringLiteral("ROSTSOND");
const QString UserFilterPrefix = QStringLiteral("SFLT");
const QString FilterFileName = QStringLiteral("SONIFLTR.SYS");

// The class of the items of a parameter list (the logs register it).
constexpr quint16 DataSeqParamClassID = 126;

// The free filter's display name: message 5928 followed by "...".
QString FreeFilterDisplayName()
{
    return GetResString(5928) + QStringLiteral("...");
}

// The number of an "SFLT" descriptor (characters 5 to 8); false when the
// descriptor is none or its number does not read.
bool UserFilterNumber(const QString& ADescriptor, int& ANumber)
{
    if (!ADescriptor.startsWith(UserFilterPrefix, Qt::CaseInsensitive)) return false;
    bool ok = false;
    // Reads at most four characters after the prefix: "SFLT0012" gives 12, while "SFLT" alone or
    // "SFLTabcd" gives false.
    ANumber = ADescriptor.mid(UserFilterPrefix.size(), 4).toInt(&ok);
    return ok;
}

// A set converted from the older list: each fixed record becomes a filter
// with at most 16 series (the record's column count).
void ConvertLegacySoundingFilters(const TSVO_SONFltrs& ALegacy, TYClass_DataSeqImportFilters& ATarget)
{
    for (qsizetype i = 0; i < ALegacy.Count(); ++i) {
        const TSVO_SONFltr* f = ALegacy.AtAs<TSVO_SONFltr>(i);
        if (!f) continue;
        // The new filter starts with the defaults of InitProperties; the setters below replace
        // them with the record's values.
        auto* t = ATarget.AddClassToCollection<TYClass_DataSeqImportFilter>();
        t->SetDescriptor(f->Descriptor);
        t->SetDisplayName(f->DisplayName);
        t->SetOptions(quint32(f->Options));
        t->SetIsUniPlot(f->IsUniPlot != 0);
        t->SetDepthColumn(f->DepthNumb);
        t->SetDataStart(f->ColOffset);
        // A null character becomes an empty string and not a string holding a null, so
        // GetDecimalDelimiterC gives the null character back.
        t->SetDecimalDelimiter(f->DecChar.isNull() ? QString() : QString(f->DecChar));
        t->SetReduction(f->DefRedukF);
        // The count comes from the file and the arrays have a fixed size. Clamping keeps the loop
        // inside them: -1 gives 0, and 20 gives 16.
        const int count = std::clamp<int>(f->ColNumb, 0, int(f->SeriesName.size()));
        // The series must exist before they are named, because SetSeriesName and SetSeriesDecimals
        // ignore an index without a series.
        t->SetSeriesCount(count);
        for (int k = 0; k < count; ++k) {
            t->SetSeriesName(k, f->SeriesName[size_t(k)]);
            t->SetSeriesDecimals(k, std::clamp<int>(f->DecV[size_t(k)], 0, 255));
        }
    }
}

QuarvoPtr<TYClass_DataSeqImportFiltersDefs>& GlobalDataSeqImportFilters()
{
    // Made on the first call, so it does not depend on the order in which the statics of other
    // source files are initialised. The reference lets start-up and shut-down replace or clear the
    // pointer itself.
    static QuarvoPtr<TYClass_DataSeqImportFiltersDefs> filters;
    return filters;
}

// Moves AFileName to ATarget, replacing an older ATarget; false when the
// file could not be moved.
bool MoveFileAside(const QString& AFileName, const QString& ATarget)
{
    // QFile::rename does not overwrite, so an older target has to go first. If it cannot be
    // removed, AFileName stays where it is.
    if (QFileInfo::exists(ATarget) && !QFile::remove(ATarget)) return false;
    return QFile::rename(AFileName, ATarget);
}

// Keeps a copy of AFileName as ATarget, replacing an older ATarget.
bool KeepCopy(const QString& AFileName, const QString& ATarget)
{
    // QFile::copy refuses an existing target as well.
    if (QFileInfo::exists(ATarget) && !QFile::remove(ATarget)) return false;
    return QFile::copy(AFileName, ATarget);
}

}  // namespace

// ---- Series -------------------------------------------------------------------------

void TYClass_DataSeqImportSerie::InitProperties()
{
    inherited::InitProperties();
    // The number is the item's number in the class's ITEMS list, here Decimals, and must change
    // with it. The default is set only when this call created the item, so a value already there
    // is kept.
    if (InitItems(QItems).Created(2)) SetDecimals(2);
}

void TYClass_DataSeqImportSerie::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    ResetRuntimeParams();
    ResetReduction();
}

void TYClass_DataSeqImportSerie::AfterAddCollectionItem()
{
    // The name contains the position, which is known only once the series is in its collection.
    // Callers that want another name set it afterwards, as the conversion and the CPT filters do.
    inherited::AfterAddCollectionItem();
    SetSeriesName(DefaultSeriesName());
}

QString TYClass_DataSeqImportSerie::DefaultSeriesName() const
{
    // Counts from 1, so the third series gets the number 3. A series without a parent gets 1.
    const int position = ParentQuarvo ? ParentQuarvo->IndexOf(this) + 1 : 1;
    return GetResString(1746) + QLatin1Char(' ') + QString::number(position);
}

// Clears what belongs to one import. The table is only let go, not deleted, since the series does
// not own it. The limits of the thinning window are left to ResetReduction.
void TYClass_DataSeqImportSerie::ResetRuntimeParams()
{
    DepthOffset = 0;
    DataTable = nullptr;
    RecordCount = 0;
    CurrentReduction = 0;
    UniplotParamDescription.clear();
    SkipImport = false;
}

void TYClass_DataSeqImportSerie::ResetReduction()
{
    CurrentReduction = 0;
    // The limits start crossed over, the maximum very low and the minimum very high, so the first
    // value compared replaces both: 12.5 is above -1.7e38 and below 1.7e38.
    MaxS = -1.7e38;
    MinS = 1.7e38;
    FirstWert = true;
    LastIstDa = false;
}

void TYClass_DataSeqImportSeries::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_DataSeqImportSerie* TYClass_DataSeqImportSeries::Serie(int Index) const
{
    // Null for an index out of range is what the filter's name and decimals methods build on: they
    // test the pointer and have no range check of their own.
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_DataSeqImportSerie>(At(Index)) : nullptr;
}

// ---- Filter -----------------------------------------------------------------------------

void TYClass_DataSeqImportFilter::InitProperties()
{
    inherited::InitProperties();
    const auto made = InitItems(QItems);
    // Items 5 to 8 of the ITEMS list. As with the series, a default goes only into an item that
    // was just created.
    if (made.Created(5)) SetDepthColumn(1);
    if (made.Created(6)) SetDataStart(2);
    if (made.Created(7)) SetDecimalDelimiter(QStringLiteral("."));
    if (made.Created(8)) SetReduction(1);
}

void TYClass_DataSeqImportFilter::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    ResetRuntimeParams();
}

// Puts the handling of existing sequences back to the error mode, so a choice to overwrite made
// for one import does not carry over to the next. UsedReduction becomes 1 and does not take the
// stored Reduction.
void TYClass_DataSeqImportFilter::ResetRuntimeParams()
{
    ImportFileName.clear();
    SeriesNamePrefix.clear();
    UsedReduction = 1;
    ImportDataSeqMode = idsqm_ErrorWhenExisting;
    ImportCurrentDesc.clear();
    AlternatDecChar = QLatin1Char(' ');
}

QChar TYClass_DataSeqImportFilter::GetDecimalDelimiterC() const
{
    const QString d = DecimalDelimiter();
    return d.isEmpty() ? QChar() : d.at(0);
}

void TYClass_DataSeqImportFilter::SetSeriesCount(int ACount)
{
    TYClass_DataSeqImportSeries* series = ImportSeries();
    // Added series name themselves by position and have 2 decimals until told otherwise.
    while (series->Count() < ACount)
        series->AddClassToCollection<TYClass_DataSeqImportSerie>();
    // Removing from the end keeps the indexes of the remaining series. The lower limit of 0
    // matters for a negative count: with -1 an empty list would still count as too long, and
    // AtFree would be called with index -1.
    while (series->Count() > std::max(ACount, 0))
        series->AtFree(series->Count() - 1);
}

QString TYClass_DataSeqImportFilter::GetSeriesName(int AIndex) const
{
    const TYClass_DataSeqImportSerie* s = ImportSeries()->Serie(AIndex);
    return s ? s->SeriesName() : QString();
}

void TYClass_DataSeqImportFilter::SetSeriesName(int AIndex, const QString& AName)
{
    if (TYClass_DataSeqImportSerie* s = ImportSeries()->Serie(AIndex)) s->SetSeriesName(AName);
}

int TYClass_DataSeqImportFilter::GetSeriesDecimals(int AIndex) const
{
    const TYClass_DataSeqImportSerie* s = ImportSeries()->Serie(AIndex);
    return s ? s->Decimals() : 0;
}

void TYClass_DataSeqImportFilter::SetSeriesDecimals(int AIndex, int ADecimals)
{
    if (TYClass_DataSeqImportSerie* s = ImportSeries()->Serie(AIndex))
        s->SetDecimals(quint8(std::clamp(ADecimals, 0, 255)));
}

void TYClass_DataSeqImportFilter::SetAllSeriesDecimals(int ADecimals)
{
    for (int i = 0; i < SeriesCount(); ++i)
        SetSeriesDecimals(i, ADecimals);
}

bool TYClass_DataSeqImportFilter::IsFreeFilter() const
{
    return Descriptor().compare(FreeFilterDescriptor, Qt::CaseInsensitive) == 0;
}

// Restarts the running state of the series only; the stored Reduction of the filter is not
// touched.
void TYClass_DataSeqImportFilter::ResetReduction()
{
    for (int i = 0; i < SeriesCount(); ++i)
        ImportSeries()->Serie(i)->ResetReduction();
}

void TYClass_DataSeqImportFilter::PrepareBasicUniplot()
{
    SetIsUniPlot(true);
    SetDataStart(4);
    SetDepthColumn(2);
    SetDecimalDelimiter(QStringLiteral("."));
    SetReduction(1);
}

void TYClass_DataSeqImportFilter::CheckUniplotParamDescription()
{
    TYClass_DataSeqImportSeries* series = ImportSeries();
    for (int i = 0; i < series->Count(); ++i) {
        TYClass_DataSeqImportSerie* s = series->Serie(i);
        const QString name = s->SeriesName();
        // The split is at the first comma: "qc, MN/m2, raw" gives the name "qc" and the
        // description "MN/m2, raw". A name without a comma stays as it is.
        const int comma = name.indexOf(QLatin1Char(','));
        if (comma < 0) continue;
        s->UniplotParamDescription = name.mid(comma + 1).trimmed();
        s->SetSeriesName(name.left(comma).trimmed());
    }
    // A second pass, since names are compared without their units: "qc, MPa" and "qc, kPa" become
    // equal only after the split.
    for (int i = 0; i < series->Count(); ++i) {
        TYClass_DataSeqImportSerie* s = series->Serie(i);
        const QString name = s->SeriesName();
        int number = 1;
        // With three series "qc" the first round names the later ones "qc (2)" and "qc (3)" and
        // then the first "qc (1)". In their own rounds the renamed ones no longer match each
        // other, so nothing is numbered twice. A name that occurs once gets no number.
        for (int j = i + 1; j < series->Count(); ++j) {
            TYClass_DataSeqImportSerie* later = series->Serie(j);
            if (later->SeriesName().compare(name, Qt::CaseInsensitive) != 0) continue;
            later->SetSeriesName(later->SeriesName() + QStringLiteral(" (%1)").arg(++number));
        }
        if (number > 1) s->SetSeriesName(name + QStringLiteral(" (1)"));
    }
}

QString TYClass_DataSeqImportFilter::BuildSeriesName(TYClass_DataSeqImportSerie* ASerie) const
{
    if (!ASerie) return SeriesNamePrefix;
    // The method is const for the filter but writes to the series passed in, so the default name
    // stays with the series after the call.
    if (ASerie->SeriesName().isEmpty()) ASerie->SetSeriesName(ASerie->DefaultSeriesName());
    return SeriesNamePrefix + ASerie->SeriesName();
}

void TYClass_DataSeqImportFilters::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_DataSeqImportFilter* TYClass_DataSeqImportFilters::Filter(int Index) const
{
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_DataSeqImportFilter>(At(Index)) : nullptr;
}

// ---- The set ------------------------------------------------------------------------------

void TYClass_DataSeqImportFiltersDefs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DataSeqImportFiltersDefs::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 2008;
    Idf = QuarvoStmIdf(u"Quarvo-SONFLT");
}

void TYClass_DataSeqImportFiltersDefs::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    // Everything is read into this separate set. The reader for the current form calls the base
    // class's load by its qualified name; a plain call would be dispatched to this override again
    // and never end.
    const QuarvoPtr<TYClass_DataSeqImportFiltersDefs> fresh = CreateRoot<TYClass_DataSeqImportFiltersDefs>();
    TSTMIdf idf;
    qint16 oldID = 0;
    GetStmIdf(oldID, idf);
    // Both forms share the header; the older one wrote versions below 1.1.
    const int row = LoadQuarvoStoredVersions(
        S, idf, {{.UpToHi = 1, .UpToLo = 0, .Read = qsr_OlderTree, .OlderClass = &TSVO_SONFltrs::SClass}},
        {.LoadOwnItems = [&] { fresh->TY_Quarvo::LoadQuarvoClassFromStream(S); },
         .ConvertOlder =
             [&](const TSObject& Older) {
                 // The cast holds because the only older form listed names TSVO_SONFltrs as its
                 // class.
                 ConvertLegacySoundingFilters(static_cast<const TSVO_SONFltrs&>(Older), *fresh->Filters());
             }});
    // Reached only when reading and conversion raised nothing; after an error this set and its
    // legacy flag are as before.
    AssignClass(fresh.get());
    // The result is the index of the older form that was used. The list has one entry, so 0 means
    // converted and a negative value means the current form.
    FLoadedLegacyForm = row >= 0;
}

TYClass_DataSeqImportFilter*
TYClass_DataSeqImportFiltersDefs::GetFilterByDescriptor(const QString& ADescriptor) const
{
    const TYClass_DataSeqImportFilters* filters = Filters();
    // The first match in list order wins if a descriptor occurs twice.
    for (int i = 0; i < filters->Count(); ++i)
        if (TYClass_DataSeqImportFilter* f = filters->Filter(i);
            f && f->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

TYClass_DataSeqImportFilter* TYClass_DataSeqImportFiltersDefs::NeedFilter(const QString& ADescriptor) const
{
    if (TYClass_DataSeqImportFilter* f = GetFilterByDescriptor(ADescriptor)) return f;
    throw EQuarvoError::CreateResFmt(3354, {ADescriptor});
}

QString TYClass_DataSeqImportFiltersDefs::GetNewDescriptor() const
{
    const TYClass_DataSeqImportFilters* filters = Filters();
    QList<int> used;
    int last = 0;
    for (int i = 0; i < filters->Count(); ++i) {
        int number = 0;
        if (const TYClass_DataSeqImportFilter* f = filters->Filter(i);
            f && UserFilterNumber(f->Descriptor(), number)) {
            // All numbers are collected, but last keeps only the latest in list order, not the
            // highest. With 2, 3, 1 the search starts at 2, passes 2 and 3 and ends at "SFLT0004".
            used.append(number);
            last = number;
        }
    }
    // The rule of the last filter alone gave a descriptor in use after
    // "SFLT0005", "SFLT0002": the next numbers are passed over until one is free.
    int next = last + 1;
    while (used.contains(next))
        ++next;
    return UserFilterPrefix + QStringLiteral("%1").arg(next, 4, 10, QLatin1Char('0'));
}

void TYClass_DataSeqImportFiltersDefs::GetFilterNames(QStringList& AList, bool AWithUserFilter) const
{
    AList.clear();
    const TYClass_DataSeqImportFilters* filters = Filters();
    for (int i = 0; i < filters->Count(); ++i) {
        const TYClass_DataSeqImportFilter* f = filters->Filter(i);
        // Left-out filters leave no gap, so a position in AList need not be the filter's index.
        // The descriptor in brackets is what identifies the filter.
        if (!f || (!AWithUserFilter && f->IsFreeFilter())) continue;
        AList.append(f->DisplayName() + QStringLiteral(" [") + f->Descriptor() + QLatin1Char(']'));
    }
}

// Only appends, so the caller has to empty the set first, as the start-up does.
void TYClass_DataSeqImportFiltersDefs::InitDefaultFilters()
{
    TYClass_DataSeqImportFilters* filters = Filters();
    auto* user = filters->AddClassToCollection<TYClass_DataSeqImportFilter>();
    user->SetDescriptor(FreeFilterDescriptor);
    user->SetDisplayName(FreeFilterDisplayName());
    user->SetSeriesCount(1);
    // The series member refers to an array it does not own, which lives as long as cpt. An entry
    // must not be kept beyond this function.
    struct CptFilter {
        const char* descriptor;
        quint16 name;
        std::initializer_list<quint16> series;
    };
    // Each row holds a descriptor, the message number of the display name and those of the series
    // names in order. The length of the last list sets the number of series, so a row can grow
    // without other changes.
    const CptFilter cpt[] = {
        {"CPT3PARA", 21574, {21577, 21578, 21579}},
        {"CPT4PARA", 21575, {21577, 21578, 21580, 21579}},
        {"CPT5PARA", 21576, {21577, 21578, 21580, 21581, 21579}},
    };
    for (const CptFilter& c : cpt) {
        auto* f = filters->AddClassToCollection<TYClass_DataSeqImportFilter>();
        f->SetDescriptor(QLatin1String(c.descriptor));
        f->SetDisplayName(GetResString(c.name));
        f->SetSeriesCount(int(c.series.size()));
        int i = 0;
        for (quint16 name : c.series)
            f->SetSeriesName(i++, GetResString(name));
        // Applies to existing series only and therefore follows SetSeriesCount; it replaces the 2
        // decimals of a new series.
        f->SetAllSeriesDecimals(3);
    }
    // Adds the UNIPLOT and ROST filters behind the CPT filters, so they are defined in one place
    // for new and loaded sets.
    ReplaceSpezialFilters();
}

void TYClass_DataSeqImportFiltersDefs::ReplaceSpezialFilters()
{
    TYClass_DataSeqImportFilters* filters = Filters();
    if (TYClass_DataSeqImportFilter* user = GetFilterByDescriptor(FreeFilterDescriptor)) {
        user->SetReduction(1);
        user->SetDisplayName(FreeFilterDisplayName());
        // Going through 0 throws away all old series, so the one left is new and has its default
        // decimals. Setting 1 directly would keep the first series with its old values.
        user->SetSeriesCount(0);
        user->SetSeriesCount(1);
        user->SetSeriesName(0, GetResString(1746) + QStringLiteral(" 1"));
    }
    // Runs backwards because AtFree moves the later filters down. Every filter marked as UNIPLOT
    // is removed, whatever its descriptor, so the mark must not be set on a filter that is to
    // last.
    for (int i = filters->Count() - 1; i >= 0; --i) {
        const TYClass_DataSeqImportFilter* f = filters->Filter(i);
        if (f && (f->IsUniPlot() || f->Descriptor().compare(RostFilterDescriptor, Qt::CaseInsensitive) == 0))
            filters->AtFree(i);
    }
    auto* uniplot = filters->AddClassToCollection<TYClass_DataSeqImportFilter>();
    uniplot->SetDescriptor(UniplotFilterDescriptor);
    uniplot->SetDisplayName(GetResString(9140));
    // Sets the UNIPLOT mark by which the next rebuild finds this filter, so repeated calls leave
    // just one. No series are created here.
    uniplot->PrepareBasicUniplot();
    auto* rost = filters->AddClassToCollection<TYClass_DataSeqImportFilter>();
    rost->SetDescriptor(RostFilterDescriptor);
    rost->SetDisplayName(GetResString(9090));
}

void TYClass_DataSeqImportFiltersDefs::SaveImportFilterDefs(const QString& AFileName)
{
    SaveQuarvoClassToFile(AFileName);
}

// ---- The global set -------------------------------------------------------------------

TYClass_DataSeqImportFiltersDefs* QuarvoDataSeqImportFilters()
{
    // The pointer is borrowed: it ends with FreeQuarvoDataSeqImportFilters or when the start-up
    // function makes a new set.
    return GlobalDataSeqImportFilters().get();
}

TYClass_DataSeqImportFiltersDefs* CreateQuarvoDataSeqImportFilters(const QString& ASyslibFolder)
{
    QuarvoPtr<TYClass_DataSeqImportFiltersDefs> defs =
        TY_Quarvo::CreateGlobal<TYClass_DataSeqImportFiltersDefs>();
    const QString file = QDir(ASyslibFolder).filePath(FilterFileName);
    bool loaded = false;
    // The folder is tested because a QDir made from an empty path stands for the current
    // directory, where a file of the same name could be picked up.
    if (!ASyslibFolder.isEmpty() && QFileInfo(file).isFile()) {
        try {
            defs->LoadQuarvoClassFromFile(file, true);
            loaded = true;
        } catch (const EPlatformError&) {
            // Kept aside before the defaults take over: the next save of the
            // set would otherwise replace the user's filters unseen.
            MoveFileAside(file, file + QStringLiteral(".damaged"));
        }
    }
    // The converted set is saved before the special filters are rebuilt. The file therefore gets
    // them as converted, which loses nothing, since they are rebuilt at each load.
    if (loaded && defs->LoadedLegacyForm()) {
        // The converted set replaces the older file only once its original is
        // kept; a failed save leaves both as they were, and the conversion
        // runs again at the next start.
        try {
            if (KeepCopy(file, file + QStringLiteral(".bak"))) defs->SaveImportFilterDefs(file);
        } catch (const EPlatformError&) {
        }
    }
    if (loaded) {
        // A loaded set gets only its special filters renewed. A CPT filter missing from the file
        // is not brought back.
        defs->ReplaceSpezialFilters();
    } else {
        defs->ResetProperties();
        // InitDefaultFilters appends, so the list has to be empty before it runs.
        defs->Filters()->FreeAll();
        defs->InitDefaultFilters();
    }
    // The new set is complete before it takes the place of an earlier one; until then the getter
    // still returns the old set.
    GlobalDataSeqImportFilters() = std::move(defs);
    return GlobalDataSeqImportFilters().get();
}

void FreeQuarvoDataSeqImportFilters()
{
    GlobalDataSeqImportFilters().reset();
}

// ---- Parameter lists ----------------------------------------------------------------------

void TYClass_DataSeqParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DataSeqParams::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The item is made by class ID, so this file needs nothing from the logs. While the ID is not
    // registered the list stays empty.
    if (Count() == 0 && QuarvoClassRegistry().GetQuarvoClass(DataSeqParamClassID))
        AddClassToCollection(DataSeqParamClassID);
    // Comes last so that an item just added is numbered too.
    SetSortIDsByOrder();
}

void TYClass_DataSeqParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    // Matches AfterCreateOrLoad, which gives an empty list its first item.
    CollectionOptions.MinItemCount = 1;
}

QString TYClass_DataSeqParams::GetUserClassName() const
{
    return GetResString(3700);
}
