/*
 * Defines the columns of a report and works out how each cell looks and links. A cell's text and
 * record are tested against the column's conditional designs, and the first that holds gives the
 * design; then, if the enclosing graphic has its portal enabled, the condition links are tried.
 * The collection sums widths, gathers the data types and fields its macros use, and prepares the
 * footer calculation. Columns refer to one another by position, so code that changes their order
 * has to adjust those references. Run-time marks such as emptiness and dynamic width live in the
 * column parameters beside the stored settings.
 */
#include "graphics/reports/TYClass_ReportCol.h"

#include "core/TY_QuarvoTree.h"
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_FieldType.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "graphics/reports/TYClass_ReportLabor.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QRegularExpression>

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_YReportCellDesign)
QUARVO_ITEMS_IMPL(TYClass_YReportCellDesign)
QUARVO_CLASS_IMPL(TYClass_YReportCellDesigns)
QUARVO_ITEMS_IMPL(TYClass_YReportCellDesigns)
QUARVO_CLASS_IMPL(TYClass_ReportColLegendText)
QUARVO_ITEMS_IMPL(TYClass_ReportColLegendText)
QUARVO_CLASS_IMPL(TYClass_ReportColHeaderText)
QUARVO_ITEMS_IMPL(TYClass_ReportColHeaderText)
QUARVO_CLASS_IMPL(TYClass_ReportColContentOptions)
QUARVO_ITEMS_IMPL(TYClass_ReportColContentOptions)
QUARVO_CLASS_IMPL(TYClass_ReportColParams)
QUARVO_ITEMS_IMPL(TYClass_ReportColParams)
QUARVO_CLASS_IMPL(TYClass_ReportCol)
QUARVO_ITEMS_IMPL(TYClass_ReportCol)
QUARVO_CLASS_IMPL(TYClass_ReportCols)
QUARVO_ITEMS_IMPL(TYClass_ReportCols)

namespace {

// The three dots come on top of ALength: at 4, "abcdef" becomes "abcd...", while a text of exactly
// 4 characters stays whole.
QString Shortened(const QString& AText, int ALength)
{
    return AText.size() > ALength ? AText.left(ALength) + QStringLiteral("...") : AText;
}

// The cell text as the value of a result condition of the given format.
TQuarvoFieldType CellFieldType(quint8 AFormat)
{
    // A new design gets format 2, so its result condition compares numbers until the format is
    // changed; a code not listed here compares as text.
    switch (AFormat) {
    case 2: return quarft_Double;
    case 4: return quarft_Date;
    case 8: return quarft_TimeStamp;
    default: return quarft_Text;
    }
}

}  // namespace

void SetReportCollectionOptions(TCollectionOptions& AOptions, const TY_ClassInfo& AItemClass, quint16 AHint,
                                quint16 AMinCount)
{
    // Callers run the inherited GetCollectionClassInfo first, because the fields set here are to
    // replace what it filled in.
    AOptions.CollectionClass = &AItemClass;
    AOptions.CollectionFrameOption = tcfb_allbuttons;
    AOptions.PropsMsg = 203;
    AOptions.HintRes = AHint;
    AOptions.MinItemCount = AMinCount;
}

void ForbidReportClipboardCopy(TY_Quarvo::TTY_ClipboardInfo& AInfo)
{
    // The set is rebuilt without tclpo_CopyClass. Walking from tclpo_CopyClass to
    // tclpo_CollapseElement relies on the options being numbered without gaps in that span; an
    // option outside it would be lost.
    TY_Quarvo::TClipInsertOptions kept;
    for (int o = TY_Quarvo::tclpo_CopyClass; o <= TY_Quarvo::tclpo_CollapseElement; ++o) {
        const auto option = TY_Quarvo::TClipInsertOption(o);
        if (option != TY_Quarvo::tclpo_CopyClass && AInfo.ClipboardInfo.Contains(option))
            kept.Include(option);
    }
    AInfo.ClipboardInfo = kept;
}

// ---- Conditional cell designs ---------------------------------------------------------------------

void TYClass_YReportCellDesign::InitProperties()
{
    inherited::InitProperties();
    // Defaults go just to items that were missing, so a loaded design keeps its format and outline
    // style. The help numbers further down are set on each initialisation instead.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(4)) SetCellTextFormat(2);
    if (created.Created(6)) BackGround()->OutLine()->SetStyle(0);
    SetHelpClassID(771);
    Font()->SetHelpClassID(854);
    TYClass_GraphicSign& fill = *BackGround()->GetSign();
    fill.SetHelpClassID(842);
    fill.SignDefs()->SetHelpClassID(844);
    fill.Colors()->SetHelpClassID(846);
    BackGround()->GetOutLine()->SetHelpClassID(848);
}

QString TYClass_YReportCellDesign::GetCollectionItemListBoxText() const
{
    const TY_Quarvo* parent = ParentQuarvo;
    const int position = parent ? parent->IndexOf(this) + 1 : 1;
    // An unnamed design is listed by its condition. The second design with a condition of 20
    // characters appears as "2.) " plus the first 15 characters and three dots.
    const QString name = CellDesignName().isEmpty() ? Shortened(Condition(), 15) : CellDesignName();
    return QString::number(position) + QStringLiteral(".) ") + name;
}

std::vector<TY_Quarvo*> TYClass_YReportCellDesign::TreeChildren() const
{
    return {Font(), BackGround()->GetSign(), BackGround()->GetOutLine()};
}

void TYClass_YReportCellDesign::TreeViewUI_CreateChildNodes()
{
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

void TYClass_YReportCellDesign::BuildCellTextParameters(TYClass_QuarvoTree* Tree) const
{
    if (!Tree) return;
    TYClass_QuarvoTreeNode* root =
        Tree->AddNameDescriptorNode(nullptr, GetResString(3308), QStringLiteral("CALCPARS"), 46, nullptr);
    Tree->AddNameDescriptorNode(root, GetResString(3439), QStringLiteral("%CELLTEXT"), 110, nullptr);
}

void TYClass_YReportCellDesigns::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(771);
}

QString TYClass_YReportCellDesigns::GetUserClassName() const
{
    return GetResString(3442);
}

void TYClass_YReportCellDesigns::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetReportCollectionOptions(CollectionOptions, TYClass_YReportCellDesign::QClass, 3256, 0);
}

void TYClass_YReportCellDesigns::AddQueryFieldNames(QStringList& AList) const
{
    // Record conditions are the ones that name fields of the query; a result condition is tested
    // against the cell's text and is left out.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_YReportCellDesign* design = DesignAt(i))
            if (design->CellConditionType() == tcd_recordcondition)
                AddDollarMacrosUpper(design->Condition(), AList);
}

void TYClass_YReportCellDesigns::LoadSgnSymTabs(const QString& ADescriptor)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_YReportCellDesign* design = DesignAt(i))
            LoadReportSignLibrary(*design->BackGround()->GetSign(), ADescriptor);
}

// ---- Legend, header text, content options ---------------------------------------------------------

void TYClass_ReportColLegendText::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(10442);
}

QString TYClass_ReportColLegendText::GetUserClassName() const
{
    return GetResString(3597);
}

void TYClass_ReportColHeaderText::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(8725);
}

QString TYClass_ReportColHeaderText::GetUserClassName() const
{
    return GetResString(3593);
}

void TYClass_ReportColHeaderText::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                   TTY_ClipboardInfo& ClipboardInfo)
{
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    // Done after the inherited call, which could otherwise put the copy option back.
    ForbidReportClipboardCopy(ClipboardInfo);
}

void TYClass_ReportColContentOptions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(10887);
}

QString TYClass_ReportColContentOptions::GetUserClassName() const
{
    return GetResString(1367);
}

// ---- Column parameters ----------------------------------------------------------------------------

void TYClass_ReportColParams::InitProperties()
{
    inherited::InitProperties();
    // A loaded column keeps its stored values: one saved as hidden stays hidden, and the width of
    // 400 applies just where no width was stored.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetColumnWidth(400);
    if (created.Created(8)) SetVisible(true);
    if (created.Created(10)) SetUseInFooter(true);
    if (created.Created(15)) SetAutoRowHeight(true);
    if (created.Created(16)) SetMinRowHeight(80);
    if (created.Created(18)) SetPictureType(kReportPictureTypeDocument);
    SetHelpClassID(765);
    PictureBarCodeOptions()->SetHelpClassID(10889);
}

QString TYClass_ReportColParams::GetUserClassName() const
{
    return GetResString(1579);
}

void TYClass_ReportColParams::SetRTFText(const QString& Value)
{
    // The cached translation has to go together with the old text; otherwise GetFinalTitle would
    // go on returning the translation of the previous title.
    SetColumnTitleRTF(Value);
    ResetTitleTranslation();
}

void TYClass_ReportColParams::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const auto* other = QuarvoCast<TYClass_ReportColParams>(Source);
    if (!other) return;
    TitleTranslated = other->TitleTranslated;
    TranslatedTitle = other->TranslatedTitle;
    IsEmptyColumn = other->IsEmptyColumn;
    ColumnWidthDynamic = other->ColumnWidthDynamic;
}

std::vector<TY_Quarvo*> TYClass_ReportColParams::TreeChildren()
{
    // The column type is asked first, so a text column does not show bar code options even when
    // its picture type is set to bar code.
    if (ReportColumnType() == rpcolt_Text) return {ReportColContentOptions()};
    if (PictureType() == kReportPictureTypeBarCode) return {PictureBarCodeOptions()};
    return {};
}

void TYClass_ReportColParams::TreeViewUI_CreateChildNodes()
{
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

bool TYClass_ReportColParams::GetTreeViewUI_NodeHasChildren() const
{
    // The same conditions as in TreeChildren, repeated because that method is not const and may
    // create the content options. Change both together, or the tree may show a node that opens to
    // nothing.
    return ReportColumnType() == rpcolt_Text || PictureType() == kReportPictureTypeBarCode;
}

TYClass_ReportColContentOptions* TYClass_ReportColParams::ReportColContentOptions()
{
    // Created on first use and kept, so repeated calls return the same object. The column
    // parameters own it; callers must not delete the pointer.
    if (!FReportColContentOptions)
        FReportColContentOptions = TY_Quarvo::CreateRuntime<TYClass_ReportColContentOptions>(this);
    return FReportColContentOptions.get();
}

QString TYClass_ReportColParams::GetFinalTitle() const
{
    // The flag decides, not the text, so a title whose translation is empty is returned as empty
    // and does not fall back to the stored one.
    if (TitleTranslated) return TranslatedTitle;
    return UseRTFColumnTitle() ? ColumnTitleRTF() : ColumnTitle();
}

void TYClass_ReportColParams::ResetTitleTranslation()
{
    TitleTranslated = false;
    TranslatedTitle.clear();
}

// ---- One column -----------------------------------------------------------------------------------

void TYClass_ReportCol::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    SetHelpClassID(763);
    Font()->SetHelpClassID(767);
    CellDesigns()->SetHelpClassID(769);
}

std::vector<TY_Quarvo*> TYClass_ReportCol::TreeChildren() const
{
    std::vector<TY_Quarvo*> children;
    // The order of the pushes is the order in the tree. A picture column goes without the text
    // settings: no font, no cell designs and no legend text.
    if (!Compare_HasCompareInfo()) children.push_back(ColParams()->ReportColHeaderText());
    children.push_back(ColParams());
    if (!IsPictureColumn()) {
        children.push_back(Font());
        children.push_back(CellDesigns());
        // A column on its own is one of a basic report, the default kind.
        const IQuarvoReportDataSourceOwner* report = ParentSupports<IQuarvoReportDataSourceOwner>();
        if (!report || report->ReportIsBasic()) children.push_back(ReportColLegendText());
    }
    if (PortalEnabled()) children.push_back(ConditionLinks());
    return children;
}

void TYClass_ReportCol::TreeViewUI_CreateChildNodes()
{
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

void TYClass_ReportCol::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    Font()->CheckCyrillicProperty(TextParams(), 1);
    Font()->CheckCyrillicProperty(ColParams(), 5);
    Font()->CheckCyrillicProperty(ColParams(), 6);
}

void TYClass_ReportCol::SetAutoColField(const TYClass_FieldDef* AField)
{
    // Clearing comes before the null test, so passing null removes the field. The column keeps a
    // copy of its own and the caller keeps AField.
    FAutoColField.reset();
    if (!AField) return;
    QuarvoPtr<TY_Quarvo> copy = AField->CreateRootClassCopy();
    if (auto* field = QuarvoCast<TYClass_FieldDef>(copy.get())) {
        // Ownership leaves the temporary pointer just when the cast succeeded; a copy of another
        // class is destroyed with that pointer.
        copy.release();
        FAutoColField.reset(field);
    }
}

QString TYClass_ReportCol::GetCollectionItemListBoxText() const
{
    const TY_Quarvo* parent = ParentQuarvo;
    const int position = parent ? parent->IndexOf(this) + 1 : 1;
    // A column without a name is listed by the first 40 characters of its text macro, for example
    // "3: $DEPTH$" for the third column.
    const QString name =
        ColParams()->ColumnName().isEmpty() ? Shortened(TextParams()->Text(), 40) : ColParams()->ColumnName();
    return QString::number(position) + QStringLiteral(": ") + name;
}

TQuarvoReportColumnOptions TYClass_ReportCol::CleaningOptions() const
{
    // A snapshot: changes made to it do not reach the column, and the emptiness mark is written
    // back by TakeEmptyColumns.
    const TYClass_ReportColParams& p = *ColParams();
    TQuarvoReportColumnOptions o;
    o.Visible = p.Visible();
    o.RemoveDuplicateEntrys = p.RemoveDuplicateEntrys();
    o.RemoveDuplicateHorLines = p.RemoveDuplicateHorLines();
    o.RemoveEmptyColumn = p.RemoveEmptyColumn();
    o.RemoveEmptyColumnString = p.RemoveEmptyColumnString();
    o.UseLineFromOtherColumn = p.UseLineFromOtherColumn();
    o.LineFromOtherColumn = p.LineFromOtherColumn();
    o.RemoveBetweenLines = p.RemoveBetweenLines();
    o.IsEmptyColumn = p.IsEmptyColumn;
    return o;
}

QString TYClass_ReportCol::TextMacro() const
{
    return TextParams()->Text();
}

void TYClass_ReportCol::TranslationSettings(quint8 ADefaultOption, qint32& ALanguage,
                                            TSVO_TransOpts& AOptions) const
{
    TextParams()->PrepareTranslationParams(ADefaultOption, ALanguage, AOptions);
}

bool TYClass_ReportCol::RTFTitle() const
{
    return ColParams()->UseRTFColumnTitle();
}

QString TYClass_ReportCol::ColumnTitle(bool ARTF) const
{
    return ARTF ? ColParams()->ColumnTitleRTF() : ColParams()->ColumnTitle();
}

bool TYClass_ReportCol::IsPictureColumn() const
{
    return ColParams()->ReportColumnType() == rpcolt_Picture;
}

bool TYClass_ReportCol::PictureIsDocument() const
{
    return ColParams()->PictureType() == kReportPictureTypeDocument;
}

QString TYClass_ReportCol::PictureMacro() const
{
    return ColParams()->DocumentName();
}

int TYClass_ReportCol::MatchingDesign(const QString& AText, const TYClass_Record* ARecord,
                                      const TYClass_FieldDefs* AFields, bool AEmptyAsEmpty) const
{
    // Designs are tried in collection order, so their order is a priority: if those at 1 and 2
    // both hold, the result is 1, and if none holds it is -1. Confidence designs are not tested
    // here and never match; CalculateCellConfidence picks them.
    const TYClass_YReportCellDesigns& designs = *CellDesigns();
    for (int i = 0; i < designs.Count(); ++i) {
        const TYClass_YReportCellDesign* design = designs.DesignAt(i);
        if (!design || design->Condition().isEmpty()) continue;
        bool matches = false;
        try {
            if (design->CellConditionType() == tcd_recordcondition) {
                bool hadEmpty = false;
                // Without a record or field definitions the condition does not hold; the short
                // circuit keeps the evaluation from running on null.
                matches = ARecord && AFields &&
                          EvaluateRecordSelection(design->Condition(), ARecord, AFields, AEmptyAsEmpty,
                                                  hadEmpty, QLatin1Char('%'), QLatin1Char('_'));
            } else if (design->CellConditionType() == tcd_resultcondition) {
                const TQuarvoFieldType type = CellFieldType(design->CellTextFormat());
                QString value = AText;
                // Works on a copy, so the cell still shows "3,5" while the number compared is read
                // from "3.5".
                if (type == quarft_Double) value.replace(QLatin1Char(','), QLatin1Char('.'));
                matches = EvaluateCellSelection(value, design->Condition(), type, AEmptyAsEmpty,
                                                QLatin1Char('%'), QLatin1Char('_'));
            }
        } catch (const std::exception&) {
            // A design whose condition cannot be evaluated does not hold; the next is tried.
            matches = false;
        }
        if (matches) return i;
    }
    return -1;
}

bool TYClass_ReportCol::PortalEnabled() const
{
    // A column outside a graphic counts as having no portal, which also hides the links' tree node
    // and leaves out their query fields.
    const IQuarvoGraphic* graphic = ParentSupports<IQuarvoGraphic>();
    return graphic && graphic->GetPortalEnabled();
}

void TYClass_ReportCol::CalculateCellDesignAndURL(TQuarvoReportGridCell& ACell, TYClass_QuarvoObject* AObject,
                                                  bool AEmptyAsEmpty,
                                                  const TYClass_TableStructure* AStructure,
                                                  const TYClass_Record* ARecord) const
{
    // The given structure has precedence over the record's own field definitions. With neither,
    // record conditions cannot hold, but result conditions still can.
    const TYClass_FieldDefs* fields = AStructure ? AStructure->FieldDefs()
                                      : ARecord  ? ARecord->TableFieldDefs()
                                                 : nullptr;
    const int design = MatchingDesign(ACell.CellText, ARecord, fields, AEmptyAsEmpty);
    if (design >= 0)
        ACell.CellDesignNeeded().Design().AssignFromConditionCellDesign(*CellDesigns()->DesignAt(design));
    CalculateCellLink(ACell, AObject, AStructure, ARecord);
}

void TYClass_ReportCol::CalculateCellLink(TQuarvoReportGridCell& ACell, TYClass_QuarvoObject* AObject,
                                          const TYClass_TableStructure* AStructure,
                                          const TYClass_Record* ARecord) const
{
    // Reset before the early returns, so a cell used again does not keep the link state of its
    // previous content.
    ACell.HasTrueLink = false;
    ACell.TrueLinkColor = 0;
    if (!PortalEnabled()) return;
    const TYClass_GraphicElementar* element =
        QuarvoCast<TYClass_GraphicElementar>(GetParentClass(TYClass_GraphicElementar::QClass));
    const qint32 objectCount = element ? element->GetDATA_ObjectCount() : 0;
    TYClass_YLConditionLink* link =
        ConditionLinks()->FindTrueCondition(ACell.CellText, ARecord, AStructure, objectCount);
    if (!link) return;
    const QString objectID = AObject ? AObject->INVID_GetLocationINVID() : QString();
    try {
        // HasTrueLink is set after the parameters are complete. A false result or an exception
        // falls through to the removal at the end, so a partly filled parameter set does not stay
        // in the cell.
        if (link->YLLink()->GetLinkParams(ACell.GLLinkParamsNeeded(), objectID, AObject, ARecord,
                                          AStructure)) {
            ACell.HasTrueLink = true;
            ACell.TrueLinkColor = link->FontColor();
            return;
        }
    } catch (const std::exception&) {
        // A link whose macros cannot be translated gives the cell no link.
    }
    ACell.RemoveGLLinkParams();
}

void TYClass_ReportCol::CalculateCellDesignAndURL(TReportCell& ACell) const
{
    // The caller gives no table structure here, so the fields come from the record; a cell without
    // a record can match result conditions alone.
    const TYClass_FieldDefs* fields = ACell.Record ? ACell.Record->TableFieldDefs() : nullptr;
    const int design = MatchingDesign(ACell.Text, ACell.Record, fields, false);
    if (design >= 0) {
        const TYClass_YReportCellDesign& d = *CellDesigns()->DesignAt(design);
        // An unnamed design is known by its position counted from 1: the design at index 0 gives
        // "1".
        ACell.Design = d.CellDesignName().isEmpty() ? QString::number(design + 1) : d.CellDesignName();
    }
    if (!PortalEnabled()) return;
    // A temporary grid cell lets CalculateCellLink do the work for this cell type as well. No
    // object is passed, so the link is built with an empty object ID.
    TQuarvoReportGridCell cell(rpct_Simple, ACell.Text);
    const auto* structure =
        ACell.Record ? QuarvoCast<TYClass_TableStructure>(ACell.Record->GetTableStructure()) : nullptr;
    CalculateCellLink(cell, nullptr, structure, ACell.Record);
    if (cell.HasTrueLink && cell.GLLinkParams) {
        const TYClass_YLLinkParams& params = cell.GLLinkParams->Params();
        const QString action = params.QuarvoServiceAction();
        const QString query = params.URLParams();
        // Action "show" and query "id=5" give "show?id=5"; when one is empty the other stands
        // alone without the question mark, and when both are empty so is the URL.
        ACell.URL = action.isEmpty() ? query : query.isEmpty() ? action : action + QLatin1Char('?') + query;
    }
}

void TYClass_ReportCol::CalculateCellConfidence(TQuarvoReportGridCell& ACell) const
{
    const TYClass_YReportCellDesigns& designs = *CellDesigns();
    // The condition text is not looked at, so a confidence design with an empty condition is used
    // too, unlike in MatchingDesign. The first one is taken, and without one the cell stays as it
    // was.
    for (int i = 0; i < designs.Count(); ++i)
        if (const TYClass_YReportCellDesign* design = designs.DesignAt(i);
            design && design->CellConditionType() == tcd_ConfidenceCondition) {
            ACell.CellDesignNeeded().Design().AssignFromConditionCellDesign(*design);
            return;
        }
}

void TYClass_ReportCol::AddQueryFieldNames(QStringList& AList) const
{
    AddDollarMacrosUpper(TextParams()->Text(), AList);
    CellDesigns()->AddQueryFieldNames(AList);
    if (PortalEnabled()) ConditionLinks()->AddQueryFieldNames(AList);
}

// ---- The column collection ------------------------------------------------------------------------

void TYClass_ReportCols::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ReportCols::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Runs for new and loaded collections alike, so a definition stored without columns also
    // receives the default column.
    CheckAfterInit();
}

QString TYClass_ReportCols::GetUserClassName() const
{
    return GetResString(3224);
}

QString TYClass_ReportCol::GetClipboardName() const
{
    return GetResString(3596);
}

void TYClass_ReportCols::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetReportCollectionOptions(CollectionOptions, TYClass_ReportCol::QClass, 3225, 1);
}

void TYClass_ReportCols::CheckAfterInit()
{
    if (Count() == 0) {
        auto* column = QuarvoCast<TYClass_ReportCol>(AddClassToCollection(TYClass_ReportCol::QClass));
        if (column) {
            column->TextParams()->SetText(QStringLiteral("$DEPTH$"));
            // Replaces the 400 that a new column's parameters set for themselves.
            column->ColParams()->SetColumnWidth(200);
            column->ColParams()->SetColumnTitle(GetResString(3596) + QStringLiteral(" 1"));
        }
    }
    // Stands outside the test, so the sort IDs of a filled collection are renumbered as well.
    SetSortIDsByOrder();
}

namespace {

template <class Width>
qint64 SumWidths(const TYClass_ReportCols& AColumns, int ANumber, Width AWidth)
{
    // Of five columns, 2 sums the first two, while 0, -1 and 7 sum the five. A column marked empty
    // still takes its place in that count but adds no width, so 2 with an empty first column gives
    // the width of the second.
    const int count = (ANumber <= 0 || ANumber > AColumns.Count()) ? AColumns.Count() : ANumber;
    qint64 sum = 0;
    for (int i = 0; i < count; ++i)
        if (const TYClass_ReportCol* column = AColumns.ColumnAt(i))
            if (!column->ColParams()->IsEmptyColumn) sum += AWidth(*column->ColParams());
    return sum;
}

}  // namespace

qint64 TYClass_ReportCols::GetSumColWidth(int ANumber) const
{
    return SumWidths(*this, ANumber,
                     [](const TYClass_ReportColParams& p) { return qint64(p.ColumnWidth()); });
}

qint64 TYClass_ReportCols::GetSumColWidthDynamic(int ANumber) const
{
    // ColumnWidthDynamic is a run-time value that the report's PrepareColWide sets, so that has to
    // run before this sum is used.
    return SumWidths(*this, ANumber,
                     [](const TYClass_ReportColParams& p) { return qint64(p.ColumnWidthDynamic); });
}

void TYClass_ReportCols::GetColTextMacros(QStringList& AList) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_ReportCol* column = ColumnAt(i)) AList << column->TextParams()->Text();
}

void TYClass_ReportCols::GetUsedDatTypes(QStringList& AList) const
{
    // Matches a dollar sign, exactly three letters, digits or underscores, and a colon: "$ABC:X$
    // $AB:Y$" yields ABC but not AB. The expression is static and so built once.
    static const QRegularExpression dataType(QStringLiteral("\\$([A-Za-z0-9_]{3}):"));
    for (int i = 0; i < Count(); ++i) {
        const TYClass_ReportCol* column = ColumnAt(i);
        if (!column) continue;
        auto it = dataType.globalMatch(column->TextParams()->Text());
        while (it.hasNext()) {
            const QString code = it.next().captured(1);
            if (!AList.contains(code)) AList << code;
        }
    }
}

void TYClass_ReportCols::AddQueryFieldNames(QStringList& AList) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_ReportCol* column = ColumnAt(i)) column->AddQueryFieldNames(AList);
}

void TYClass_ReportCols::LoadSgnSymTabs(const QString& ADescriptor)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_ReportCol* column = ColumnAt(i)) column->CellDesigns()->LoadSgnSymTabs(ADescriptor);
}

bool TYClass_ReportCols::RemoveDuplicateEntrysOnAllCols() const
{
    // Needed because the loop below would pass over an empty collection and report true.
    if (Count() == 0) return false;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_ReportCol* column = ColumnAt(i);
        if (!column || !column->ColParams()->RemoveDuplicateEntrys()) return false;
    }
    return true;
}

void TYClass_ReportCols::DisableDuplicateEntrysOnAllCols()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_ReportCol* column = ColumnAt(i)) column->ColParams()->SetRemoveDuplicateEntrys(false);
}

void TYClass_ReportCols::PrepareFootersCalculation()
{
    // Opens the pair closed by ReleaseFootersCalculation. New result objects replace any left from
    // an earlier run, so their statistics do not mix between calculations.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_ReportCol* column = ColumnAt(i)) {
            column->ColumnValuesCells.clear();
            column->SumStatisticResults = std::make_unique<TSummaryStatisticResults>();
            column->SumStatisticResults->StatisticOptions =
                TSummaryStatisticOptions{tsumsto_alphastatistic, tsumsto_confidence_gost};
            column->FootersPrepared = true;
        }
}

void TYClass_ReportCols::ReleaseFootersCalculation()
{
    // Destroys the results and withdraws FootersPrepared, so the footers must have been read
    // before; pointers to SumStatisticResults are invalid afterwards.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_ReportCol* column = ColumnAt(i)) {
            column->ColumnValues.clear();
            column->ColumnValuesCells.clear();
            column->SumStatisticResults.reset();
            column->FootersPrepared = false;
        }
}

void TYClass_ReportCols::ResetTitleTranslation()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_ReportCol* column = ColumnAt(i)) column->ColParams()->ResetTitleTranslation();
}

bool TYClass_ReportCols::CanUseLineFromOtherColumn(int AColumn, int ANewValue, int& AHint,
                                                   int& AImageIndex) const
{
    // The check works on a snapshot, so the columns keep their settings whatever it does with the
    // list. The leading :: picks the free function; without it the call would look among this
    // class's own methods.
    TQuarvoReportColumnOptionList options = CleaningOptions();
    return ::CanUseLineFromOtherColumn(options, AColumn, ANewValue, AHint, AImageIndex);
}

bool TYClass_ReportCols::CanUseLineFromOtherColumn(int AColumn, int ANewValue) const
{
    int hint = 0;
    int image = 0;
    return CanUseLineFromOtherColumn(AColumn, ANewValue, hint, image);
}

bool TYClass_ReportCols::DoReportLineFromOtherColumn() const
{
    return ::DoReportLineFromOtherColumn(CleaningOptions());
}

TQuarvoReportColumnOptionList TYClass_ReportCols::CleaningOptions() const
{
    TQuarvoReportColumnOptionList options;
    options.reserve(size_t(Count()));
    // List positions have to equal column positions, because LineFromOtherColumn and
    // TakeEmptyColumns index by them. A missing column would shift the entries after it.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_ReportCol* column = ColumnAt(i)) options.push_back(column->CleaningOptions());
    return options;
}

void TYClass_ReportCols::TakeEmptyColumns(const TQuarvoReportColumnOptionList& AOptions)
{
    // Stops at the shorter of the two, so columns beyond the list keep their mark.
    for (int i = 0; i < Count() && i < int(AOptions.size()); ++i)
        if (TYClass_ReportCol* column = ColumnAt(i))
            column->ColParams()->IsEmptyColumn = AOptions[size_t(i)].IsEmptyColumn;
}

void TYClass_ReportCols::MoveColumn(int AFrom, int ATo)
{
    const int count = Count();
    // Bad positions and a move onto itself change nothing, not even the sort IDs.
    if (AFrom < 0 || AFrom >= count || ATo < 0 || ATo >= count || AFrom == ATo) return;
    // The new position of every old position.
    auto moved = [&](int AOld) {
        // Moving 1 to 3 sends 1 to 3, 2 to 1 and 3 to 2, while 0 and 4 stay; moving 3 to 1 sends 3
        // to 1, 1 to 2 and 2 to 3.
        if (AOld == AFrom) return ATo;
        if (AFrom < ATo && AOld > AFrom && AOld <= ATo) return AOld - 1;
        if (ATo < AFrom && AOld >= ATo && AOld < AFrom) return AOld + 1;
        return AOld;
    };
    // References are adjusted whether or not UseLineFromOtherColumn is set, so one switched on
    // later still means the same column. Those at or beyond the count point at no column and are
    // left.
    for (int i = 0; i < count; ++i) {
        TYClass_ReportColParams& p = *ColumnAt(i)->ColParams();
        if (p.LineFromOtherColumn() < count)
            p.SetLineFromOtherColumn(quint16(moved(p.LineFromOtherColumn())));
    }
    MoveItem(AFrom, ATo);
    SetSortIDsByOrder();
}

void TYClass_ReportCols::DeleteColumn(int AIndex)
{
    const int count = Count();
    if (AIndex < 0 || AIndex >= count) return;
    // Deleting 2 turns a reference to 2 off, makes 3 into 2 and leaves 1. The column being deleted
    // is skipped, as its settings go with it.
    for (int i = 0; i < count; ++i) {
        if (i == AIndex) continue;
        TYClass_ReportColParams& p = *ColumnAt(i)->ColParams();
        const int source = p.LineFromOtherColumn();
        if (source == AIndex) {
            // The switch must go off as well, because 0 is itself a valid column and would supply
            // lines from the first one.
            p.SetUseLineFromOtherColumn(false);
            p.SetLineFromOtherColumn(0);
        } else if (source > AIndex && source < count) {
            p.SetLineFromOtherColumn(quint16(source - 1));
        }
    }
    // Removed after the references are corrected, as the loop works with the old positions and
    // count.
    AtFree(AIndex);
    SetSortIDsByOrder();
    // Deleting the last remaining column brings back the default $DEPTH$ column.
    CheckAfterInit();
}
