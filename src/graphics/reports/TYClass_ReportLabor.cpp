/*
 * Implements the laboratory report as a collection of lines, where LineType() selects which
 * content object of a line counts: a parameter, a text, a programme, dynamic captions or a page
 * break. The list text, the tree children and the collecting of data types all branch on that
 * type. The report object answers questions about the whole collection, such as which data types
 * it uses, and reads or changes the first programme line. Sign libraries are handled separately,
 * through the background of each line's text object.
 */
#include "graphics/reports/TYClass_ReportLabor.h"

#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/IQuarvoSignRegistry.h"
#include "graphics/reports/Quarvo_ReportParameters.h"
#include "graphics/reports/TYClass_ReportCol.h"

QUARVO_CLASS_IMPL(TYClass_ReportLaborLineParam)
QUARVO_ITEMS_IMPL(TYClass_ReportLaborLineParam)
QUARVO_CLASS_IMPL(TYClass_ReportLaborLineText)
QUARVO_ITEMS_IMPL(TYClass_ReportLaborLineText)
QUARVO_CLASS_IMPL(TYClass_ReportLaborLineMesProg)
QUARVO_ITEMS_IMPL(TYClass_ReportLaborLineMesProg)
QUARVO_CLASS_IMPL(TYClass_ReportLaborDynamicCaptions)
QUARVO_ITEMS_IMPL(TYClass_ReportLaborDynamicCaptions)
QUARVO_CLASS_IMPL(TYClass_ReportLaborLine)
QUARVO_ITEMS_IMPL(TYClass_ReportLaborLine)
QUARVO_CLASS_IMPL(TYClass_ReportLaborLines)
QUARVO_ITEMS_IMPL(TYClass_ReportLaborLines)
QUARVO_CLASS_IMPL(TYClass_ReportLabor)
QUARVO_ITEMS_IMPL(TYClass_ReportLabor)

namespace {

// The graphic element above answers for the frames of a line's content.
TY_Quarvo* LaborNearestElement(TY_Quarvo* AFrom, TY_Quarvo* AOwn)
{
    // A dynamic_cast of a null pointer gives null, so having no element above and having one that
    // is no TY_Quarvo both end at AOwn. Callers pass their parent and themselves.
    if (AFrom)
        if (auto* element = dynamic_cast<TY_Quarvo*>(AFrom->GetParentGraphicElementar())) return element;
    return AOwn;
}

}  // namespace

// ---- Parameter line --------------------------------------------------------------------------------

void TYClass_ReportLaborLineParam::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(5332);
}

QString TYClass_ReportLaborLineParam::GetUserClassName() const
{
    return GetResString(6157);
}

TY_Quarvo* TYClass_ReportLaborLineParam::GetFrameInfoHandler()
{
    return LaborNearestElement(ParentQuarvo, this);
}

QString TYClass_ReportLaborLineParam::GetDatType() const
{
    // The data type is the part before the first colon: "AB:x:y" gives "AB". A name without a
    // colon gives an empty string, not the whole name, and GetUsedDatTypes() drops empty results.
    const QString name = ParameterName();
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : name.left(colon);
}

QString TYClass_ReportLaborLineParam::GetUIMesParamName() const
{
    return ReportParameterUIName(*this, ParameterName());
}

// ---- Text line -------------------------------------------------------------------------------------

void TYClass_ReportLaborLineText::InitProperties()
{
    inherited::InitProperties();
    // The outline style is set only when item 3 is reported as created, so the style of an item
    // that already existed is not overwritten.
    if (InitItems(QItems).Created(3)) BackGround()->GetOutLine()->SetStyle(0);
    SetHelpClassID(5334);
}

void TYClass_ReportLaborLineText::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The property to check lies in the TextParams() child, so that object is passed and not this
    // line.
    Font()->CheckCyrillicProperty(TextParams(), 1);
}

QString TYClass_ReportLaborLineText::GetUserClassName() const
{
    // The caption is built on a copy, so the stored text keeps its line breaks. Each backslash or
    // control character listed becomes one blank, so "\r\n" turns into two and the length does not
    // change. A text of 30 characters is returned whole; one of 31 is cut to 27 plus three dots.
    QString text = TextParams()->Text();
    for (QChar& c : text)
        if (c == QLatin1Char('\\') || c == QLatin1Char('\r') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    // At most 30 characters in all, the ellipsis included.
    return text.size() > 30 ? text.left(27) + QStringLiteral("...") : text;
}

std::vector<TY_Quarvo*> TYClass_ReportLaborLineText::TreeChildren() const
{
    // The sign and the outline are listed directly beside the font, so the background that holds
    // them gets no node of its own.
    return {Font(), BackGround()->GetSign(), BackGround()->GetOutLine()};
}

void TYClass_ReportLaborLineText::TreeViewUI_CreateChildNodes()
{
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

// ---- Programme line --------------------------------------------------------------------------------

void TYClass_ReportLaborLineMesProg::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(4)) SetSignifikantAnzahl(2);
    SetHelpClassID(7085);
}

QString TYClass_ReportLaborLineMesProg::GetUserClassName() const
{
    // The data type is tested first: without it a programme name is not shown, even when one is
    // set. With type "AB" and name "P1" the caption is "AB:P1"; with no name, a resource text
    // follows the colon.
    if (DatType().isEmpty()) return GetResString(3331);
    return DatType() + QLatin1Char(':') + (MesProgName().isEmpty() ? GetResString(6367) : MesProgName());
}

TY_Quarvo* TYClass_ReportLaborLineMesProg::GetFrameInfoHandler()
{
    return LaborNearestElement(ParentQuarvo, this);
}

// ---- Dynamic captions ------------------------------------------------------------------------------

void TYClass_ReportLaborDynamicCaptions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(7111);
}

QString TYClass_ReportLaborDynamicCaptions::GetUserClassName() const
{
    return GetResString(4067);
}

void TYClass_ReportLaborDynamicCaptions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetReportCollectionOptions(CollectionOptions, TYClass_ReportLaborLineText::QClass, 3256, 0);
}

// ---- Line ------------------------------------------------------------------------------------------

void TYClass_ReportLaborLine::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(5328);
}

QString TYClass_ReportLaborLine::GetCollectionItemListBoxText() const
{
    const int position = ParentQuarvo ? ParentQuarvo->IndexOf(this) + 1 : 1;
    QString name = LineName();
    // A name given to the line wins over the text derived from its content. The switch has no
    // default, so a type that matches no case leaves the name empty and the result is only the
    // position, such as "3: ".
    if (name.isEmpty()) {
        switch (LineType()) {
        case rplb_MesParam: name = LineParam()->GetUIMesParamName(); break;
        case rplb_Text: name = LineText()->GetUserClassName(); break;
        case rplb_NewPage: name = GetResString(3685); break;
        case rplb_MesProg: name = LineMesProg()->GetUserClassName(); break;
        case rplb_DynamicCaptions: name = GetResString(4067); break;
        }
    }
    return QString::number(position) + QStringLiteral(": ") + name;
}

std::vector<TY_Quarvo*> TYClass_ReportLaborLine::TreeChildren() const
{
    // Only the content object that fits the current type is shown, although the others can still
    // be reached through their accessors. A page break has no content and yields an empty list.
    switch (LineType()) {
    case rplb_MesParam: return {LineParam()};
    case rplb_Text: return {LineText()};
    case rplb_MesProg: return {LineMesProg()};
    case rplb_DynamicCaptions: return {DynamicCaptions()};
    case rplb_NewPage: break;
    }
    return {};
}

void TYClass_ReportLaborLine::TreeViewUI_CreateChildNodes()
{
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

// ---- Lines -----------------------------------------------------------------------------------------

void TYClass_ReportLaborLines::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_ReportLaborLines::GetUserClassName() const
{
    return GetResString(3684);
}

void TYClass_ReportLaborLines::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetReportCollectionOptions(CollectionOptions, TYClass_ReportLaborLine::QClass, 3256, 0);
}

void LoadReportSignLibrary(TYClass_GraphicSign& ASign, const QString& ADescriptor)
{
    // The descriptor must be set before the tab is read back, since the library loaded is the one
    // the sign then names. An empty descriptor keeps the sign's present tab. With no registry or
    // an empty tab nothing is loaded, but a descriptor that was passed stays set.
    if (!ADescriptor.isEmpty()) ASign.SignDefs()->SetSignTab(ADescriptor);
    const QString library = ASign.SignDefs()->SignTab();
    if (IQuarvoSignRegistry* registry = QuarvoSignRegistry(); registry && !library.isEmpty())
        registry->LoadSignLib(library, true);
}

void TYClass_ReportLaborLines::LoadSgnSymTabs(const QString& ADescriptor)
{
    // Every non-null line is handled whatever its type, so the text background of a parameter or
    // programme line receives the descriptor too.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_ReportLaborLine* line = LineAt(i))
            LoadReportSignLibrary(*line->LineText()->BackGround()->GetSign(), ADescriptor);
}

// ---- The laboratory report -------------------------------------------------------------------------

void TYClass_ReportLabor::InitProperties()
{
    inherited::InitProperties();
    // MultiAnalysesCount starts at 1, and only when item 3 is reported as created.
    if (InitItems(QItems).Created(3)) SetMultiAnalysesCount(1);
}

QString TYClass_ReportLabor::GetUserClassName() const
{
    return GetResString(3681);
}

void TYClass_ReportLabor::GetUsedDatTypes(QStringList& AList) const
{
    // AList is not cleared, so entries already there stay and also count as duplicates. Lines with
    // "AB:x", "CD:y" and "AB:z" add "AB" and "CD" once each, in line order.
    auto add = [&AList](const QString& ADatType) {
        if (!ADatType.isEmpty() && !AList.contains(ADatType)) AList << ADatType;
    };
    const TYClass_ReportLaborLines& lines = *LaborLines();
    for (int i = 0; i < lines.Count(); ++i) {
        const TYClass_ReportLaborLine* line = lines.LineAt(i);
        if (!line) continue;
        // Parameter and programme lines name one type each and go through the add helper. A text
        // can mention several, so AddUsedDataTypeCodes gets the list itself and does not pass
        // through that helper. The remaining types add nothing here.
        switch (line->LineType()) {
        case rplb_MesParam: add(line->LineParam()->GetDatType()); break;
        case rplb_MesProg: add(line->LineMesProg()->DatType()); break;
        case rplb_Text: AddUsedDataTypeCodes(line->LineText()->TextParams()->Text(), AList); break;
        default: break;
        }
    }
}

TYClass_ReportLaborLineMesProg* TYClass_ReportLabor::FirstProgramme() const
{
    // Both GetMesProgram() and SetMesProgram() go through this search, so they refer to the same
    // line and later programme lines are out of their reach. The pointer is non-const although the
    // method is const, because SetMesProgram() writes through it.
    const TYClass_ReportLaborLines& lines = *LaborLines();
    for (int i = 0; i < lines.Count(); ++i)
        if (const TYClass_ReportLaborLine* line = lines.LineAt(i))
            if (line->LineType() == rplb_MesProg) return line->LineMesProg();
    return nullptr;
}

bool TYClass_ReportLabor::GetMesProgram(QString& ADatType, QString& AMesProgName) const
{
    const TYClass_ReportLaborLineMesProg* programme = FirstProgramme();
    // Without a programme line both output strings keep what the caller put in them, so the return
    // value must be checked first.
    if (!programme) return false;
    ADatType = programme->DatType();
    AMesProgName = programme->MesProgName();
    return true;
}

bool TYClass_ReportLabor::SetMesProgram(const QString& ADatType, const QString& AMesProgName)
{
    TYClass_ReportLaborLineMesProg* programme = FirstProgramme();
    // No programme line is added when none exists; the report stays unchanged and the caller gets
    // false.
    if (!programme) return false;
    programme->SetDatType(ADatType);
    programme->SetMesProgName(AMesProgName);
    return true;
}
