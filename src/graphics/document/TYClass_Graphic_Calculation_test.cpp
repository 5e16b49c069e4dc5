// The document's calculation and passes over its elements: the page count
// and the active page, the first calculation, layer counts, the refresh
// region, the archive-document change, bitmap sizes, drawing through the
// generic class drawing, the page variables, and the export of the
// reports (fake report elements and a fake spreadsheet writer).
#include "core/TY_RegistryValues.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/document/IQuarvoPageScales.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// A report: Lines AGS lines per export, numbered by the shared column
// counter; its spreadsheet export writes Rows rows.
class TYTestCalc_Report : public TYTestDoc_Rect, public IQuarvoReportElement {
    QUARVO_CLASS(TYTestCalc_Report, TYTestDoc_Rect)

public:
    void IntExportToAGS(QStringList& AGSLines, qint32& ColumnCounter) override
    {
        for (int i = 0; i < Lines; ++i)
            AGSLines << QStringLiteral("line %1").arg(ColumnCounter++);
    }
    qint32 ExportToSpreadsheet(IQuarvoSpreadsheet& Spreadsheet, qint32 SheetIndex, qint32 Line) override
    {
        Q_UNUSED(Spreadsheet);
        Written.emplace_back(SheetIndex, Line);
        return Line + Rows;
    }
    int Lines = 0;
    qint32 Rows = 3;
    // Sheet index and start line of each export, in call order. The list grows until a test clears
    // it.
    std::vector<std::pair<qint32, qint32>> Written;
};
QUARVO_CLASS_IMPL(TYTestCalc_Report)

// A group that reacts to changed archive documents when told to.
class TYTestCalc_AdcGroup : public TYTestDoc_Group {
    QUARVO_CLASS(TYTestCalc_AdcGroup, TYTestDoc_Group)

public:
    // Counting apart from the answer lets a test see that a group was asked even when another one
    // had already reacted.
    bool DOCUMENTS_ADCDataChanged(TYClass_Database*) override
    {
        ++Asked;
        return Reacts;
    }
    bool Reacts = false;
    int Asked = 0;
};
QUARVO_CLASS_IMPL(TYTestCalc_AdcGroup)

// Records whether its calculation ran as the first one after a load.
class TYTestCalc_Probe : public TYTestDoc_Rect {
    QUARVO_CLASS(TYTestCalc_Probe, TYTestDoc_Rect)

public:
    // The flag is read while the pass runs, since CalcAllDraw takes it back when it ends. It is
    // recorded before the throw, so a failing pass leaves its value too.
    void CalcDraw(TQuarvoDC& CalcDC) override
    {
        SeenFirstCalculation = GetGraphic()->IsInFirstCalculation();
        if (Fail) throw EQuarvoError::CreateStr(QStringLiteral("probe failed"));
        inherited::CalcDraw(CalcDC);
    }
    // SetGRLPagesC takes the largest of these counts, and at least 1, as the page count of the
    // document.
    qint32 CALC_GetPageCount() const override { return Pages; }
    bool INFO_NeedLegendReCalc() const override { return NeedsLegend; }
    void CheckLegendCalcDraw() override { ++LegendChecks; }
    // CheckLegendCalcDraw of the document asks only elements that have a check, so the probe has
    // to announce one for its counter to move.
    bool HasLegendCalcDraw() const override { return true; }
    void ATTRIBUTES_Clear() override { ++AttributeClears; }
    bool NeedsLegend = false;
    int LegendChecks = 0;
    int AttributeClears = 0;
    bool SeenFirstCalculation = false;
    bool Fail = false;
    qint32 Pages = 1;
};
QUARVO_CLASS_IMPL(TYTestCalc_Probe)

// A frame that counts its data refreshes.
class TYTestCalc_RefreshFrame : public TYTestDoc_SFrame {
    QUARVO_CLASS(TYTestCalc_RefreshFrame, TYTestDoc_SFrame)

public:
    // The inherited refresh is not run; the flag of each call is kept in order, which shows both
    // how often and with what argument the frame was refreshed.
    void DATA_Refresh(bool ClearFrameQueryParams) override { Refreshes.push_back(ClearFrameQueryParams); }
    std::vector<bool> Refreshes;
};
QUARVO_CLASS_IMPL(TYTestCalc_RefreshFrame)

// The per-user values of one test.
class TYTestCalc_Registry : public IQuarvoRegistryValues {
public:
    // A value that was never written gives nullopt, which differs from a stored empty string.
    // Path, section and name are joined with "|" into one key, in the same way as in WriteString.
    std::optional<QString> ReadString(const QString& KeyPath, const QString& Section,
                                      const QString& Ident) const override
    {
        const auto it = FValues.find(KeyPath + u'|' + Section + u'|' + Ident);
        return it == FValues.end() ? std::nullopt : std::optional<QString>(*it);
    }
    void WriteString(const QString& KeyPath, const QString& Section, const QString& Ident,
                     const QString& Value) override
    {
        FValues.insert(KeyPath + u'|' + Section + u'|' + Ident, Value);
    }
    // Only single strings are kept by this fake: binary reads come back empty, and the other
    // writes and the erasing of a section do nothing.
    QByteArray ReadBinary(const QString&, const QString&, const QString&) const override { return {}; }
    void WriteBinary(const QString&, const QString&, const QString&, const QByteArray&) override {}
    void WriteStringList(const QString&, const QString&, const QString&, const QStringList&) override {}
    void EraseSection(const QString&, const QString&) override {}

private:
    QHash<QString, QString> FValues;
};

class TYTestCalc_Sink : public IQuarvoGraphicWindowSink {
public:
    // Codes and arguments are kept in the order of delivery, which is later than the posting: see
    // PostedCodes.
    void notify(qint32 Code, qint64 Argument) override { Codes.emplace_back(Code, Argument); }
    std::vector<std::pair<qint32, qint64>> Codes;
};

class TYTestCalc_Sheet : public IQuarvoSpreadsheet {
public:
    void SetActiveWorksheet(qint32 SheetIndex) override
    {
        Log << QStringLiteral("active %1").arg(SheetIndex);
    }
    void SaveToFile(const QString& FileName) override { Log << QStringLiteral("save ") + FileName; }
    void CheckShowExcelFile(const QString& FileName) override { Log << QStringLiteral("show ") + FileName; }
    QStringList Log;
};

// ExportExcel destroys a spreadsheet it made itself before it returns, so the log of such a sheet
// has to be copied to a list outside it. The pointer must name a living list whenever a TLogged is
// destroyed.
QStringList* gLastSheetLog = nullptr;

class DocumentCalculation : public GraphicDocumentTest {
protected:
    DocumentCalculation() { Doc->SetWindowSink(&Sink); }
    // Sink is a member of this class and is destroyed before the base fixture, so the document has
    // to let go of it here.
    ~DocumentCalculation() override { Doc->SetWindowSink(nullptr); }
    // Posted messages reach the sink only when the event loop runs, hence processEvents first. The
    // result is a copy of everything since the start of the test or since Sink.Codes was last
    // cleared.
    std::vector<std::pair<qint32, qint64>> PostedCodes()
    {
        QCoreApplication::processEvents();
        return Sink.Codes;
    }
    // The report goes below a frame because both exports look for reports among the children of
    // groups or frames, not at the top level.
    TYTestCalc_Report* AddReport(TYTestDoc_Group* Frame, int Lines)
    {
        auto* report = Frame->AddChild<TYTestCalc_Report>();
        report->Lines = Lines;
        return report;
    }
    TYTestCalc_Sink Sink;
};

TEST_F(DocumentCalculation, AnEmptyDocumentHasOnePageAndALaterActivePageBecomesTheLast)
{
    // Page 3 lies beyond the single page that an empty document counts, so the pass moves the
    // active page to 1.
    Doc->GraphicPage()->PageInformation.CurrentPage = 3;
    Doc->CalcAllDraw();
    EXPECT_EQ(Doc->PageCount(), 1);
    EXPECT_EQ(Doc->ActivePage(), 1);
    // The whole list is compared, so exactly one message may arrive from the pass.
    EXPECT_EQ(PostedCodes(), (std::vector<std::pair<qint32, qint64>>{{4, 0}})) << "the page controls";
    auto* probe = Doc->GraphicObjects()->AddClassToCollection<TYTestCalc_Probe>();
    probe->Pages = 3;
    // Page 2 lies within 1 to 3 and is kept; only a page outside the range is replaced by the last
    // one.
    Doc->GraphicPage()->PageInformation.CurrentPage = 2;
    Doc->CalcAllDraw();
    EXPECT_EQ(Doc->PageCount(), 3);
    EXPECT_EQ(Doc->ActivePage(), 2);
}

TEST_F(DocumentCalculation, TheFirstCalculationIsMarkedAndResetsTheSelectionAlsoWhenItFails)
{
    auto* probe = Doc->GraphicObjects()->AddClassToCollection<TYTestCalc_Probe>();
    probe->GetBasic()->SetSelected(true);
    Doc->CALC_Initialization();
    EXPECT_TRUE(probe->SeenFirstCalculation);
    EXPECT_FALSE(Doc->IsInFirstCalculation());
    EXPECT_FALSE(probe->GetBasic()->Selected());
    // The call without a device context passes false for CalcAfterLoad, so the state is not set
    // during this pass.
    Doc->CalcAllDraw();
    EXPECT_FALSE(probe->SeenFirstCalculation) << "a recalculation is no first one";

    probe->GetBasic()->SetSelected(true);
    probe->Fail = true;
    // The probe throws inside CalcAllDraw. Unwinding first runs the clean-up there, which ends the
    // first-calculation state and recounts the pages (5 becomes 1), and then the one of
    // CALC_Initialization, which drops the selection and posts message 5. The exception still
    // reaches the caller, as only the loading of the sign libraries is caught.
    Doc->GraphicPage()->PageInformation.CurrentPage = 5;
    EXPECT_THROW(Doc->CALC_Initialization(), EQuarvoError);
    EXPECT_FALSE(Doc->IsInFirstCalculation());
    EXPECT_FALSE(probe->GetBasic()->Selected());
    EXPECT_EQ(Doc->ActivePage(), 1) << "the page count is set on every path";
    const auto codes = PostedCodes();
    // Searched for rather than compared as a whole, because the page count posts its own message 4
    // in the same passes.
    EXPECT_NE(std::find(codes.begin(), codes.end(), std::make_pair(5, qint64(0))), codes.end())
        << "the active layer shown";
}

TEST_F(DocumentCalculation, LayerCountsTakeEveryElementOnItsOwnLayer)
{
    const qint32 second = Layers()->AddNewLayer(QStringLiteral("Second"))->Number();
    const qint32 third = Layers()->AddNewLayer(QStringLiteral("Third"))->Number();
    // The outer group alone is on layer 1. The second layer holds one rectangle inside the group
    // and one at the top level, the third the inner group and its rectangle, which gives 1, 2 and
    // 2. A group does not pass its layer on to its children.
    auto* group = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Group>();
    group->GetBasic()->SetLayer(1);
    AddRect(quint8(second), 0, 0, group->GroupObjects());
    auto* inner = group->AddChild<TYTestDoc_Group>();
    inner->GetBasic()->SetLayer(quint8(third));
    AddRect(quint8(third), 0, 0, inner->GroupObjects());
    AddRect(quint8(second));
    Doc->CountLayerElements();
    EXPECT_EQ(Layers()->ByNumber(1)->ObjCount, 1);
    EXPECT_EQ(Layers()->ByNumber(second)->ObjCount, 2);
    EXPECT_EQ(Layers()->ByNumber(third)->ObjCount, 2);
}

TEST_F(DocumentCalculation, PassesOverEveryElementReachTheChildrenOfGroups)
{
    auto* group = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Group>();
    // A selected child that may not move: its offsets are cleared; an
    // unselected one is not asked.
    TYTestDoc_Rect* fixed = AddRect(1, 0, 0, group->GroupObjects());
    fixed->GetBasic()->SetStyle(0);
    fixed->GetBasic()->SetSelected(true);
    qint32 byX = 10, byY = 20;
    Doc->CheckByXByY(0, false, false, 2, byX, byY);
    EXPECT_EQ(byX, 0);
    EXPECT_EQ(byY, 0);
    fixed->GetBasic()->SetSelected(false);
    // The first call has set both offsets to 0 through the references, so they need new values
    // before the unselected case can show that nothing is changed.
    byX = 10;
    byY = 20;
    Doc->CheckByXByY(0, false, false, 2, byX, byY);
    EXPECT_EQ(byX, 10) << "not selected";

    // Variable texts with quick-view selectors build their pictures anew.
    auto* withSelector = group->AddChild<TYTestDoc_DepthElement>();
    withSelector->GetBasic()->SetIdent(YLOT_DrawVarText);
    withSelector->Runtime.HasSelectorContent = true;
    // The same element type without selector content: the type alone is not enough to have the
    // pictures built.
    auto* without = group->AddChild<TYTestDoc_DepthElement>();
    without->GetBasic()->SetIdent(YLOT_DrawVarText);
    Doc->CALC_SelectorContentTextElements();
    EXPECT_EQ(withSelector->PictureCreations, 1);
    EXPECT_EQ(without->PictureCreations, 0);
}

TEST_F(DocumentCalculation, TopLevelPassesForLegendsAttributesAndFrameData)
{
    auto* first = Doc->GraphicObjects()->AddClassToCollection<TYTestCalc_Probe>();
    auto* second = Doc->GraphicObjects()->AddClassToCollection<TYTestCalc_Probe>();
    auto* frame = Doc->GraphicObjects()->AddClassToCollection<TYTestCalc_RefreshFrame>();
    EXPECT_FALSE(Doc->INFO_NeedLegendReCalc());
    // The second probe needs the legend and the first does not, so the answer has to come from
    // going past the first element.
    second->NeedsLegend = true;
    EXPECT_TRUE(Doc->INFO_NeedLegendReCalc());
    Doc->CheckLegendCalcDraw();
    EXPECT_EQ(first->LegendChecks + second->LegendChecks, 2);
    // Reset here so that the flag checked below can only come from the change of the descriptor.
    Doc->IsChangedGraph = false;
    Doc->ATTRIBUTES_ChangeLTPDescriptor(QStringLiteral("NOSUCHTYPE"));
    EXPECT_EQ(first->AttributeClears + second->AttributeClears, 2);
    EXPECT_TRUE(Doc->IsChangedGraph);
    second->Pages = 4;
    // No CalcDraw is run by this call; it refreshes the groups and then counts the pages, and the
    // 4 pages of the second probe are the largest count.
    Doc->FullReCalculation(true);
    EXPECT_EQ(frame->Refreshes, std::vector<bool>{true});
    EXPECT_EQ(Doc->PageCount(), 4) << "the pages are counted again";
    Doc->AddExceptionMessages({QStringLiteral("failed")});
    Doc->EXCEPTION_ClearStack();
    EXPECT_TRUE(Doc->ExceptionStack().isEmpty());
}

TEST_F(DocumentCalculation, TheSignLibraryOfTheEditorOptionsBecomesEveryElementsLibrary)
{
    TYTestCalc_Registry registry;
    // The global setting points to a local object, so it has to be taken back before the test
    // ends.
    SetQuarvoRegistryValues(&registry);
    TYTestDoc_Rect* rect = AddRect(1);
    rect->GetSignOutLine()->GetSign()->SignDefs()->SetSignTab(QStringLiteral("QUARDEF"));
    // The registry is still empty: the missing value is read as an empty name, and the method
    // returns before it touches an element or the change flag.
    Doc->ChangeQUARDEFSign();
    EXPECT_EQ(rect->GetSignOutLine()->GetSign()->SignDefs()->SignTab(), QStringLiteral("QUARDEF"))
        << "no library named: nothing changes";
    EXPECT_FALSE(Doc->IsChangedGraph);
    // Path, section and name must be the same three that ChangeQUARDEFSign reads, or the lookup
    // finds nothing.
    QuarvoRegWriteString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("UserPalOpt"),
                         QStringLiteral("ChangeQUARDEF"), QStringLiteral("MYSIGNS"));
    Doc->ChangeQUARDEFSign();
    SetQuarvoRegistryValues(nullptr);
    EXPECT_EQ(rect->GetSignOutLine()->GetSign()->SignDefs()->SignTab(), QStringLiteral("MYSIGNS"));
    EXPECT_TRUE(Doc->IsChangedGraph);
}

TEST_F(DocumentCalculation, TheRefreshRegionUnitesTheOldAndTheNewArea)
{
    // The two areas leave a gap from 100 to 200. The point at 150 lies in the gap, so a region
    // made from one rectangle around both areas would fail the last check.
    Doc->AddOldUpdateRect({0, 0, 100, 100});
    Doc->AddNewUpdateRect({200, 0, 300, 100});
    const TWO_System world = TWO_System::CreatePage(1000, 1000);
    QRegion region;
    Doc->CalcInvRgn(world, region);
    EXPECT_TRUE(region.contains(QPoint(50, 50)));
    EXPECT_TRUE(region.contains(QPoint(250, 50)));
    EXPECT_FALSE(region.contains(QPoint(150, 50)));
}

TEST_F(DocumentCalculation, EveryGroupHearsOfChangedArchiveDocumentsAndOneReactionRecalculates)
{
    auto* first = Doc->GraphicObjects()->AddClassToCollection<TYTestCalc_AdcGroup>();
    auto* second = Doc->GraphicObjects()->AddClassToCollection<TYTestCalc_AdcGroup>();
    // The group that reacts comes first in the list; a pass that stopped at the first reaction
    // would leave the second group at 0.
    first->Reacts = true;
    Doc->ADCDataChanged(nullptr);
    EXPECT_EQ(first->Asked, 1);
    EXPECT_EQ(second->Asked, 1) << "also after one reacted";
    const auto codes = PostedCodes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), std::make_pair(16, qint64(1))), codes.end());
    // The sink keeps adding, so the messages of the first change have to go before the second one
    // is checked.
    Sink.Codes.clear();
    first->Reacts = false;
    Doc->ADCDataChanged(nullptr);
    // Even the page message 4 is missing, which shows that CalcAllDraw was not run at all.
    EXPECT_TRUE(PostedCodes().empty()) << "nothing reacted: no recalculation, no redraw";
}

TEST_F(DocumentCalculation, BitmapSizesKeepTheAspectWithinTheLargerSide)
{
    struct Case {
        qint32 X, Y, Max, W, H, DPM;
    };
    // Page sizes are in tenths of a millimetre. For 2970 x 2100 and a limit of 1000 the height is
    // 1000 * 2100 / 2970 = 707, and 1000 pixels over 0.297 m give 3367 pixels per metre. A limit
    // of 0 gives a bitmap of 1 x 1 and 1 / 0.297 = 3. The empty page gives 1000 / 0.0001 m =
    // 10000000.
    const Case cases[] = {{2970, 2100, 1000, 1000, 707, 3367},
                          {2100, 2970, 1000, 707, 1000, 3367},
                          {2970, 2100, 0, 1, 1, 3},
                          // An empty page counts as one tenth of a millimetre square.
                          {0, 0, 1000, 1000, 1000, 10000000}};
    // Each case leaves its page size in the document. The checks after the loop need the 0 x 0
    // page, so the empty case has to stay the last one.
    for (const Case& c : cases) {
        Doc->GraphicPage()->PageParams()->SetPageSizeX(c.X);
        Doc->GraphicPage()->PageParams()->SetPageSizeY(c.Y);
        qint32 w = 0, h = 0, dpm = 0;
        Doc->GetMaxExtendSize(c.Max, w, h, dpm);
        EXPECT_EQ(w, c.W) << c.Max;
        EXPECT_EQ(h, c.H) << c.Max;
        EXPECT_EQ(dpm, c.DPM) << c.Max;
    }
    // The empty page draws into a rectangle and a bitmap without dividing
    // by zero.
    AddRect(1, 100, 100)->SetSolidFill(kWinBlack, kWinBlack);
    const TIntRect empty = Doc->GetFittedGraphicRect(0, 0, 1000, 1000);
    EXPECT_LE(std::abs(empty.Right - empty.Left), 1000);
    EXPECT_LE(std::abs(empty.Bottom - empty.Top), 1000);
    const std::unique_ptr<QImage> image = Doc->CreateBitmap(100);
    // ASSERT leaves the test here on a null image, as the next line dereferences it.
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->isNull());
    Doc->GraphicPage()->PageParams()->SetPageSizeX(2970);
    Doc->GraphicPage()->PageParams()->SetPageSizeY(2100);
    EXPECT_EQ(Doc->GetMaxExtend(), 2970);
    // Fitted and centred: 2970 x 2100 into 1000 x 1000.
    const TIntRect fitted = Doc->GetFittedGraphicRect(0, 0, 1000, 1000);
    EXPECT_EQ(fitted.Right - fitted.Left, 1000);
    EXPECT_NEAR(fitted.Bottom - fitted.Top, 707, 1);
    // The height of 707 leaves 293 of the 1000 units, half of it above the page: about 146. The
    // tolerance of 1 takes up the rounding.
    EXPECT_NEAR(fitted.Top, 146, 1);
}

TEST_F(DocumentCalculation, TheGenericDrawingTakesOnlyExtendedDrawOptions)
{
    // Something visible has to be on the page, or the empty record list after the refused call
    // would prove nothing.
    AddRect(1, 100, 100)->SetSolidFill(kWinBlack, kWinBlack);
    TQuarvoRecordingDC dc(YLDT_Printer);
    // An std::any gives back only the exact type it holds, so plain options are not taken for
    // extended ones although the extended ones contain them. The call returns false and draws
    // nothing.
    EXPECT_FALSE(Doc->DrawQuarvoClass(&dc, 96, {0, 0, 210, 297}, {}, std::any(TYL_DrawOptions())));
    EXPECT_TRUE(dc.Records().empty());
    TYL_ExtendedDrawOptions options;
    InitDrawOptions(1, options.DrawOptions);
    options.DrawOptions.OutDest = YLDT_Printer;
    options.KeepAspect = true;
    EXPECT_TRUE(Doc->DrawQuarvoClass(&dc, 96, {0, 0, 210, 297}, {}, std::any(options)));
    EXPECT_FALSE(dc.Records().empty());
}

// Noon makes the fraction of the day exactly 0.5, which has a decimal sign and needs no rounding.
QDateTime NoonOfTheTestDay()
{
    return QDateTime(QDate(2024, 6, 15), QTime(12, 0));
}

TEST_F(DocumentCalculation, PageVariablesShowThePageTheFileAndTheClock)
{
    // The clock is global to the program, so the function in use before is kept and put back as
    // soon as the variables are filled.
    const TQuarvoNowFunction kept = SetQuarvoNowFunction(NoonOfTheTestDay);
    // A default-constructed QLocale takes the current default, so this has to stand before
    // setDefault to keep the old one.
    const QLocale locale;
    // German writes a decimal comma; a conversion that followed the locale would give "0,5" for
    // variable 12.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Doc->SetDescription(QStringLiteral("Borehole log"));
    Doc->SetClassFileName(QStringLiteral("C:\\Data\\Site\\Log.ylo"));
    Doc->GraphicPage()->PageInformation = {};
    Doc->GraphicPage()->PageInformation.CurrentPage = 2;
    Doc->GraphicPage()->PageInformation.PageCount = 3;
    Doc->PrintPageCounter = 7;
    TLTO_CalculatedLocTypeVars vars;
    Doc->AddCalculatedLocTypeVars(vars);
    SetQuarvoNowFunction(kept);
    QLocale::setDefault(locale);
    EXPECT_EQ(vars.GetValue(7), QStringLiteral("2"));
    EXPECT_EQ(vars.GetValue(8), QStringLiteral("3"));
    EXPECT_EQ(vars.GetValue(33), QStringLiteral("7"));
    // 1 January 2024 is day 45292 counted from 30 December 1899, and 15 June is 166 days later.
    EXPECT_EQ(vars.GetValue(11), QStringLiteral("45458"));
    EXPECT_EQ(vars.GetValue(12), QStringLiteral("0.5")) << "the point form under any locale";
    EXPECT_EQ(vars.GetValue(13), QStringLiteral("Log.ylo"));
    // Each backslash has become character 17, hexadecimal 11. The literal is split because a
    // hexadecimal escape takes in all hex digits that follow, and the "Da" of "Data" would be read
    // as part of it.
    EXPECT_EQ(vars.GetValue(14), QStringLiteral("C:\x11"
                                                "Data\x11"
                                                "Site\x11"));
    EXPECT_EQ(vars.GetValue(39), QStringLiteral("Borehole log"));
    EXPECT_FALSE(vars.HasValue(72)) << "no main cross section";

    Doc->SetClassFileName(QStringLiteral("/data/site/Log.ylo"));
    // A fresh set, so that the folder cannot be left over from the first call. The clock is the
    // normal one again by now, hence only the folder is checked.
    TLTO_CalculatedLocTypeVars linux;
    Doc->AddCalculatedLocTypeVars(linux);
    EXPECT_EQ(linux.GetValue(14), QStringLiteral("/data/site/")) << "a folder of this system keeps its /";
}

TEST_F(DocumentCalculation, AGSLinesAreTakenOnlyBeyondFourAndAfterABlankLine)
{
    auto* frame = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_SFrame>();
    // 2 + 2 lines make 4, the largest number that is still left out; ExportAGS then returns before
    // it touches the list.
    TYTestCalc_Report* first = AddReport(frame, 2);
    TYTestCalc_Report* second = AddReport(frame, 2);
    QStringList list{QStringLiteral("head")};
    Doc->ExportAGS(list);
    EXPECT_EQ(list, QStringList{QStringLiteral("head")}) << "4 lines are left out";
    second->Lines = 3;
    Doc->ExportAGS(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("head"), QString(), QStringLiteral("line 0"),
                                 QStringLiteral("line 1"), QStringLiteral("line 2"), QStringLiteral("line 3"),
                                 QStringLiteral("line 4")}))
        << "one column counter over both reports";
    QStringList empty;
    Doc->ExportAGS(empty);
    EXPECT_EQ(empty.size(), 5) << "no blank line before the first lines";
    Q_UNUSED(first);
}

TEST_F(DocumentCalculation, SpreadsheetTargetsPlaceTheReportsOnSheetsAndLines)
{
    auto* frame = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_SFrame>();
    std::vector<TYTestCalc_Report*> reports = {AddReport(frame, 0), AddReport(frame, 0), AddReport(frame, 0)};
    // Joins the places of the reports in their order and clears them, so each check sees only the
    // export just before it.
    auto written = [&] {
        std::vector<std::pair<qint32, qint32>> all;
        for (TYTestCalc_Report* r : reports) {
            all.insert(all.end(), r->Written.begin(), r->Written.end());
            r->Written.clear();
        }
        return all;
    };
    TYTestCalc_Sheet sheet;
    using Places = std::vector<std::pair<qint32, qint32>>;
    // With one sheet per report the returned lines are not used, and the 5 passed in comes back
    // unchanged.
    EXPECT_EQ(Doc->ExportExcel(ExcelTarget_OneLayoutReportTabs, &sheet, 5, QString(), false), 5);
    EXPECT_EQ(written(), (Places{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(Doc->ExportExcel(ExcelTarget_SFrameManyFiles, &sheet, 5, QString(), false), 3);
    EXPECT_EQ(written(), (Places{{0, 0}, {0, 0}, {0, 0}}));
    // Here the passed line is the start line, and the result is 5 + 3 rows = 8.
    EXPECT_EQ(Doc->ExportExcel(ExcelTarget_OneSheet, &sheet, 5, QString(), false), 8);
    EXPECT_EQ(written(), (Places{{0, 5}, {0, 5}, {0, 5}}));
    EXPECT_TRUE(sheet.Log.isEmpty()) << "a master spreadsheet is saved by its owner";

    // Without one the document makes, saves and shows its own.
    EXPECT_THROW(Doc->ExportExcel(ExcelTarget_OneSheet, nullptr, 0, QStringLiteral("out.xlsx"), true),
                 EQuarvoError)
        << "no spreadsheet writer installed";
    QStringList log;
    gLastSheetLog = &log;
    // The factory is kept for the whole program, so it is installed only after the check without a
    // writer and removed again below, which leaves later tests without one.
    SetQuarvoSpreadsheetFactory([]() -> std::unique_ptr<IQuarvoSpreadsheet> {
        struct TLogged : TYTestCalc_Sheet {
            // A local class cannot reach the local variable log, hence the global pointer. The
            // copy is made when ExportExcel gives up its own spreadsheet, before the log is
            // compared.
            ~TLogged() override { *gLastSheetLog = Log; }
        };
        return std::make_unique<TLogged>();
    });
    Doc->ExportExcel(ExcelTarget_OneSheet, nullptr, 0, QStringLiteral("out.xlsx"), true);
    SetQuarvoSpreadsheetFactory(nullptr);
    // The order counts: the first sheet is made active before the file is saved, and the file is
    // shown only once it has been saved.
    EXPECT_EQ(log, (QStringList{QStringLiteral("active 0"), QStringLiteral("save out.xlsx"),
                                QStringLiteral("show out.xlsx")}));
}

}  // namespace
