// The fill sign frames over a graphic sign and a sign registry on a folder of
// its own (a small library of signs of each slot kind, a second library and
// one that cannot be read): the slot rules from tables, what the picker,
// the modes, the library list and Reset store, the default colours, the
// colours frame and the preview cells.
#include "ui/graphics/frames/FRM_MergedSign.h"

#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/logs/TYClass_Log.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/basic/Quarvo_GraphicWidgets.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/graphics/basic/TSignBox.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/graphics/frames/FRM_SimpleSign.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace GraphicEditorTest;

namespace {

// Sign numbers of the test library "QUARDEF" (library index in brackets).
constexpr int kEmpty = 1;   // [0] empty type
constexpr int kSand = 2;    // [1] type 1a
constexpr int kGravel = 3;  // [2] type 1a
constexpr int kPeat = 5;    // [3] type 1a
constexpr int kOver = 7;    // [4] overlay type A
constexpr int kDots = 9;    // [5] type 4

// Signs not given stay at index 0 and strength 1, just as packing leaves its unused entries, so
// whole arrays can be compared. Takes four signs at most, since the position is not checked.
std::array<TGrfMainSign, 4> Main(std::initializer_list<TGrfMainSign> Signs)
{
    std::array<TGrfMainSign, 4> m;
    size_t i = 0;
    for (const TGrfMainSign& s : Signs)
        m[i++] = s;
    return m;
}

// Slots not named stay 0, that is empty. The slot numbers are those the user sees, 1 to 9.
TMergedWorkSgn Slots(std::initializer_list<std::pair<int, int>> SlotNumbers)
{
    TMergedWorkSgn w;
    for (const auto& [slot, number] : SlotNumbers)
        w[slot] = number;
    return w;
}

TEST(MergedSignRules, PackingGivesStrengthsByCountAndNeighboursAndReloadsTheLayout)
{
    // Work is packed to Stored, and Stored is spread over the slots again to Reloaded. Reloaded
    // may differ from Work, because the packed form holds no gaps: signs in slots 2 and 3 come
    // back in 1 and 2.
    struct Case {
        TMergedWorkSgn Work;
        std::array<TGrfMainSign, 4> Stored;
        TMergedWorkSgn Reloaded;
    };
    // Two signs in slots 2 and 4 are no neighbours, so they pack to strengths 2 and 4 (75 % and 25
    // %). On reload the second is not at 3 and is the last, so it goes to slot 3. With three signs
    // the second is not the last and stays in slot 2.
    const Case cases[] = {
        {Slots({{1, 11}, {2, 12}}), Main({{11, 3}, {12, 3}}), Slots({{1, 11}, {2, 12}})},
        {Slots({{2, 11}, {3, 12}}), Main({{11, 3}, {12, 3}}), Slots({{1, 11}, {2, 12}})},
        {Slots({{1, 11}, {3, 12}}), Main({{11, 2}, {12, 4}}), Slots({{1, 11}, {3, 12}})},
        {Slots({{1, 11}, {4, 12}}), Main({{11, 2}, {12, 4}}), Slots({{1, 11}, {3, 12}})},
        {Slots({{2, 11}, {4, 12}}), Main({{11, 2}, {12, 4}}), Slots({{1, 11}, {3, 12}})},
        {Slots({{1, 11}, {2, 12}, {4, 13}}), Main({{11, 3}, {12, 4}, {13, 4}}),
         Slots({{1, 11}, {2, 12}, {3, 13}})},
        {Slots({{1, 11}, {2, 12}, {3, 13}, {4, 14}}), Main({{11, 4}, {12, 4}, {13, 4}, {14, 4}}),
         Slots({{1, 11}, {2, 12}, {3, 13}, {4, 14}})},
        {Slots({{3, 11}}), Main({{11, 1}}), Slots({{1, 11}})},
        {Slots({}), Main({}), Slots({})},
    };
    for (const Case& c : cases) {
        const std::array<TGrfMainSign, 4> packed = GrfPackMainSigns(c.Work, true);
        EXPECT_EQ(packed, c.Stored) << "first slots " << c.Work[1] << c.Work[2] << c.Work[3] << c.Work[4];
        // The way back is fed with the packed result, not with the table's Stored, so this checks
        // the round trip the frame makes between saving and filling.
        EXPECT_EQ(GrfVectorSlotsOfMainSigns(packed), c.Reloaded);
    }
    // Raster packs the indexes and leaves the stored strengths alone.
    EXPECT_EQ(GrfPackMainSigns(Slots({{1, 6}}), false, Main({{2, 5}, {3, 3}})), Main({{6, 5}, {0, 3}}));
}

TEST(MergedSignRules, CaptionsFiltersAndDefaultColours)
{
    EXPECT_EQ(GrfMainSlotCaptions(Slots({}), Main({})), (std::array<QString, 4>{"100%", "0%", "0%", "0%"}));
    // The captions use up the packed signs in slot order: slot 1 takes the first strength (2, 75
    // %), empty slot 2 takes none, and slot 3 takes the next (4, 25 %).
    EXPECT_EQ(GrfMainSlotCaptions(Slots({{1, 11}, {3, 12}}), Main({{11, 2}, {12, 4}})),
              (std::array<QString, 4>{"75%", "0%", "25%", "0%"}));
    // Slot 1 is empty here but other slots are used, so it shows "0%". The "100%" of an empty slot
    // 1 belongs only to the case without a main sign.
    EXPECT_EQ(GrfMainSlotCaptions(Slots({{2, 11}, {3, 12}, {4, 13}}), Main({{11, 3}, {12, 4}, {13, 4}})),
              (std::array<QString, 4>{"0%", "50%", "25%", "25%"}));
    EXPECT_EQ(GrfSignIntensityText(5), u"0%");
    EXPECT_EQ(GrfSignIntensityText(0), u"100%") << "out of range reads as 1";

    struct Filter {
        int Slot;
        TSgnDrawType Type;
        bool Taken;
    };
    // The empty type is taken by the extra fill and the overlays too, which lets the user clear
    // those slots through the picker. Type 4 shows the difference between the groups: slot 4 takes
    // it, slot 5 does not.
    const Filter filters[] = {{1, SgnAddA, true},  {4, Sgn4, true},    {5, SgnNull, true}, {5, Sgn12c, true},
                              {5, SgnAddA, false}, {5, Sgn4, false},   {6, SgnAddA, true}, {9, SgnAddB, true},
                              {7, SgnNull, true},  {8, Sgn12a, false}, {9, SgnWA, false}};
    for (const Filter& f : filters)
        EXPECT_EQ(GrfSlotTakesSignType(f.Slot, f.Type), f.Taken) << f.Slot << " " << int(f.Type);

    QuarvoPtr<TYClass_BasicSign> sign = TY_Quarvo::CreateRoot<TYClass_BasicSign>();
    // Two different colours, so that exchanging background and sign colour would show.
    sign->SetBKColor(0x123456);
    sign->SetSYColor(0x654321);
    // The start value 1 is neither of the expected colours, so an output left unwritten fails the
    // checks.
    quint32 back = 1;
    quint32 fore = 1;
    GrfDefaultSignColors(true, sign.get(), back, fore);
    EXPECT_EQ(back, 0x123456u);
    EXPECT_EQ(fore, 0x654321u);
    GrfDefaultSignColors(true, nullptr, back, fore);
    EXPECT_EQ(back, 0xFFFFFFu);
    EXPECT_EQ(fore, 0u);
    // The sign is passed although the mode is raster: its colours must be ignored, or the
    // background would be 0x123456 again.
    GrfDefaultSignColors(false, sign.get(), back, fore);
    EXPECT_EQ(back, 0xFFFFFFu) << "raster mode: white and black";
}

// Gives each test its own library folder, a global sign registry on that folder and a graphic sign
// already in vector mode with QUARDEF chosen. Tests change the model through Defs() and Sign or
// act on the frame from Frame(), then compare the stored signs, the captions and the posted codes.
class SignFrames : public GrfFramesTest::FrameHostFixture {
protected:
    SignFrames()
    {
        // The sign numbers have gaps, so number and library index differ: Peat has number 5 but
        // index 3. Code that mixes up the two then picks a wrong sign and fails.
        WriteLibrary(QStringLiteral("QUARDEF"),
                     {QStringLiteral("[Empty#1][TYPNULL][$FFFFFF]"),
                      QStringLiteral("[Sand#2][TYP1A][$80E0FF]"), QStringLiteral("FullCircle=0,0,3"),
                      QStringLiteral("[Gravel#3][TYP1A][$60C0E0]"), QStringLiteral("Circle=0,0,8"),
                      QStringLiteral("[Peat#5][TYP1A][$305070]"), QStringLiteral("Circle=0,0,3"),
                      QStringLiteral("[Over#7][TYP5A][$FFFFFF]"), QStringLiteral("FullCircle=0,0,2"),
                      QStringLiteral("[Dots#9][TYP2][$B0C0A0]"), QStringLiteral("FullCircle=0,0,1")});
        // Its only sign number, 4, does not occur in QUARDEF.
        WriteLibrary(QStringLiteral("OTHER"),
                     {QStringLiteral("[Clay#4][TYP1A][$C0A080]"), QStringLiteral("Circle=0,0,6")});
        // The .SGN name puts the file in the library list like a real one, so it can be chosen and
        // fails only when it is loaded.
        QFile broken(Dir.filePath(QStringLiteral("BROKEN.SGN")));
        EXPECT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a sign library");
        broken.close();
        CreateQuarvoSgnReg(Dir.path() + QLatin1Char('/'), QString());
        QuarvoSgnReg()->LoadSignLib(QStringLiteral("QUARDEF"), false);
        Sign = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
        // Type and library are set before a frame exists, so a frame's first filling already finds
        // vector mode.
        Defs()->SetSignType(FTYL_Vector);
        Defs()->SetSignTab(QStringLiteral("QUARDEF"));
    }
    // The body runs before the members are destroyed, so the registry is freed while its folder
    // still exists and before the sign is released.
    ~SignFrames() override { FreeQuarvoSgnReg(); }

    // Builds the library from its text lines and saves it under its own name plus .SGN, the name
    // by which the tests later choose it.
    void WriteLibrary(const QString& Name, const QStringList& Source)
    {
        QuarvoPtr<TYClass_SignLib> lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        qint32 line = 0;
        lib->CreateFromASCII(Source, Name, line, 0);
        lib->SaveQuarvoClassToFile(Dir.filePath(Name + QStringLiteral(".SGN")));
    }
    TYClass_MergedSign* Defs() const { return Sign->SignDefs(); }
    // The picker works with library indexes while the model stores sign numbers, so expected
    // values are converted here: number 5 (Peat) gives index 3.
    static int LibIndex(int Number)
    {
        return QuarvoSgnReg()->GetSignIndexByNumber(QStringLiteral("QUARDEF"), quint16(Number));
    }
    // The object must be set before SetupEdits, which fills the controls from it. Model values a
    // test wants to see loaded must therefore be written before this call, or be followed by
    // another SetupEdits.
    std::unique_ptr<TYFRM_MergedSign> Frame()
    {
        auto frame = std::make_unique<TYFRM_MergedSign>();
        frame->SetPropertyClassObject(Defs(), &Host);
        frame->SetupEdits();
        Host.Target.Flush();
        return frame;
    }
    // The user checks the slot and picks the sign in the picker.
    static void Pick(TYFRM_MergedSign& Frame, int Slot, int Number)
    {
        // The click comes first because the frame writes the picked sign into the checked slot.
        // Without it the sign would land in the slot of the previous pick.
        Frame.SlotButton[size_t(Slot)]->click();
        Frame.TheSignBox->SetSgnIndex(LibIndex(Number));
        // The handler is called directly after the index is set by code. The tests count on one
        // 201 for each pick, and on none for the slot click.
        Frame.TheSignBoxSgnChange();
    }
    // Reads the model, not the frame, so it shows what was really written. MainSign counts from 1
    // and the array from 0.
    std::array<TGrfMainSign, 4> Stored() const
    {
        std::array<TGrfMainSign, 4> m;
        for (int i = 0; i < 4; ++i)
            m[size_t(i)] = {Defs()->MainSign(i + 1)->Index(), Defs()->MainSign(i + 1)->Intensity()};
        return m;
    }
    static std::array<QString, 4> Captions(const TYFRM_MergedSign& Frame)
    {
        return {Frame.RB1->text(), Frame.RB2->text(), Frame.RB3->text(), Frame.RB4->text()};
    }

    QTemporaryDir Dir;
    QuarvoPtr<TYClass_GraphicSign> Sign;
};

TEST_F(SignFrames, PickedVectorSignsAreStoredPackedWithTheirStrengths)
{
    auto frame = Frame();
    Pick(*frame, 1, kSand);
    Pick(*frame, 3, kGravel);
    // Slots 1 and 3 are no neighbours, hence 75 % and 25 %.
    EXPECT_EQ(Stored(), Main({{kSand, 2}, {kGravel, 4}}));
    EXPECT_EQ(Captions(*frame), (std::array<QString, 4>{"75%", "0%", "25%", "0%"}));
    Pick(*frame, 4, kPeat);
    // A third sign changes the strengths of those already there: the first goes from 2 to 3 (50
    // %), as the whole set is packed again at each pick.
    EXPECT_EQ(Stored(), Main({{kSand, 3}, {kGravel, 4}, {kPeat, 4}}));
    // Codes() also empties the record: the next check sees only the four picks made after this
    // one.
    EXPECT_EQ(Codes(), (std::vector<quint16>{201, 201, 201}));

    // The extra fill takes a 1a sign, not an overlay; an overlay slot the
    // other way round. A refused choice still writes and redraws.
    Pick(*frame, 5, kGravel);
    Pick(*frame, 5, kOver);
    Pick(*frame, 6, kOver);
    Pick(*frame, 7, kDots);
    // The refused overlay leaves the earlier choice in place instead of emptying the slot.
    EXPECT_EQ(Defs()->HelpSign()->Index(), kGravel);
    EXPECT_EQ(Defs()->HelpSign()->Intensity(), 1) << "\"very\", as a new sign's extra fill is";
    EXPECT_EQ(Defs()->AddSign1(), kOver);
    EXPECT_EQ(Defs()->AddSign2(), 0);
    EXPECT_EQ(Codes(), (std::vector<quint16>{201, 201, 201, 201}));
    // A ticked box stands for strength 1 and an unticked one for 2: the click takes the extra fill
    // from 1 to 2, and the later filling from 2 leaves the box unticked.
    frame->CHZus->click();
    EXPECT_EQ(Defs()->HelpSign()->Intensity(), 2);

    // Two signs stored at 75 % and 25 % come back in slots 1 and 3, the
    // rest as stored.
    Defs()->MainSign(3)->SetIndex(0);
    // Written straight into the model, so no packing runs and the strengths must be set by hand.
    // The second sign at 4 goes to slot 3; at 3 it would go to slot 2.
    Defs()->MainSign(1)->SetIntensity(2);
    Defs()->MainSign(2)->SetIntensity(4);
    frame->SetupEdits();
    EXPECT_EQ(frame->WorkSgnV(), Slots({{1, kSand}, {3, kGravel}, {5, kGravel}, {6, kOver}}));
    EXPECT_FALSE(frame->CHZus->isChecked());
    // Slot 7 was the last one clicked, yet after filling the picker shows the sign of slot 1.
    EXPECT_EQ(frame->TheSignBox->SgnIndex(), LibIndex(kSand));
    EXPECT_EQ(Codes(), std::vector<quint16>{201}) << "the tick; filling writes nothing back";
}

TEST_F(SignFrames, RasterWritesOnlyTheMainSignsAndTheModesKeepTheirSlots)
{
    // Set before the frame is made, so that it loads them into slots 5 and 7 and the test can see
    // whether raster mode touches them.
    Defs()->HelpSign()->SetIndex(kPeat);
    Defs()->SetAddSign(2, kOver);
    auto frame = Frame();
    Pick(*frame, 1, kSand);
    Pick(*frame, 2, kGravel);
    frame->RBRaster->click();
    EXPECT_EQ(Defs()->SignType(), FTYL_Brush);
    // Slot 2 was checked and is now disabled, so the switch has to move the choice back to slot 1,
    // the one raster mode uses.
    EXPECT_TRUE(frame->RB1->isChecked());
    EXPECT_FALSE(frame->RB2->isEnabled());
    EXPECT_FALSE(frame->RBO1->isEnabled());
    EXPECT_FALSE(frame->CBSignTabs->isEnabled());
    EXPECT_EQ(frame->TheSignBox->SgnStyle(), sbsBitMap);
    // The raster slot is still empty: no main sign at all, strengths kept.
    EXPECT_EQ(Stored(), Main({{0, 3}, {0, 3}}));
    // A raster index is stored as it is, without the conversion to a sign number that vector mode
    // needs.
    frame->TheSignBox->SetSgnIndex(4);
    frame->TheSignBoxSgnChange();
    // The strengths 3 and 3 come from the vector signs before: raster packing replaces the indexes
    // only.
    EXPECT_EQ(Stored(), Main({{4, 3}, {0, 3}}));
    EXPECT_EQ(Defs()->HelpSign()->Index(), kPeat);
    EXPECT_EQ(Defs()->AddSign2(), kOver);

    frame->RBVector->click();
    // The vector signs come back from the frame's own slots, as the model held only the raster
    // sign in between.
    EXPECT_EQ(Stored(), Main({{kSand, 3}, {kGravel, 3}}));
    frame->RBRaster->click();
    EXPECT_EQ(frame->WorkSgnR()[1], 4);
    EXPECT_EQ(frame->TheSignBox->SgnIndex(), 4);
    // Six writes: two vector picks, raster, one raster pick, vector, raster. A switch of mode
    // writes the slots of the new mode at once.
    EXPECT_EQ(Codes(), (std::vector<quint16>{201, 201, 201, 201, 201, 201}));
}

TEST_F(SignFrames, ALibraryChangeClearsTheVectorSlotsAndAnUnreadableOneKeepsEverything)
{
    auto frame = Frame();
    Pick(*frame, 1, kSand);
    Pick(*frame, 2, kGravel);
    Pick(*frame, 6, kOver);
    // Checks slot 7, away from the default, so the test can tell a kept choice (after the failed
    // load) from one set back to slot 1 (after the good one).
    frame->RBO2->click();

    // The library that cannot be read: 1614, the old name back in the
    // model and in the list, slots and signs as they were.
    frame->CBSignTabs->setCurrentIndex(frame->CBSignTabs->findText(QStringLiteral("BROKEN")));
    try {
        // Called directly so that the exception reaches this test. Setting the current index of a
        // QComboBox by code does not emit activated.
        frame->CBSignTabsChange();
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            QStringLiteral("The signature/symbol table BROKEN could not be loaded.")))
            << e.what();
    }
    EXPECT_EQ(Defs()->SignTab(), u"QUARDEF");
    EXPECT_EQ(frame->CBSignTabs->currentText(), u"QUARDEF");
    EXPECT_EQ(Stored(), Main({{kSand, 3}, {kGravel, 3}}));
    EXPECT_EQ(frame->WorkSgnV()[6], kOver);
    EXPECT_TRUE(frame->RBO2->isChecked());
    // Drops the codes so far. The check at the end then proves that the second failed choice posts
    // nothing and the good one posts a single 201.
    Codes();
    // Chosen in the list, the error reaches the application's handler.
    std::exception_ptr reported;
    // The old handler is kept and put back right after the signal, so that later tests do not call
    // a lambda whose captured variable is gone.
    const TQuarvoExceptionHandler before =
        QuarvoApplication::SetExceptionHandler([&](std::exception_ptr E) { reported = E; });
    frame->CBSignTabs->setCurrentIndex(frame->CBSignTabs->findText(QStringLiteral("BROKEN")));
    // Emitted by hand, as QComboBox sends activated only for a choice by the user.
    emit frame->CBSignTabs->activated(frame->CBSignTabs->currentIndex());
    QuarvoApplication::SetExceptionHandler(before);
    EXPECT_TRUE(reported);
    EXPECT_EQ(Defs()->SignTab(), u"QUARDEF");

    frame->CBSignTabs->setCurrentIndex(frame->CBSignTabs->findText(QStringLiteral("OTHER")));
    frame->CBSignTabsChange();
    EXPECT_EQ(Defs()->SignTab(), u"OTHER");
    // Sign numbers count only within their library, so the slots are emptied instead of being
    // looked up in the new one.
    EXPECT_EQ(frame->WorkSgnV(), TMergedWorkSgn{});
    EXPECT_TRUE(frame->RB1->isChecked());
    EXPECT_EQ(frame->TheSignBox->GetSignTable(), u"OTHER");
    EXPECT_EQ(Stored()[0].Index, 0);
    EXPECT_EQ(Defs()->AddSign1(), 0);
    EXPECT_EQ(Codes(), std::vector<quint16>{201});
}

TEST_F(SignFrames, ResetLeavesNoMainSignAndTheDefaultColoursFollowSlotOne)
{
    Defs()->SetSignType(FTYL_Vector);
    // This stores the numbers 2 to 5, and 4 is not in the library. The captions do not mind, as
    // they depend only on which slots are used and on the stored strengths.
    for (int i = 1; i <= 4; ++i) {
        Defs()->MainSign(i)->SetIndex(quint16(kSand + i - 1));
        Defs()->MainSign(i)->SetIntensity(4);
    }
    auto frame = Frame();
    EXPECT_EQ(Captions(*frame), (std::array<QString, 4>{"25%", "25%", "25%", "25%"}));
    frame->BTReset->click();
    EXPECT_EQ(Defs()->MainSignC(), 0);
    // Slot 1 shows "100%" although nothing is stored, which is the caption for no main sign.
    EXPECT_EQ(Captions(*frame), (std::array<QString, 4>{"100%", "0%", "0%", "0%"}));
    EXPECT_EQ(Codes(), std::vector<quint16>{201});

    // Colours by the library sign in slot 1 while they are not the user's.
    Pick(*frame, 1, kPeat);
    // The expected colours are read from the registry's own sign, so the test does not depend on
    // how the library text writes a colour.
    const TYClass_BasicSign* peat = QuarvoSgnReg()->GetSignByNumber(QStringLiteral("QUARDEF"), kPeat);
    ASSERT_NE(peat, nullptr);
    EXPECT_EQ(Sign->Colors()->BackColor(), peat->BKColor());
    EXPECT_EQ(Sign->Colors()->SignColor(), peat->SYColor());
    // Makes sure the match above is not just the white default.
    EXPECT_NE(peat->BKColor(), 0xFFFFFFu);
    // A number the library lacks: picker index 0, white and black.
    Defs()->MainSign1()->SetIndex(44);
    frame->SetupEdits();
    EXPECT_EQ(frame->TheSignBox->SgnIndex(), 0);
    // Filling alone does not write, so the tick serves here to make the frame apply its slots and
    // with them the default colours.
    frame->CHZus->click();
    EXPECT_EQ(Sign->Colors()->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(Sign->Colors()->SignColor(), 0u);
    // The user's own colours stay.
    Sign->Colors()->SetUserDefined(true);
    Sign->Colors()->SetBackColor(0x112233);
    // Without the user flag this pick would replace the background by Peat's, as it did above.
    Pick(*frame, 1, kPeat);
    EXPECT_EQ(Sign->Colors()->BackColor(), 0x112233u);
}

TEST_F(SignFrames, ThePreviewCellsAreTheRegistrysCells)
{
    auto frame = Frame();
    Pick(*frame, 1, kSand);
    Pick(*frame, 2, kGravel);
    Pick(*frame, 3, kPeat);
    Pick(*frame, 6, kOver);
    frame->resize(frame->FindFramePanel()->size());
    // Both images are brought to RGB32, because QImage counts images of different formats as
    // unequal.
    const QImage shot = frame->PrevGridMain->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int expected[4] = {kSand, kGravel, kPeat, kEmpty};
    for (int cell = 0; cell < 4; ++cell) {
        const QRect r = frame->PrevGridMain->CellRect(cell);
        QImage drawn(r.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so the background must be filled before the cell is
        // drawn on it.
        drawn.fill(Qt::white);
        {
            // The block ends the drawing context before the image is compared.
            TQuarvoImageDC dc(drawn);
            // The empty slot shows the library's first sign.
            const int index = cell < 3 ? LibIndex(expected[cell]) : 0;
            // Drawn at the origin with the cell's size, to match the piece cut out of the grabbed
            // row.
            PaletteCellDrawer().DrawCell(dc, sbsVector, QStringLiteral("QUARDEF"), QString(), QString(),
                                         index, false, QRect(QPoint(0, 0), r.size()));
            dc.Finish();
        }
        EXPECT_EQ(shot.copy(r), drawn.convertToFormat(QImage::Format_RGB32)) << "cell " << cell;
    }
    // Different signs give different cells.
    EXPECT_NE(frame->PrevGridMain->CellImage(0), frame->PrevGridMain->CellImage(1));
    // The first overlay cell stands for slot 6, and it holds the library index, not the sign
    // number 7.
    EXPECT_EQ(frame->PrevGridOverlay->Index(0), LibIndex(kOver));
    EXPECT_EQ(frame->PrevGridNeben->Style(), sbsVector);
}

TEST_F(SignFrames, TheColoursFrameWritesItsValuesAndTheirCodes)
{
    Sign->Colors()->SetUserDefined(false);
    Defs()->MainSign1()->SetIndex(kSand);
    auto frame = std::make_unique<TYFRM_SignColors>();
    frame->SetPropertyClassObject(Sign->Colors(), &Host);
    frame->SetupEdits();
    Host.Target.Flush();
    EXPECT_TRUE(frame->RBDefault->isChecked());
    EXPECT_FALSE(frame->BackColBox->isEnabled());
    EXPECT_TRUE(frame->EdWidth->isEnabled()) << "a vector sign";
    EXPECT_EQ(frame->BackColBox->GDIStyle(), sbsUniqueColor);

    frame->RBUser->click();
    EXPECT_TRUE(Sign->Colors()->UserDefined());
    EXPECT_TRUE(frame->SignColBox->isEnabled());
    // Going over to user colours keeps the values as they are, so there is nothing to redraw and
    // no code.
    EXPECT_EQ(Codes(), std::vector<quint16>{}) << "only enables the boxes";

    // The text goes into the inner line edit, so the change takes the same way as typing.
    frame->EdWidth->findChild<QLineEdit*>()->setText(QStringLiteral("50"));
    // The edit shows the pen width plus one: 50 is stored as 49, and 1 as 0.
    EXPECT_EQ(Sign->Colors()->PenWidth(), 49);
    frame->EdWidth->findChild<QLineEdit*>()->setText(QStringLiteral("1"));
    EXPECT_EQ(Sign->Colors()->PenWidth(), 0);
    frame->CBTrans->click();
    EXPECT_EQ(Sign->Colors()->Transparent(), frame->CBTrans->isChecked());
    // The two width changes post 293 each, the transparency 201.
    EXPECT_EQ(Codes(), (std::vector<quint16>{293, 293, 201}));

    // Two odd colours, so that the return to the defaults has something to overwrite.
    Sign->Colors()->SetBackColor(0x010203);
    Sign->Colors()->SetSignColor(0x040506);
    // Unlike the user button, this one writes both colours and therefore posts 201.
    frame->RBDefault->click();
    quint32 back = 0;
    quint32 fore = 1;
    QuarvoSgnReg()->GetDefaultSignColors(*Sign, back, fore);
    EXPECT_FALSE(Sign->Colors()->UserDefined());
    EXPECT_EQ(Sign->Colors()->BackColor(), back);
    EXPECT_EQ(Sign->Colors()->SignColor(), fore);
    EXPECT_EQ(Codes(), std::vector<quint16>{201});

    // A raster sign: no thickness, the standard colours.
    Defs()->SetSignType(FTYL_Brush);
    // The type belongs to the sign definitions, not to the colours object this frame edits, so the
    // frame is filled again to take it in.
    frame->SetupEdits();
    EXPECT_FALSE(frame->EdWidth->isEnabled());
    EXPECT_EQ(frame->BackColBox->GDIStyle(), sbsColor);
}

TEST_F(SignFrames, TheSimpleVectorSignTakesOneSignWithTheLibrarysColour)
{
    QuarvoPtr<TYClass_LogLayerSingleQuery> query = TY_Quarvo::CreateRoot<TYClass_LogLayerSingleQuery>();
    // The pointer belongs to a sign within the query, so the query has to live as long as the loop
    // uses it.
    TYClass_GraphicSign* inQuery = query->GraphicSign();
    inQuery->SignDefs()->SetSignType(FTYL_Vector);
    inQuery->SignDefs()->SetSignTab(QStringLiteral("QUARDEF"));
    inQuery->SignDefs()->MainSign1()->SetIndex(kGravel);
    // The same steps run for a sign of its own and for one inside a log layer query. Only the
    // posted code differs, 201 against 203.
    struct Case {
        TYClass_GraphicSign* Sign;
        quint16 Code;
    };
    for (const Case& c : {Case{Sign.get(), 201}, Case{inQuery, 203}}) {
        c.Sign->Colors()->SetUserDefined(false);
        TYFRM_SimpleVectorSign frame;
        frame.SetPropertyClassObject(c.Sign, &Host);
        frame.SetupEdits();
        Host.Target.Flush();
        EXPECT_EQ(frame.TheSignBox->SgnIndex(), LibIndex(c.Sign->SignDefs()->MainSign1()->Index()));
        EXPECT_TRUE(frame.CBSignTabs->isEnabled());
        EXPECT_FALSE(frame.BackColBox->isEnabled());
        EXPECT_EQ(frame.ChangeCode(), c.Code);

        frame.TheSignBox->SetSgnIndex(LibIndex(kPeat));
        frame.TheSignBoxChange();
        EXPECT_EQ(c.Sign->SignDefs()->MainSign1()->Index(), kPeat);
        EXPECT_EQ(c.Sign->Colors()->BackColor(),
                  QuarvoSgnReg()->GetColorByIndex(QStringLiteral("QUARDEF"), LibIndex(kPeat)));
        // This frame takes only the background from the library and makes the sign colour black.
        EXPECT_EQ(c.Sign->Colors()->SignColor(), 0u);
        frame.RBUser->click();
        EXPECT_TRUE(c.Sign->Colors()->UserDefined());
        EXPECT_TRUE(frame.SignColBox->isEnabled());
        // One code for the pick, none for the click on the user button.
        EXPECT_EQ(Codes(), std::vector<quint16>{c.Code}) << "the user's colours only enable the boxes";

        frame.CBSignTabs->setCurrentIndex(frame.CBSignTabs->findText(QStringLiteral("BROKEN")));
        EXPECT_THROW(frame.CBSignTabsChange(), EQuarvoError);
        EXPECT_EQ(c.Sign->SignDefs()->SignTab(), u"QUARDEF");
        EXPECT_EQ(frame.CBSignTabs->currentText(), u"QUARDEF");
        EXPECT_EQ(c.Sign->SignDefs()->MainSign1()->Index(), kPeat);
        frame.CBSignTabs->setCurrentIndex(frame.CBSignTabs->findText(QStringLiteral("OTHER")));
        frame.CBSignTabsChange();
        EXPECT_EQ(c.Sign->SignDefs()->SignTab(), u"OTHER");
        EXPECT_EQ(c.Sign->SignDefs()->MainSign1()->Index(), 0);
        EXPECT_EQ(frame.TheSignBox->GetSignTable(), u"OTHER");
        // Again a single code: the failed library posts nothing, the good one posts once.
        EXPECT_EQ(Codes(), std::vector<quint16>{c.Code});
    }
    // Below a layer query the query names the library: no choice.
    QuarvoPtr<TYClass_SVQ_LayerQuery> layers = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    TYClass_GraphicSign* layerSign = layers->Definitions()->Layers()->AddLayer()->LayerSign();
    TYFRM_SimpleVectorSign inLayers;
    inLayers.SetPropertyClassObject(layerSign, &Host);
    inLayers.SetupEdits();
    EXPECT_FALSE(inLayers.CBSignTabs->isEnabled());
    // Being inside a query is not enough for 203: a layer's sign keeps 201.
    EXPECT_EQ(inLayers.ChangeCode(), 201);
}

TEST_F(SignFrames, TheSymbolsFillAndOutlineStackTheirPartsOverTheOutlinesParts)
{
    QuarvoPtr<TYClass_GraphicSymbol> symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
    TYClass_SignOutLine* outline = symbol->SignOutLine();
    outline->Sign()->SignDefs()->SetSignType(FTYL_Brush);
    outline->Sign()->SignDefs()->MainSign1()->SetIndex(3);
    TYFRM_SymbolSignOutLine frame;
    frame.SetPropertyClassObject(outline, &Host);
    frame.SetupEdits();
    Host.Target.Flush();
    // findChild needs both name and type to match and gives null otherwise. The raster type fits
    // because the outline's sign was set to brush before the frame was filled.
    auto* sign = frame.findChild<TYFRM_SimpleRaster*>(QStringLiteral("SubFrameSign"));
    auto* colors = frame.findChild<TYFRM_SimpleSignColors*>(QStringLiteral("SubFrameColors"));
    auto* line = frame.findChild<TYFRM_BasicLineHorz*>(QStringLiteral("SubFrameLine"));
    ASSERT_TRUE(sign && colors && line);
    EXPECT_EQ(sign->GetPropertyClassObject(), outline->Sign()->SignDefs());
    EXPECT_EQ(colors->GetPropertyClassObject(), outline->Sign()->Colors());
    EXPECT_EQ(line->GetPropertyClassObject(), outline->OutLine());
    // The colours start exactly where the sign part ends, while the line part must leave a gap.
    // The panel then ends with the line part.
    EXPECT_EQ(colors->y(), sign->BottomEnd());
    EXPECT_GT(line->y(), colors->BottomEnd());
    EXPECT_EQ(frame.FindFramePanel()->height(), line->BottomEnd());
    EXPECT_EQ(line->width(), frame.FindFramePanel()->width());
    EXPECT_EQ(sign->TheSignBox->SgnIndex(), 3);

    sign->TheSignBox->SetSgnIndex(5);
    sign->TheSignBoxChange();
    EXPECT_EQ(outline->Sign()->SignDefs()->MainSign1()->Index(), 5);
    // The state is noted first, so the test needs no assumption about the default.
    const bool transparent = outline->Sign()->Colors()->Transparent();
    colors->CBTrans->click();
    EXPECT_NE(outline->Sign()->Colors()->Transparent(), transparent);
    line->RBPixel->click();
    EXPECT_FALSE(outline->OutLine()->ExtendedPen());
    // One 201 from each of the three parts, all arriving at the host of the outer frame.
    EXPECT_EQ(Codes(), (std::vector<quint16>{201, 201, 201}));
}

class GraphicFramesScreenshotsSigns : public SignFrames {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so no window is opened without a
        // screenshot folder.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots only under Xvfb";
    }
};

TEST_F(GraphicFramesScreenshotsSigns, TheMergedSignFrameInVectorModeWithThreeSigns)
{
    auto frame = Frame();
    Pick(*frame, 1, kSand);
    Pick(*frame, 2, kGravel);
    Pick(*frame, 4, kPeat);
    Pick(*frame, 6, kOver);
    // Checks slot 2 for the picture only. A click on a slot button changes no sign.
    frame->SlotButton[2]->click();
    frame->resize(frame->FindFramePanel()->size());
    frame->show();
    // Waits until the window is really on screen, as a picture taken earlier could miss its
    // contents.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    // Three signs in slots 1, 2 and 4 give 50, 25 and 25 %, and empty slot 3 shows "0%" between
    // them.
    EXPECT_EQ(Captions(*frame), (std::array<QString, 4>{"50%", "25%", "0%", "25%"}));
    WidgetTest::SaveScreenshot(frame.get(), QStringLiteral("graphic-frames-mergedsign"));
}

}  // namespace
