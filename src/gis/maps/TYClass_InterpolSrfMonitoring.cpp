/*
 * Implements the settings tree for interpolation runs: it fills data sources from text files and
 * writes them back, adds output themes from text lists, and turns stored numbers into option
 * texts. Calls run down the tree, from a process to its data sources and from each source to its
 * list of points, where the work on single points is done. The text file format is shared by
 * ReadDatasource and WriteTextFile, which must keep the same order of lines. FileName has to be
 * set before either of them is called. Lookups return null or an empty text when nothing matches,
 * while unusable input raises an exception.
 */
#include "gis/maps/TYClass_InterpolSrfMonitoring.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QUARVO_CLASS_IMPL(TYClass_InterpolSrfMespoint)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfMespoint)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfMespointList)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfMespointList)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfDatasource)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfDatasource)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfDatasourceList)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfDatasourceList)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfTheme)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfTheme)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfThemes)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfThemes)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfSubProcDifference)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfSubProcDifference)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfSubProcDifferences)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfSubProcDifferences)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfProcess)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfProcess)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfProcesses)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfProcesses)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfMonitoring)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfMonitoring)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfKriging)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfKriging)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfInterpolations)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfInterpolations)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfVariogram)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfVariogram)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfVariograms)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfVariograms)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfLabel)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfLabel)
QUARVO_CLASS_IMPL(TYClass_InterpolSrfLabels)
QUARVO_ITEMS_IMPL(TYClass_InterpolSrfLabels)

namespace {

// Shared by the collection classes below. Each calls its base class first and this afterwards, so
// the values set here replace those the base may have put into the same fields.
void SrfAllButtons(TCollectionOptions& Options, const TY_ClassInfo& ItemClass)
{
    Options.CollectionClass = &ItemClass;
    Options.CollectionFrameOption = tcfb_allbuttons;
    Options.HintRes = 0;
    Options.MinItemCount = 0;
}

// Only a truly empty name is replaced by the resource text; a name made of blanks is returned as
// it stands.
QString SrfNameOrUntitled(const QString& Name)
{
    return Name.isEmpty() ? GetResString(1042) : Name;
}

// Callers pass the number of texts they found, which is also the first missing index: a list of 6
// texts has the indexes 0 to 5, and the message names 6.
[[noreturn]] void SrfRaiseIndexError(int Index)
{
    throw EPlatformError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

// Searches from the front and ignores case, so of two entries named "Main" and "MAIN" the earlier
// one is found for either spelling. Entries that are not a T are passed over, and null means that
// no name matched.
template <class T>
T* SrfFindByName(const TY_Quarvo& List, const QString& Name)
{
    for (int i = 0; i < List.Count(); ++i)
        if (auto* item = QuarvoCast<T>(List.At(i));
            item && item->Name().compare(Name, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

}  // namespace

// ---- Measuring points ---------------------------------------------------------------------

void TYClass_InterpolSrfMespoint::InitProperties()
{
    // The base class sets up its properties before the class adds its own; the InitProperties
    // methods in this file all keep that order.
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_InterpolSrfMespointList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_InterpolSrfMespointList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SrfAllButtons(CollectionOptions, TYClass_InterpolSrfMespoint::QClass);
}

TYClass_InterpolSrfMespoint* TYClass_InterpolSrfMespointList::AddMespoint(const QString& AName,
                                                                          const QString& AInvid)
{
    // Names are not checked for duplicates. A second point of the same name is added as its own
    // entry, and SetMespointInvid then reaches only the earlier one.
    auto* point = AddClassToCollection<TYClass_InterpolSrfMespoint>();
    point->SetName(AName);
    point->SetInvid(AInvid);
    return point;
}

void TYClass_InterpolSrfMespointList::SetMespointInvid(const QString& AName, const QString& AInvid)
{
    // The comparison respects case, unlike the name searches for variograms and labels. An unknown
    // name changes nothing and raises no error.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_InterpolSrfMespoint* point = Mespoint(i); point && point->Name() == AName) {
            point->SetInvid(AInvid);
            return;
        }
}

void TYClass_InterpolSrfMespointList::GetListForTextFile(QStringList& AList) const
{
    // The list is extended and not cleared, because WriteTextFile has already put the seven
    // settings into it.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_InterpolSrfMespoint* point = Mespoint(i))
            AList << point->Name() + QLatin1Char(';') + point->Invid();
}

void TYClass_InterpolSrfMespointList::GetPrjidList(QStringList& AList) const
{
    // Unlike GetListForTextFile, this replaces what the caller's list held.
    AList.clear();
    for (int i = 0; i < Count(); ++i) {
        const TYClass_InterpolSrfMespoint* point = Mespoint(i);
        if (!point || point->Invid().isEmpty()) continue;
        // An ID shorter than 6 characters counts as a project by itself: "AB123499" gives
        // "AB1234", and "AB1" stays "AB1".
        const QString project = point->Invid().left(6);
        if (!AList.contains(project)) AList << project;
    }
}

void TYClass_InterpolSrfMespointList::GetInvidListForPrjid(const QString& APrjid, QStringList& AList) const
{
    AList.clear();
    for (int i = 0; i < Count(); ++i) {
        const TYClass_InterpolSrfMespoint* point = Mespoint(i);
        // The project ID is compared as a prefix of any length, with case respected. An empty one
        // matches each point that has an ID.
        if (!point || point->Invid().isEmpty() || !point->Invid().startsWith(APrjid)) continue;
        // The ID comes first here, the reverse of the order in the text file, so the two kinds of
        // line can't be read by the same split.
        AList << point->Invid() + QLatin1Char(';') + point->Name();
    }
}

// ---- Data sources -------------------------------------------------------------------------

void TYClass_InterpolSrfDatasource::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_InterpolSrfDatasource::GetUserClassName() const
{
    return SrfNameOrUntitled(Name());
}

void TYClass_InterpolSrfDatasource::ReadDatasource()
{
    QFile file(FileName());
    // The isFile test also turns away a directory, so a missing file, a folder and an unreadable
    // file all end in the same error.
    if (!QFileInfo(FileName()).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EQuarvoError::CreateResFmt(3692, {FileName()});
    // The whole file is split in memory before any setting is touched, which makes it possible to
    // reject it without side effects.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    // The last line break ends the last line; it opens no empty one.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    // This must stay ahead of the first setter: the accesses to lines[0] to lines[6] below rely on
    // it, and a file of 5 lines leaves the old settings and points in place.
    if (lines.size() < 7) SrfRaiseIndexError(int(lines.size()));
    SetName(lines[0]);
    SetObjectType(lines[1]);
    SetMespointTab(lines[2]);
    SetMespointIdentField(lines[3]);
    SetMespointTyp(lines[4]);
    SetDataType(lines[5]);
    SetDataParameter(lines[6]);
    // A second read replaces the points: appending doubled every point.
    TYClass_InterpolSrfMespointList* points = MespointList();
    // The old points are freed here, so pointers obtained earlier from the list are no longer
    // valid after a read.
    points->FreeAll();
    // Index 7 is the eighth line, the first one after the settings. A file of exactly 7 lines
    // therefore leaves the list empty.
    for (qsizetype i = 7; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // Only the first semicolon separates: "P1;A;B" gives the name "P1" and the ID "A;B". A
        // line without one becomes a name with an empty ID.
        const qsizetype cut = line.indexOf(QLatin1Char(';'));
        if (cut < 0)
            points->AddMespoint(line, QString());
        else
            points->AddMespoint(line.left(cut), line.mid(cut + 1));
    }
}

void TYClass_InterpolSrfDatasource::WriteTextFile() const
{
    // The order must match the setters in ReadDatasource, which knows the settings by their line
    // number alone.
    QStringList lines{Name(),        ObjectType(), MespointTab(),  MespointIdentField(),
                      MespointTyp(), DataType(),   DataParameter()};
    MespointList()->GetListForTextFile(lines);
    // QSaveFile writes to a temporary file and replaces the target in commit, so leaving early by
    // an exception keeps the previous file intact.
    QSaveFile file(FileName());
    if (!file.open(QIODevice::WriteOnly)) throw EQuarvoError::CreateResFmt(1709, {FileName()});
    // The file is opened without the Text flag, so the line ends written here reach the disk as
    // "\r\n" on any platform.
    for (const QString& line : lines)
        file.write(line.toUtf8() + "\r\n");
    // A failed write is remembered by QSaveFile and makes commit fail, which is why the single
    // writes are not tested.
    if (!file.commit()) throw EQuarvoError::CreateResFmt(1709, {FileName()});
}

void TYClass_InterpolSrfDatasource::SetMespointInvid(const QString& AName, const QString& AInvid)
{
    MespointList()->SetMespointInvid(AName, AInvid);
}

bool TYClass_InterpolSrfDatasource::NeedReadInvid() const
{
    // The first point stands for the whole list: if it has an ID the answer is false, even when
    // later points lack theirs.
    const TYClass_InterpolSrfMespointList* points = MespointList();
    return points->Count() > 0 && points->Mespoint(0) && points->Mespoint(0)->Invid().isEmpty();
}

void TYClass_InterpolSrfDatasourceList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_InterpolSrfDatasourceList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SrfAllButtons(CollectionOptions, TYClass_InterpolSrfDatasource::QClass);
}

QString TYClass_InterpolSrfDatasourceList::GetUserClassName() const
{
    return QStringLiteral("Datenquellen");
}

// ---- Themes -------------------------------------------------------------------------------

void TYClass_InterpolSrfTheme::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_InterpolSrfTheme::GetUserClassName() const
{
    return SrfNameOrUntitled(Name());
}

void TYClass_InterpolSrfThemes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_InterpolSrfThemes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SrfAllButtons(CollectionOptions, TYClass_InterpolSrfTheme::QClass);
}

QString TYClass_InterpolSrfThemes::GetUserClassName() const
{
    return QStringLiteral("Ausgabethemen");
}

TYClass_InterpolSrfTheme* TYClass_InterpolSrfThemes::AddTheme(const QStringList& AList)
{
    // Six texts are the minimum because the indexes 0 to 5 are read without further tests below.
    if (AList.size() < 6) SrfRaiseIndexError(int(AList.size()));
    // Read before anything is added, so that a bad number leaves no half
    // theme behind.
    const double level = AList[1].isEmpty() ? 0.0 : StrToFloatStrict(DecimalSeparatorToPoint(AList[1]));
    bool ok = false;
    // Blanks around the number are accepted. An empty text is no number, so it ends in the
    // conversion error, unlike an empty level.
    const int visible = AList[5].trimmed().toInt(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(AList[5]));
    // The theme joins the collection at this point, so the checks that can reject the texts have
    // to stay above it.
    auto* theme = AddClassToCollection<TYClass_InterpolSrfTheme>();
    theme->SetTyp(AList[0]);
    if (!AList[1].isEmpty()) theme->SetLevel(level);
    theme->SetName(AList[2]);
    theme->SetLVL(AList[3]);
    theme->SetGTL(AList[4]);
    // The property holds a byte, so the parsed number is narrowed to its low eight bits; 0 and 1
    // pass unchanged.
    theme->SetVisible(quint8(visible));
    // Each optional text is tested by its own index, so a list of 7 fills GTL2 alone and a list of
    // 8 also DatName. Texts beyond the ninth are ignored.
    if (AList.size() > 6) theme->SetGTL2(AList[6]);
    if (AList.size() > 7) theme->SetDatName(AList[7]);
    if (AList.size() > 8) theme->SetLabelTyp(AList[8]);
    return theme;
}

// ---- Difference sub-processes -------------------------------------------------------------

void TYClass_InterpolSrfSubProcDifference::InitProperties()
{
    inherited::InitProperties();
    // The 2 is the number of Active in the class's item table and must follow it if the table is
    // renumbered. The value is set only when the item has just been created.
    if (InitItems(QItems).Created(2)) SetActive(false);
}

QString TYClass_InterpolSrfSubProcDifference::GetUserClassName() const
{
    return SrfNameOrUntitled(Name());
}

void TYClass_InterpolSrfSubProcDifferences::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_InterpolSrfSubProcDifferences::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SrfAllButtons(CollectionOptions, TYClass_InterpolSrfSubProcDifference::QClass);
}

QString TYClass_InterpolSrfSubProcDifferences::GetUserClassName() const
{
    return QStringLiteral("weitere Berechnungen");
}

// ---- Processes ----------------------------------------------------------------------------

void TYClass_InterpolSrfProcess::InitProperties()
{
    inherited::InitProperties();
    // Active is item 2 in this table as well, so a new process starts inactive.
    if (InitItems(QItems).Created(2)) SetActive(false);
}

QString TYClass_InterpolSrfProcess::GetUserClassName() const
{
    return SrfNameOrUntitled(Name());
}

QString TYClass_InterpolSrfProcess::MNrFile() const
{
    // The role of a source is fixed by its position: index 0 is used here and index 1 in OfwFile.
    // Reordering the list therefore changes both results.
    const TYClass_InterpolSrfDatasourceList* sources = Datasources();
    return sources->Count() > 0 && sources->Datasource(0) ? sources->Datasource(0)->FileName() : QString();
}

QString TYClass_InterpolSrfProcess::OfwFile() const
{
    const TYClass_InterpolSrfDatasourceList* sources = Datasources();
    return sources->Count() > 1 && sources->Datasource(1) ? sources->Datasource(1)->FileName() : QString();
}

void TYClass_InterpolSrfProcess::ReadDatasources()
{
    TYClass_InterpolSrfDatasourceList* sources = Datasources();
    // An exception from one source ends the loop. The sources before it then hold the new file
    // contents, and those after it keep their old ones.
    for (int i = 0; i < sources->Count(); ++i)
        if (TYClass_InterpolSrfDatasource* source = sources->Datasource(i)) source->ReadDatasource();
}

// With the corners (1.5, 2.5) and (10.5, 20.5) the result is "1.5/2.5/10.5/20.5". GetArea takes
// this text apart again by position, so the order must not change on one side only.
QString TYClass_InterpolSrfProcess::CornersAsString() const
{
    // The point form directly: the user's format with its separator
    // replaced by a point gives the same text, without the thousands
    // separator a locale might add.
    return QStringList{FloatToStrPoint(XMin()), FloatToStrPoint(YMin()), FloatToStrPoint(XMax()),
                       FloatToStrPoint(YMax())}
        .join(QLatin1Char('/'));
}

QString TYClass_InterpolSrfProcess::GetArea() const
{
    // The parts are in the order XMin, YMin, XMax, YMax, so xMax is part 2 and yMin part 1. The
    // corners above become ",xMin:=1.5,xMax:=10.5,yMin:=2.5,yMax:=20.5"; the leading comma lets
    // the text follow another argument.
    const QStringList parts = CornersAsString().split(QLatin1Char('/'));
    return QStringLiteral(",xMin:=") + parts.value(0) + QStringLiteral(",xMax:=") + parts.value(2) +
           QStringLiteral(",yMin:=") + parts.value(1) + QStringLiteral(",yMax:=") + parts.value(3);
}

void TYClass_InterpolSrfProcesses::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_InterpolSrfProcesses::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SrfAllButtons(CollectionOptions, TYClass_InterpolSrfProcess::QClass);
}

QString TYClass_InterpolSrfProcesses::GetUserClassName() const
{
    return QStringLiteral("Berechnungen");
}

void TYClass_InterpolSrfMonitoring::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_InterpolSrfMonitoring::GetUserClassName() const
{
    return QStringLiteral("Monitoring");
}

QString TYClass_InterpolSrfMonitoring::GetProcessName(const QString& AType) const
{
    // Case counts in the type, and the first match decides. A matching process without a name also
    // gives an empty text, so an empty result does not prove that the type is absent.
    const TYClass_InterpolSrfProcesses* processes = Processes();
    for (int i = 0; i < processes->Count(); ++i)
        if (const TYClass_InterpolSrfProcess* process = processes->Process(i);
            process && process->Typ() == AType)
            return process->Name();
    return QString();
}

// ---- Option sets --------------------------------------------------------------------------

void TYClass_InterpolSrfKriging::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_InterpolSrfKriging::GetOptions() const
{
    QString text;
    // Zero still switches the search on; only a negative value leaves out the whole block, and the
    // other search settings then have no effect.
    if (SearchDataPerSect() >= 0) {
        text += QStringLiteral(",SearchEnable:=true");
        text += QStringLiteral(",SearchDataPerSect:=") + QString::number(SearchDataPerSect());
        text += QStringLiteral(",SearchMinData:=") + QString::number(SearchMinData());
        text += QStringLiteral(",SearchMaxEmpty:=") + QString::number(SearchMaxEmpty());
        text += QStringLiteral(",SearchRad1:=") + QString::number(SearchRad1());
        text += QStringLiteral(",SearchRad2:=") + QString::number(SearchRad2());
        // The angle is a real number and goes through the point form, while the settings before it
        // are integers and need no separator.
        text += QStringLiteral(",SearchAngle:=") + FloatToStrPoint(SearchAngle());
    }
    // The neutral values are compared exactly, so a ratio of 1.5 is written and 1 is not. Ratio
    // and angle are decided separately; with the search off and both neutral the result is empty.
    if (AnisotropyRatio() != 1.0)
        text += QStringLiteral(",AnisotropyRatio:=") + FloatToStrPoint(AnisotropyRatio());
    if (AnisotropyAngle() != 0.0)
        text += QStringLiteral(",AnisotropyAngle:=") + FloatToStrPoint(AnisotropyAngle());
    return text;
}

void TYClass_InterpolSrfInterpolations::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_InterpolSrfInterpolations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SrfAllButtons(CollectionOptions, TYClass_InterpolSrfKriging::QClass);
}

TYClass_InterpolSrfKriging* TYClass_InterpolSrfInterpolations::FindInterpolation(const QString& AType,
                                                                                 const QString& AName) const
{
    // Both texts must match in the same entry, so the same name may occur once per type without
    // confusion.
    for (int i = 0; i < Count(); ++i)
        if (auto* item = QuarvoCast<TYClass_InterpolSrfKriging>(At(i));
            item && item->Typ().compare(AType, Qt::CaseInsensitive) == 0 &&
            item->Name().compare(AName, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

void TYClass_InterpolSrfVariogram::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_InterpolSrfVariogram::GetVariogram() const
{
    // All four parts are written, also a neutral ratio or angle, in contrast to GetOptions of the
    // kriging class. The text starts without a comma and separates its parts by a comma and a
    // blank.
    return QStringLiteral("VarioType:=") + VarioType() + QStringLiteral(", Param1:=") +
           FloatToStrPoint(Param1()) + QStringLiteral(", AnisotropyRatio:=") +
           FloatToStrPoint(AnisotropyRatio()) + QStringLiteral(", AnisotropyAngle:=") +
           FloatToStrPoint(AnisotropyAngle());
}

void TYClass_InterpolSrfVariograms::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_InterpolSrfVariograms::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SrfAllButtons(CollectionOptions, TYClass_InterpolSrfVariogram::QClass);
}

TYClass_InterpolSrfVariogram* TYClass_InterpolSrfVariograms::FindVariogram(const QString& AName) const
{
    return SrfFindByName<TYClass_InterpolSrfVariogram>(*this, AName);
}

void TYClass_InterpolSrfLabel::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_InterpolSrfLabel::HasFrequencies() const
{
    // Zero counts as a set value; a single negative number is enough to make the whole group
    // unset.
    return LabelFreqFirst() >= 0 && LabelFreqSet() >= 0 && LabelFreqSkip() >= 0;
}

QString TYClass_InterpolSrfLabel::GetFrequencies() const
{
    // The numbers are written without a test, so HasFrequencies has to be asked first if negative
    // ones must not appear. First 1, set 2 and skip 3 give
    // "FirstIndex:=1,NumberToSet:=2,NumberToSkip:=3", without a leading comma.
    return QStringLiteral("FirstIndex:=") + QString::number(LabelFreqFirst()) +
           QStringLiteral(",NumberToSet:=") + QString::number(LabelFreqSet()) +
           QStringLiteral(",NumberToSkip:=") + QString::number(LabelFreqSkip());
}

void TYClass_InterpolSrfLabels::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_InterpolSrfLabels::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SrfAllButtons(CollectionOptions, TYClass_InterpolSrfLabel::QClass);
}

TYClass_InterpolSrfLabel* TYClass_InterpolSrfLabels::FindLabel(const QString& AName) const
{
    return SrfFindByName<TYClass_InterpolSrfLabel>(*this, AName);
}
